// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the game menu, the settings dialog and the rule dialog,
// taken from the language file in the working directory.
#include "app/Hauptfenster.h"
#include "app/Komponenten.h"
#include "app/Statustexte.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "dialogs/SiegForm.h"
#include "game/Codepage.h"
#include "lang/IniDatei.h"
#include "lang/Sprachen.h"
#include "platform/QtSprache.h"
#include "platform/Steuerelemente.h"
#include "platform/Texte.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <array>
#include <utility>

namespace {

// The position is the language's number everywhere: it indexes Sprachen and the menu's Eintraege,
// and is added to Ft::MenuDeutsch for the item's own text. A language added or moved here must be
// added or moved in all of them.
std::array<QAction*, 6> SprachAktionen(const TMainform& f) {
    return {f.Deutsch, f.Englisch, f.Franzoesisch, f.Italienisch, f.Spanisch, f.Portugiesisch};
}

// Ticks the language whose texts are shown and gives the toolkit's own
// dialogs the same language.
void ZeigeSprache(const TMainform& f, std::size_t sprache) {
    // The index is not checked, so it must be a valid position in both SprachAktionen and
    // Sprachen.
    SprachAktionen(f)[sprache]->setChecked(true);
    const std::string_view code = Sprachen[sprache].Code;
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    SetzeQtSprache(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

// The texts of the settings dialog; false for a text that is not its own.
bool SetzeOptionentext(TOptionenform& o, Ziel ziel, const QString& q) {
    // The result tells SelectLanguage whether the text has found its place; a target handled here
    // is offered to no one else.
    switch (ziel) {
    case Ziel::RGegnerCaption:
        o.RGegner->setTitle(q);
        return true;
    case Ziel::RGegnerItem0:
        o.RGegner->SetzeEintrag(0, q);
        return true;
    case Ziel::RGegnerItem1:
        o.RGegner->SetzeEintrag(1, q);
        return true;
    case Ziel::RRegelnCaption:
        o.RRegeln->setTitle(q);
        return true;
    case Ziel::RRegelnItem0:
        o.RRegeln->SetzeEintrag(0, q);
        return true;
    case Ziel::RRegelnItem1:
        o.RRegeln->SetzeEintrag(1, q);
        return true;
    case Ziel::RRegelnItem2:
        o.RRegeln->SetzeEintrag(2, q);
        return true;
    case Ziel::SNamenCaption:
        o.SNamen->setTitle(q);
        return true;
    case Ziel::LSpieler1:
        o.LSpieler1->setText(q);
        return true;
    case Ziel::LSpieler2:
        o.LSpieler2->setText(q);
        return true;
    case Ziel::BZeitCaption:
        o.BZeit->setTitle(q);
        return true;
    case Ziel::ProZug:
        o.ProZug->setText(q);
        return true;
    case Ziel::ProSpiel:
        o.ProSpiel->setText(q);
        return true;
    case Ziel::LSekunden:
        o.LSekunden->setText(q);
        return true;
    case Ziel::OKButton:
        o.OKButton->setText(q);
        return true;
    case Ziel::LadenButton:
        o.LadenButton->setText(q);
        return true;
    case Ziel::AbbruchButton:
        o.AbbruchButton->setText(q);
        return true;
    // Not an error: the text belongs to the rule dialog or the main window, which are tried next.
    default:
        return false;
    }
}

// The texts of the rule selection dialog.
bool SetzeRegeltext(TRegelnForm& r, Ziel ziel, const QString& q) {
    switch (ziel) {
    case Ziel::RegelnFormCaption:
        r.setWindowTitle(q);
        return true;
    case Ziel::RegelnCaption:
        r.Regeln->setTitle(q);
        return true;
    case Ziel::SCheck:
        r.SCheck->setText(q);
        return true;
    case Ziel::WCheck:
        r.WCheck->setText(q);
        return true;
    case Ziel::TCheck:
        r.TCheck->setText(q);
        return true;
    default:
        return false;
    }
}

} // namespace

// Settles the language at start-up: read the file, tick the first language, hide what the file
// does not offer, and only then switch if another language is set. The language must be in
// D.AktSprache before SelectLanguage runs, as that reads it from there.
void TMainform::Sprachstart() {
    const std::string pfad = SprachDateiPfad();
    // A file already loaded is used once and the member left empty by the exchange; without one
    // the file is read from disk.
    const IniDatei datei =
        Startsprachdatei ? *std::exchange(Startsprachdatei, std::nullopt) : IniDatei::Lade(pfad);
    const SprachEinstellung e = LiesSprachEinstellung(datei);
    // The message does not end the start; the settings that were read are still used.
    if (e.ZuGross)
        P.Meldung(QString::fromStdString(MeldungSprachdateiZuGross(pfad)), Tx(Ft::Fehler),
                  std::nullopt);
    D.AktSprache = e.Aktuell;
    // Entry 0 is German. Ticking it first gives the menu and the toolkit's dialogs a defined
    // language even when the function returns early below.
    ZeigeSprache(*this, 0);
    const Sprachmenue menue = SichtbareSprachen(e.Vorhanden);
    // Without a language menu the built-in texts stay, whatever D.AktSprache says, because the
    // return comes before SelectLanguage.
    if (!menue.Sichtbar) {
        N3->setVisible(false);
        Sprache->menuAction()->setVisible(false);
        return;
    }
    const auto aktionen = SprachAktionen(*this);
    for (std::size_t i = 0; i < 6; ++i)
        if (!menue.Eintraege[i]) aktionen[i]->setVisible(false);
    // The window starts with its built-in German texts, so German needs no pass through the
    // language file here.
    if (D.AktSprache != "Deutsch") SelectLanguage(datei);
}

namespace {

// The menu item (or submenu) a text of the take-back, hint and strength
// items goes to.
QAction* ZusatzAktion(TMainform& f, Zusatzziel ziel) {
    switch (ziel) {
    case Zusatzziel::MenuZugZuruecknehmen:
        return f.Zurueck;
    case Zusatzziel::MenuTipp:
        return f.Tipp;
    case Zusatzziel::MenuSpielstaerke:
        return f.Spielstaerke->menuAction();
    case Zusatzziel::MenuNormal:
        return f.Normal;
    case Zusatzziel::MenuStark:
        return f.Stark;
    case Zusatzziel::MenuAnfaenger:
        return f.Anfaenger;
    case Zusatzziel::MenuMeister:
        return f.Meister;
    case Zusatzziel::AnsageTippVon:
    case Zusatzziel::AnsageTippNach:
        break; // spoken texts, not menu items
    }
    // SelectLanguage stores the two spoken texts itself before it asks for an action, so its calls
    // do not come this far.
    return f.Normal;
}

} // namespace

// Reads the file anew at each call; the overload below lets Sprachstart pass on the file it has
// already loaded.
void TMainform::SelectLanguage() {
    SelectLanguage(IniDatei::Lade(SprachDateiPfad()));
}

// The order matters: the old default names are fetched first, then the window texts are replaced,
// then the dialogs and menus are filled, and last ZeigeFenstertexte shows the new window texts and
// compares the names with the old defaults.
void TMainform::SelectLanguage(const IniDatei& datei) {
    ZeigeSprache(*this, GezeigteSprache(D.AktSprache));
    // The end button's result doubles as the sign that the first settings dialog is not yet over:
    // NewGameClick and LadeStartdatei set it to Abbrechen once the button leads back to the game.
    const bool endeKnopfBeendet = Optionenform->AbbruchModalResult == ModalResult::Abbruch;
    // Copies, taken before SetzeFenstertexte, since Wort gives the new language's names after it.
    const std::string alterSpieler = Wort(Ft::NameSpieler), alterComputer = Wort(Ft::NameComputer);
    SetzeFenstertexte(LiesFenstertexte(datei, D.AktSprache));
    for (const auto& [ziel, text] : LiesSprachtexte(datei, D.AktSprache, endeKnopfBeendet)) {
        const QString q = QString::fromStdString(text);
        // The order of the calls is also the order of the search: the rule dialog is asked only if
        // the settings dialog declined, and the switch below sees only what both declined.
        if (SetzeOptionentext(*Optionenform, ziel, q) || SetzeRegeltext(*RegelnForm, ziel, q))
            continue;
        switch (ziel) {
        case Ziel::Hilfedatei:
            HelpFile = q;
            break;
        case Ziel::TextZurueck:
            // Only stored here; NewGameClick and LadeStartdatei put it on the button when that
            // begins to lead back to the game.
            D.TextZurueck = text;
            break;
        case Ziel::MenuSpiel:
            Spiel->setTitle(q);
            break;
        case Ziel::MenuNewGame:
            NewGame->setText(q);
            break;
        case Ziel::MenuLoadGame:
            LoadGame->setText(q);
            break;
        case Ziel::MenuSaveGame:
            SaveGame->setText(q);
            break;
        case Ziel::MenuBeenden:
            Beenden->setText(q);
            break;
        case Ziel::MenuHilfe:
            Hilfe->setText(q);
            break;
        default:
            break;
        }
    }
    // The two spoken texts are kept as the UTF-8 strings they come as; the rest are captions and
    // go to a menu item.
    for (const auto& [ziel, text] : LiesZusatztexte(datei, D.AktSprache)) {
        if (ziel == Zusatzziel::AnsageTippVon)
            D.TextTippVon = text;
        else if (ziel == Zusatzziel::AnsageTippNach)
            D.TextTippNach = text;
        else
            ZusatzAktion(*this, ziel)->setText(QString::fromStdString(text));
    }
    ZeigeFenstertexte(endeKnopfBeendet, alterSpieler, alterComputer);
}

namespace {

// A time label in the new language, with the number it shows.
void Uebersetze(QLabel* zeit) {
    // Only the leading digits and minus signs are kept: a label beginning "12 " yields "12", which
    // is set into the new language's text. The number thus comes from the label itself, not from
    // the record.
    const QString text = zeit->text();
    qsizetype ende = 0;
    while (ende < text.size() && (text[ende].isDigit() || text[ende] == u'-')) ++ende;
    zeit->setText(Tx(Ft::Sekunden, text.left(ende)));
}

// A name of the record that is still a default, the built-in German one or
// that of the language shown before, becomes the default of the new one.
template <std::size_t N>
void ErsetzeVorgabe(TShortString<N>& name, Ft vorgabe, const std::string& alt) {
    // The record holds Windows-1252 and the texts are UTF-8, so both defaults are converted before
    // comparing; an "ü" is one byte in the first and two in the second. A name typed by the player
    // that equals a default is replaced as well.
    const std::string jetzt = Text(name);
    if (jetzt == Utf8ZuCp1252(alt) ||
        jetzt ==
            Utf8ZuCp1252(std::string(Fensterzeilen[static_cast<std::size_t>(vorgabe)].Vorgabe)))
        Setze(name, Utf8ZuCp1252(Wort(vorgabe)));
}

} // namespace

// The texts of the window beyond the language table: options menu, bars,
// window titles, the victory dialog and what a screen reader hears. Before
// the first tournament the default names follow the language too.
void TMainform::ZeigeFenstertexte(bool vorDemTurnier, const std::string& alterSpieler,
                                  const std::string& alterComputer) {
    // Tx already answers in the new language here, because SelectLanguage has set the window texts
    // before the call.
    Optionen->setTitle(Tx(Ft::MenuOptionen));
    Zughilfe->setText(Tx(Ft::MenuZughilfe));
    TonAn->setText(Tx(Ft::MenuTonAn));
    SoundAn->setText(Tx(Ft::MenuSoundAn));
    Sprache->setTitle(Tx(Ft::MenuSprache));
    const auto aktionen = SprachAktionen(*this);
    // The text number is counted up from Ft::MenuDeutsch, so i = 2 reaches the third entry,
    // French. The six entries must stay consecutive and in the order of SprachAktionen.
    for (std::size_t i = 0; i < aktionen.size(); ++i)
        aktionen[i]->setText(Tx(static_cast<Ft>(static_cast<std::size_t>(Ft::MenuDeutsch) + i)));
    Info->setText(Tx(Ft::MenuInfo));

    PRegeln->SetzeCaption(
        QString::fromStdString(RegelText(D.Turnier, PRegeln->Caption.toStdString())));
    PSpielstand->setAccessibleDescription(Tx(Ft::Spielstand));
    SFarbe1->setAccessibleName(Tx(Ft::RotAmZug));
    SFarbe2->setAccessibleName(Tx(Ft::BlauAmZug));
    Uebersetze(Sek1);
    Uebersetze(sek2);
    // Once a tournament has begun, its names are left alone. Before that the record is changed
    // first and the labels are then filled from it, so both show the same name.
    if (vorDemTurnier) {
        ErsetzeVorgabe(D.Turnier.Name1, Ft::NameSpieler, alterSpieler);
        ErsetzeVorgabe(D.Turnier.Name2, Ft::NameComputer, alterComputer);
        LSpieler1->setText(QString::fromStdString(Cp1252ZuUtf8(Text(D.Turnier.Name1))));
        LSpieler2->setText(QString::fromStdString(Cp1252ZuUtf8(Text(D.Turnier.Name2))));
    }

    TOptionenform& o = *Optionenform;
    o.setWindowTitle(Tx(Ft::TitelEinstellungen));
    o.TurnierLaden.Titel = Tx(Ft::TitelTunierLaden);
    o.TurnierLaden.Filter = Tx(Ft::Dateifilter);
    o.UpDown->Hoch->setAccessibleName(Tx(Ft::SekundenHoch));
    o.UpDown->Runter->setAccessibleName(Tx(Ft::SekundenRunter));
    o.SAnzahl->setAccessibleDescription(Tx(Ft::SekundenZahl));
    // The victory dialog is made at the end of the first game, in the
    // language of then.
    if (SiegForm.Erzeugt()) {
        SiegForm->setWindowTitle(Tx(Ft::TitelSieg));
        SiegForm->Label1->setText(Tx(Ft::SiegerWar));
        SiegForm->Label2->setText(Tx(Ft::NochEinSpiel));
        SiegForm->NaechstesSpielButton->setText(Tx(Ft::Ja));
        SiegForm->SpielEndeButton->setText(Tx(Ft::Nein));
    }
}

void TMainform::SprachwahlClick(QAction* sender) {
    if (!D.VonCD) {
        const std::string pfad = SprachDateiPfad();
        // The object name identifies the language; the visible text cannot, as ZeigeFenstertexte
        // translates it.
        const std::string name = sender->objectName().toStdString();
        if (!SpeichereSprachwahl(pfad, name, D.AktSprache)) {
            P.Meldung(Tx(Ft::SprachdateiSchreiben, QString::fromStdString(pfad)), Tx(Ft::Fehler),
                      std::nullopt);
            // The menu shows the language still in use.
            ZeigeSprache(*this, GezeigteSprache(D.AktSprache));
            return;
        }
    }
    // Reached only if the choice was saved or did not have to be; after a failed save the texts on
    // screen stay as they were.
    SelectLanguage();
}
