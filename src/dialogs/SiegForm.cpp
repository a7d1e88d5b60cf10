// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/SiegForm.h"

#include "display/Bilder.h"
#include "game/Spieldaten.h"
#include "game/Turnierablauf.h"
#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"
#include "platform/Texte.h"
#include "sound/Klang.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <chrono>

TSiegForm::TSiegForm(Spieldaten& d, Klang& k, Plattform& p, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), D(d), K(k),
      P(p) {
    Uhrzeit = [] {
        using namespace std::chrono;
        return static_cast<qint64>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
    setWindowTitle(Tx(Ft::TitelSieg));
    RichteDialogEin(*this, 282, 163);

    Panel1 = new TPanel(this);
    Panel1->setGeometry(8, 8, 265, 113);

    // Made in reading order, as screen readers go through them: the heading,
    // the winner, the question.
    Label1 = new TLabel(Panel1, Tx(Ft::SiegerWar), 16, 16, 234, 16);
    Label1->setFont(DialogSchrift(13, true));

    SiegerName = new TLabel(Panel1, QStringLiteral("Name"), 7, 40, 250, 24, true);
    SiegerName->setAlignment(Qt::AlignCenter);
    SiegerName->setFont(DialogSchrift(19, true));
    QPalette weiss = SiegerName->palette();
    weiss.setColor(QPalette::WindowText, Qt::white);
    SiegerName->setPalette(weiss);

    Label2 = new TLabel(Panel1, Tx(Ft::NochEinSpiel), 42, 88, 166, 16);
    Label2->setFont(DialogSchrift(13));

    Bevel2 = new TBevel(Panel1);
    Bevel2->setGeometry(13, 70, 234, 5);

    NaechstesSpielButton = new TBitBtn(this, Tx(Ft::Ja), Glyphe("ja"), ModalResult::Ja);
    NaechstesSpielButton->setGeometry(22, 128, 110, 25);
    NaechstesSpielButton->setDefault(true);

    SpielEndeButton = new TBitBtn(this, Tx(Ft::Nein), Glyphe("nein"), ModalResult::Nein);
    SpielEndeButton->setGeometry(151, 128, 110, 25);
    SpielEndeButton->OnClick = [this] { SpielEndeButtonClick(); };

    setTabOrder(NaechstesSpielButton, SpielEndeButton);
}

void TSiegForm::FormShow() {
    if (EffekteAn(D)) K.SpieleEffekt(SiegerKlang(D.Turnier, Sieger));
}

void TSiegForm::SpielEndeButtonClick() {
    P.BeendeProgramm();
}

void TSiegForm::showEvent(QShowEvent* e) {
    if (!e->spontaneous()) {
        GezeigtUm = Uhrzeit();
        Gedrueckt.clear();
        Losgelassen.clear();
        // On the application, so that every key meant for the dialog passes
        // here first, also those that a button turns into a shortcut.
        qApp->installEventFilter(this);
        FormShow();
    }
    QDialog::showEvent(e);
}

void TSiegForm::hideEvent(QHideEvent* e) {
    if (!e->spontaneous()) qApp->removeEventFilter(this);
    QDialog::hideEvent(e);
}

// A key counts when it went down after the quiet time, in full view of the
// dialog: neither a repeat nor the release of a key held from before. A held
// key repeats as a release and a press at the same moment, which the toolkit
// does not always flag as a repeat. The answer is the same each time the
// event passes (it does once per parent).
bool TSiegForm::TasteZaehlt(const QKeyEvent& k) {
    const int taste = k.key();
    const bool ruhig = Uhrzeit() - GezeigtUm >= Ruhezeit;
    if (k.type() == QEvent::KeyRelease) {
        Losgelassen[taste] = k.timestamp();
        return ruhig && Gedrueckt.contains(taste);
    }
    const auto los = Losgelassen.constFind(taste);
    const bool wiederholt =
        k.isAutoRepeat() || (los != Losgelassen.cend() && *los == k.timestamp());
    if (!ruhig) return false;
    if (wiederholt) return Gedrueckt.contains(taste);
    if (k.type() == QEvent::KeyPress) Gedrueckt.insert(taste);
    return true;
}

bool TSiegForm::eventFilter(QObject* ziel, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(ziel);
    if (!w || w->window() != this) return false;
    switch (e->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        DruckZaehlt = TasteZaehlt(*k);
        if (DruckZaehlt) return false;
        k->accept(); // swallowed: neither a shortcut nor a parent sees it
        return true;
    }
    case QEvent::Shortcut: // set off by the key press just judged
        return !DruckZaehlt;
    default:
        return false;
    }
}

void TSiegForm::reject() {
    SpielEndeButton->click();
}
