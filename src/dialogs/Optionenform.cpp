// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/Optionenform.h"

#include "dialogs/Dateiwahl.h"
#include "platform/Texte.h"

#include "dialogs/RegelnForm.h"
#include "display/Bilder.h"
#include "game/Codepage.h"
#include "game/Spieldaten.h"
#include "platform/Steuerelemente.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>
#include <iterator>

namespace {

// Runs the settings dialog over the tournament record. FormShow copies opponent, names and time
// limit from the record into the controls, the click handlers keep the controls consistent with
// each other, and OKButtonClick writes the result back. Loading a file bypasses the controls: it
// fills the record directly and closes the dialog with Ja. Ticking a box from code runs the same
// handler as a click, so the order of assignments matters in several places.
constexpr int NamensLaenge = 10;

QString AusRecord(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ZuUtf8(cp1252));
}

// Cuts before converting, because the limit counts characters and not UTF-8 bytes: "Über" is four
// characters but five bytes.
std::string FuerRecord(const QString& text) {
    return Utf8ZuCp1252(text.left(NamensLaenge).toStdString());
}

QCheckBox* NeueBox(QWidget* eltern, const QString& text, int x, int y) {
    auto* box = new QCheckBox(text, eltern);
    box->setGeometry(x, y, 97, 17);
    return box;
}

QLineEdit* NeuesEdit(QWidget* eltern, int x, int y) {
    auto* edit = new QLineEdit(eltern);
    edit->setGeometry(x, y, 121, 21);
    edit->setMaxLength(NamensLaenge);
    return edit;
}

} // namespace

// Wraps an existing rules dialog in a function for the other constructor. The function holds only
// a reference, so the rules dialog must live at least as long as the settings dialog uses it.
TOptionenform::TOptionenform(Spieldaten& d, TRegelnForm& regeln, Plattform& p, QWidget* eltern)
    : TOptionenform(
          d, [&regeln]() -> TRegelnForm& { return regeln; }, p, eltern) {}

TOptionenform::TOptionenform(Spieldaten& d, std::function<TRegelnForm&()> regeln, Plattform& p,
                             QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), D(d),
      RegelDialog(std::move(regeln)), P(p) {
    setWindowTitle(Tx(Ft::TitelEinstellungen));
    RichteDialogEin(*this, 407, 233);

    OKButton = new TBitBtn(this, QStringLiteral("Übernehmen"), Glyphe("ok"), ModalResult::Ok);
    OKButton->setGeometry(6, 200, 120, 25);
    OKButton->setDefault(true);
    OKButton->OnClick = [this] { OKButtonClick(); };

    // Its result depends on its role, so it closes the dialog itself.
    AbbruchButton = new TBitBtn(this, QStringLiteral("Spiel beenden"), Glyphe("abbruch"));
    AbbruchButton->setGeometry(280, 200, 120, 25);
    AbbruchButton->OnClick = [this] {
        // The handler runs before the dialog closes, and AbbruchModalResult is read at each click,
        // so a value the caller sets between two showings takes effect without reconnecting
        // anything.
        AbbruchButtonClick();
        done(AbbruchModalResult);
    };

    // Both calls must come before the tab order and the connections below, which dereference the
    // controls made here.
    ErzeugeAuswahl();
    ErzeugeBedenkzeit();

    // "Tunier" is spelt so on purpose: the button and the load dialog have
    // always read so; a language file gives the button its own text.
    LadenButton = new TBitBtn(this, QStringLiteral("Tunier laden"), Glyphe("ordner"));
    LadenButton->setGeometry(144, 200, 120, 25);
    LadenButton->OnClick = [this] { LadenButtonClick(); };

    TurnierLaden.Titel = Tx(Ft::TitelTunierLaden);
    TurnierLaden.Filter = Tx(Ft::Dateifilter);
    TurnierLaden.Erweiterung = QStringLiteral("SAV");

    QWidget* reihe[] = {OKButton,          AbbruchButton,
                        RRegeln->Knopf(0), RRegeln->Knopf(1),
                        RRegeln->Knopf(2), RGegner->Knopf(0),
                        RGegner->Knopf(1), ESpieler1,
                        ESpieler2,         ProZug,
                        ProSpiel,          UpDown->Hoch,
                        UpDown->Runter,    LadenButton};
    // Each step links a control to its predecessor, so the loop starts at 1; the 14 entries give
    // 13 links.
    for (std::size_t i = 1; i < std::size(reihe); ++i) setTabOrder(reihe[i - 1], reihe[i]);

    // Connected last: the initial selections above are design, not clicks.
    connect(RGegner, &TRadioGroup::Click, this, [this] { RGegnerClick(); });
    connect(RRegeln, &TRadioGroup::Click, this, [this] { RRegelnClick(); });
    connect(ProZug, &QCheckBox::toggled, this, [this] { ProZugClick(); });
    connect(ProSpiel, &QCheckBox::toggled, this, [this] { ProSpielClick(); });
    connect(UpDown, &TUpDown::Click, this, [this](bool hoch) { UpDownClick(hoch); });
}

// Opponent, rule set and the players' names.
void TOptionenform::ErzeugeAuswahl() {
    RRegeln = new TRadioGroup(
        this, QStringLiteral("Spielregeln"),
        {QStringLiteral("Klassisch"), QStringLiteral("Erweitert"), QStringLiteral("Auswahl")});
    RRegeln->setGeometry(5, 96, 170, 90);
    RRegeln->SetzeItemIndex(0);

    RGegner = new TRadioGroup(this, QStringLiteral("Auswahl Gegner"),
                              {QStringLiteral("Computer"), QStringLiteral("Mensch")});
    RGegner->setGeometry(5, 8, 170, 75);
    RGegner->SetzeItemIndex(0);

    SNamen = new TGroupBox(QStringLiteral("Spielernamen"), this);
    SNamen->setGeometry(185, 8, 215, 75);
    LSpieler1 = new TLabel(SNamen, QStringLiteral("Spieler Nr.1 :"), 8, 20, 61, 13);
    LSpieler2 = new TLabel(SNamen, QStringLiteral("Spieler Nr.2 :"), 8, 48, 61, 13);
    ESpieler1 = NeuesEdit(SNamen, 80, 16);
    ESpieler2 = NeuesEdit(SNamen, 80, 44);
    // Screen readers name each field by its label, not by the group.
    LSpieler1->setBuddy(ESpieler1);
    LSpieler2->setBuddy(ESpieler2);
}

// The thinking-time box: off until two humans play.
void TOptionenform::ErzeugeBedenkzeit() {
    BZeit = new TGroupBox(QStringLiteral("Bedenkzeit"), this);
    BZeit->setGeometry(185, 96, 215, 90);
    // The blanks leave the gap in which the number and the arrows sit.
    LSekunden = new TLabel(
        BZeit, QStringLiteral("auf") + QString(17, u' ') + QStringLiteral("Sekunden begrenzen"), 10,
        64, 168, 13);
    LSekunden->setEnabled(false);
    SAnzahl = new TLabel(BZeit, QStringLiteral("0"), 32, 61, 25, 20, true);
    SAnzahl->setAlignment(Qt::AlignCenter);
    SAnzahl->setFont(DialogSchrift(13));
    // A child label does not paint its Window colour by itself; without this the white set below
    // would not show.
    SAnzahl->setAutoFillBackground(true);
    QPalette weiss = SAnzahl->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    SAnzahl->setPalette(weiss);
    SAnzahl->setEnabled(false);
    ProZug = NeueBox(BZeit, QStringLiteral("pro Zug"), 10, 17);
    ProZug->setEnabled(false);
    ProSpiel = NeueBox(BZeit, QStringLiteral("pro Spiel"), 10, 40);
    ProSpiel->setEnabled(false);
    UpDown = new TUpDown(BZeit);
    UpDown->setGeometry(56, 61, 16, 20);
    UpDown->Hoch->setAccessibleName(Tx(Ft::SekundenHoch));
    UpDown->Runter->setAccessibleName(Tx(Ft::SekundenRunter));
    SAnzahl->setAccessibleDescription(Tx(Ft::SekundenZahl));
    UpDown->setEnabled(false);
}

void TOptionenform::showEvent(QShowEvent* e) {
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored. Running FormShow for them would overwrite entries not yet confirmed.
    if (!e->spontaneous()) FormShow();
    QDialog::showEvent(e);
}

// Everything that only a human opponent may use; the arrows only while a
// limit is chosen.
void TOptionenform::SetzeZeitEnabled(bool an) {
    for (QWidget* w : std::initializer_list<QWidget*>{ESpieler2, LSpieler2, ProZug, ProSpiel,
                                                      LSekunden, SAnzahl})
        w->setEnabled(an);
    // The ticks are checked here because toggled is emitted only on a change: a box still ticked
    // from the last showing would not run its handler to enable the arrows.
    UpDown->setEnabled(an && (ProZug->isChecked() || ProSpiel->isChecked()));
}

void TOptionenform::FormShow() {
    const TTurnier& t = D.Turnier;
    move(D.HauptLinks + 18, D.HauptOben + 135);
    // The opponent is selected before the names are filled in, as RGegnerClick puts default names
    // into both fields and the record's names have to win.
    RGegner->SetzeItemIndex(t.Gegner);
    ESpieler1->setText(AusRecord(Text(t.Name1)));
    if (t.Gegner == 0) {
        SetzeZeitEnabled(false);
        ESpieler2->setText(Tx(Ft::NameComputer));
    } else {
        SetzeZeitEnabled(true);
        ESpieler2->setText(AusRecord(Text(t.Name2)));
    }
    // The box handlers run here as for a click; the number comes last so
    // that it is the record's, not the box's default.
    switch (t.Zeitmodus) {
    case 0:
        ProZug->setChecked(false);
        ProSpiel->setChecked(false);
        SAnzahl->setText(QStringLiteral("0"));
        break;
    case 1:
        ProZug->setChecked(true);
        ProSpiel->setChecked(false);
        SAnzahl->setText(QString::number(t.Zeitlimit));
        break;
    case 2:
        ProZug->setChecked(false);
        ProSpiel->setChecked(true);
        SAnzahl->setText(QString::number(t.Zeitlimit));
        break;
    // An unknown mode leaves the ticks and the number as they were.
    default:
        break;
    }
}

void TOptionenform::RGegnerClick() {
    if (RGegner->ItemIndex() != 0) {
        SetzeZeitEnabled(true);
        ESpieler1->setText(Tx(Ft::NameSpieler1));
        ESpieler2->setText(Tx(Ft::NameSpieler2));
    } else {
        // The ticks are cleared and not just disabled, since SetzeZeitEnabled would otherwise
        // enable the arrows again as soon as a human opponent is chosen.
        ProZug->setChecked(false);
        ProSpiel->setChecked(false);
        SetzeZeitEnabled(false);
        ESpieler1->setText(Tx(Ft::NameSpieler));
        ESpieler2->setText(Tx(Ft::NameComputer));
        SAnzahl->setText(QStringLiteral("0"));
    }
}

// Runs on every change of the tick, by the user or from code. Ticking this box unticks ProSpiel
// first, whose handler runs at once, disables the arrows and writes 0; the lines after it then
// enable them and write 10. With the untick last, the limit would end up as 0. The other branch
// leaves ProSpiel alone, so the two handlers cannot call each other endlessly.
void TOptionenform::ProZugClick() {
    if (ProZug->isChecked()) {
        ProSpiel->setChecked(false);
        UpDown->setEnabled(true);
        SAnzahl->setText(QStringLiteral("10"));
    } else {
        UpDown->setEnabled(false);
        SAnzahl->setText(QStringLiteral("0"));
    }
}

// The counterpart of ProZugClick, with the same need to untick first. Switching over from 12
// seconds per move, the number goes from 12 to 0 in the nested handler and then to 300.
void TOptionenform::ProSpielClick() {
    if (ProSpiel->isChecked()) {
        ProZug->setChecked(false);
        UpDown->setEnabled(true);
        SAnzahl->setText(QStringLiteral("300"));
    } else {
        UpDown->setEnabled(false);
        SAnzahl->setText(QStringLiteral("0"));
    }
}

// Moves the number by 1 between 5 and 30 per move, or by 5 between 30 and 900 per game. The bound
// is tested before the step: from the starting 300, 120 clicks upwards reach exactly 900 and the
// next one changes nothing.
void TOptionenform::UpDownClick(bool hoch) {
    int n = SAnzahl->text().toInt();
    if (ProZug->isChecked()) {
        if (hoch && n < 30) ++n;
        if (!hoch && n > 5) --n;
    } else if (ProSpiel->isChecked()) {
        if (hoch && n < 900) n += 5;
        if (!hoch && n > 30) n -= 5;
    } else {
        return;
    }
    SAnzahl->setText(QString::number(n));
}

// Only the third entry opens the rules dialog. Its modal result is not looked at, so the ticks
// count even after a cancel. No tick falls back to entry 0 and all three become entry 1, as those
// sets mean the same; Senkrecht and Waagerecht alone, for example, stay at entry 2.
void TOptionenform::RRegelnClick() {
    if (RRegeln->ItemIndex() != 2) return;
    TRegelnForm& regeln = RegelDialog();
    P.ZeigeModal(regeln);
    const bool s = regeln.SCheck->isChecked();
    const bool w = regeln.WCheck->isChecked();
    const bool t = regeln.TCheck->isChecked();
    if (!s && !w && !t)
        RRegeln->SetzeItemIndex(0);
    else if (s && w && t)
        RRegeln->SetzeItemIndex(1);
}

void TOptionenform::OKButtonClick() {
    TTurnier& t = D.Turnier;
    // An index of -1 means no selection; the cast would turn it into 255, so the record keeps its
    // opponent instead.
    if (RGegner->ItemIndex() >= 0) t.Gegner = static_cast<std::uint8_t>(RGegner->ItemIndex());
    Setze(t.Name1, FuerRecord(ESpieler1->text()));
    Setze(t.Name2, FuerRecord(ESpieler2->text()));

    switch (RRegeln->ItemIndex()) {
    case 0:
        t.Regel = 0;
        // The three flags are written together with Regel, so that none are left over from an
        // earlier custom choice.
        t.ErlaubtSenkrecht = t.ErlaubtWaagerecht = t.ErlaubtTausch = 0;
        break;
    case 1:
        t.Regel = 1;
        t.ErlaubtSenkrecht = t.ErlaubtWaagerecht = t.ErlaubtTausch = 1;
        break;
    case 2: {
        t.Regel = 2;
        // The ticks are read from the rules dialog itself, which keeps them after it has closed.
        const TRegelnForm& regeln = RegelDialog();
        t.ErlaubtSenkrecht = regeln.SCheck->isChecked() ? 1 : 0;
        t.ErlaubtWaagerecht = regeln.WCheck->isChecked() ? 1 : 0;
        t.ErlaubtTausch = regeln.TCheck->isChecked() ? 1 : 0;
        break;
    }
    default: // nothing chosen: the record keeps its rules
        break;
    }

    t.Zeitlimit = SAnzahl->text().toInt();
    // The mode starts at 0 and changes only between two humans, so a game against the computer is
    // stored without a time mode.
    t.Zeitmodus = 0;
    if (t.Gegner == 1) {
        if (ProZug->isChecked()) t.Zeitmodus = 1;
        if (ProSpiel->isChecked()) t.Zeitmodus = 2;
    }
}

// Ends the program only while the button still has its first role; once the caller has switched it
// to Abbrechen, the click just closes the dialog.
void TOptionenform::AbbruchButtonClick() {
    if (AbbruchModalResult == ModalResult::Abbruch) P.BeendeProgramm();
}

void TOptionenform::reject() {
    AbbruchButton->click();
}

void TOptionenform::LadenButtonClick() {
    const QString pfad = WaehleTurnierdatei(P, D, TurnierLaden);
    // A cancelled choice returns before any load is tried. A failed load has already been reported
    // and leaves the record unchanged, and the settings dialog stays open.
    if (pfad.isEmpty() || !LadeTurnierdatei(P, pfad, D.Turnier)) return;
    // Ja sets a loaded tournament apart from confirmed settings; the controls are not written to
    // the record on this path.
    done(ModalResult::Ja);
}
