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
    auto stufe = [this](const char* text, ::Spielstaerke s) {
        QAction* a = Spielstaerke->addAction(QString::fromUtf8(text));
        a->setCheckable(true);
        Staerkegruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] { SpielstaerkeClick(s); });
        return a;
    };
    Anfaenger = stufe("Anfänger", ::Spielstaerke::Anfaenger);
    Normal = stufe("Normal", ::Spielstaerke::Normal);
    Stark = stufe("Stark", ::Spielstaerke::Stark);
    Meister = stufe("Meister", ::Spielstaerke::Meister);
    Spieler.Stufe = StaerkeAusName(LiesEinstellung(Einstellung::Spielstaerke, "Normal"));
    ZeigeSpielstaerke();
    N6 = Optionen->addSeparator();
}

void TMainform::SpielstaerkeClick(::Spielstaerke stufe) {
    Spieler.Stufe = stufe;
    ZeigeSpielstaerke();
    // Kept for the next run; a folder that cannot be written leaves the
    // choice for this run only.
    SchreibeEinstellung(Einstellung::Spielstaerke, NameDerStaerke(stufe));
}

void TMainform::ZeigeSpielstaerke() {
    QAction* const stufen[] = {Anfaenger, Normal, Stark, Meister};
    const auto i = static_cast<std::size_t>(Spieler.Stufe);
    for (std::size_t n = 0; n < std::size(stufen); ++n) stufen[n]->setChecked(n == i);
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
