// SPDX-License-Identifier: GPL-3.0-or-later
// Take back, the hint and the playing strength from the menus, and keeping
// a tournament in progress when the program ends.
#include "app/Hauptfenster.h"
#include "dialogs/Dateiwahl.h"
#include "lang/Einstellungen.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>

void TMainform::BaueSpielstaerke() {
    Spielstaerke = Optionen->addMenu("Spielstärke");
    Staerkegruppe = new QActionGroup(this);
    Staerkegruppe->setExclusive(true);
    Normal = Spielstaerke->addAction("Normal");
    Stark = Spielstaerke->addAction("Stark");
    for (QAction* a : {Normal, Stark}) {
        a->setCheckable(true);
        Staerkegruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this] { SpielstaerkeClick(); });
    }
    const bool stark = LiesEinstellung(Einstellung::Spielstaerke, "Normal") == Einstellung::Stark;
    (stark ? Stark : Normal)->setChecked(true);
    N6 = Optionen->addSeparator();
}

void TMainform::SpielstaerkeClick() {
    // Kept for the next run; a folder that cannot be written leaves the
    // choice for this run only.
    SchreibeEinstellung(Einstellung::Spielstaerke,
                        Stark->isChecked() ? Einstellung::Stark : std::string_view("Normal"));
}

void TMainform::ZurueckClick() {
    Zeige(Ablauf.Zuruecknehmen());
}

void TMainform::TippClick() {
    Zeige(Ablauf.Tipp());
}

void TMainform::ZeigeSpielmenue() {
    Zurueck->setEnabled(Ablauf.KannZuruecknehmen());
    Tipp->setEnabled(Ablauf.KannTipp());
}

void TMainform::SichereZuletzt() {
    const std::optional<TTurnier> t = Ablauf.Sicherung();
    if (!t) return;
    // Written through a temporary file, so a failure leaves an older one
    // whole. The name stays relative: the working folder never moves, and
    // its name need not be valid UTF-8.
    Sicherung_.Schreibe(ZuletztDatei, *t);
}

void TMainform::closeEvent(QCloseEvent* e) {
    SichereZuletzt();
    QMainWindow::closeEvent(e);
}
