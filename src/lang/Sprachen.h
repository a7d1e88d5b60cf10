// SPDX-License-Identifier: GPL-3.0-or-later
// The languages of the user interface and the texts that follow them. The
// program holds only the German texts; everything else comes from the
// language file, where each text has a section of its own with one key per
// language.
#pragma once

#include "lang/Hilfedokument.h"
#include "lang/IniDatei.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One language of the menu: its item name (also the name stored in the
// file), the item's caption, the key of its texts and its ISO 639-1 code,
// which names the toolkit's own translations of its dialogs.
struct Sprache {
    std::string_view Name;
    std::string_view Menuetext;
    std::string_view Schluessel;
    std::string_view Code;
};

// In menu order; position i of the availability mask is language i.
inline constexpr std::array<Sprache, 6> Sprachen = {{
    {"Deutsch", "&Deutsch", "DCaption", "de"},
    {"Englisch", "En&glisch", "ECaption", "en"},
    {"Franzoesisch", "Fran&zösisch", "FCaption", "fr"},
    {"Italienisch", "I&talienisch", "ICaption", "it"},
    {"Spanisch", "Spa&nisch", "SCaption", "es"},
    {"Portugiesisch", "Portugiesisch", "PCaption", "pt"},
}};

inline constexpr std::string_view SprachSektion = "Sprache";
inline constexpr std::string_view SchluesselVorhanden = "Vorhanden";
inline constexpr std::string_view SchluesselAktuell = "Aktuell";

// Where a text goes: the help file name, the settings dialog (Optionenform),
// the rule selection dialog (RegelnForm) and the game menu.
enum class Ziel {
    Hilfedatei,
    RGegnerCaption,
    RGegnerItem0,
    RGegnerItem1,
    RRegelnCaption,
    RRegelnItem0,
    RRegelnItem1,
    RRegelnItem2,
    SNamenCaption,
    LSpieler1,
    LSpieler2,
    BZeitCaption,
    ProZug,
    ProSpiel,
    LSekunden,
    OKButton,
    LadenButton,
    AbbruchButton,
    TextZurueck,
    RegelnFormCaption,
    RegelnCaption,
    SCheck,
    WCheck,
    TCheck,
    MenuSpiel,
    MenuNewGame,
    MenuLoadGame,
    MenuSaveGame,
    MenuBeenden,
    MenuHilfe,
};

// One text: its section and German default, in the order the texts are
// read. The end button's row has a second section for the button's later,
// back-to-game role.
struct Textzeile {
    std::string_view Sektion;
    std::string_view Vorgabe;
    ::Ziel Ziel;
    std::string_view SektionZurueck = {};
    std::string_view VorgabeZurueck = {};
};

inline constexpr std::array<Textzeile, 30> Textzeilen = {{
    {"Hilfedatei", "DWupe.hlp", Ziel::Hilfedatei},
    {"Auswahl Gegner", "Auswahl Gegner", Ziel::RGegnerCaption},
    {"Computer", "Computer", Ziel::RGegnerItem0},
    {"Mensch", "Mensch", Ziel::RGegnerItem1},
    {"Spielregeln", "Spielregeln", Ziel::RRegelnCaption},
    {"Klassisch", "Klassisch", Ziel::RRegelnItem0},
    {"Erweitert", "Erweitert", Ziel::RRegelnItem1},
    {"Auswahl", "Auswahl", Ziel::RRegelnItem2},
    {"Spielernamen", "Spielernamen", Ziel::SNamenCaption},
    {"Spieler Nr", "Spieler Nr.", Ziel::LSpieler1},
    {"Spieler Nr", "Spieler Nr.", Ziel::LSpieler2},
    {"Bedenkzeit", "Bedenkzeit", Ziel::BZeitCaption},
    {"pro Zug", "pro Zug", Ziel::ProZug},
    {"pro Spiel", "pro Spiel", Ziel::ProSpiel},
    {"Zeit", "auf                 Sekunden begrenzen", Ziel::LSekunden},
    {"Uebernehmen", "Übernehmen", Ziel::OKButton},
    {"Turnier", "Turnier laden", Ziel::LadenButton},
    {"Spiel beenden", "Spiel beenden", Ziel::AbbruchButton, "Zurueck", "Zurück zum Spiel"},
    {"Zurueck", "Zurück zum Spiel", Ziel::TextZurueck},
    {"Auswahl", "Auswahl", Ziel::RegelnFormCaption},
    {"Erlaubt", "Erlaubte Züge", Ziel::RegelnCaption},
    {"Senkrecht", "Senkrecht", Ziel::SCheck},
    {"Waagerecht", "Waagerecht", Ziel::WCheck},
    {"Steintausch", "Steintausch", Ziel::TCheck},
    {"Spiel", "&Spiel", Ziel::MenuSpiel},
    {"Neues Turnier", "&Neues Turnier", Ziel::MenuNewGame},
    {"Turnier laden", "Turnier &laden", Ziel::MenuLoadGame},
    {"Turnier speichern", "Turnier s&peichern", Ziel::MenuSaveGame},
    {"Beenden", "&Beenden", Ziel::MenuBeenden},
    {"Hilfe", "&Hilfe", Ziel::MenuHilfe},
}};

// The menu texts of take-back, hint and the playing strengths, kept apart from
// the table above so that its order stays as the language file's readers
// know it. A language file from before these texts gives the German ones.
enum class Zusatzziel {
    MenuZugZuruecknehmen,
    MenuTipp,
    MenuSpielstaerke,
    MenuNormal,
    MenuStark,
    MenuAnfaenger,
    MenuMeister,
    // What a screen reader says on the points of a hinted move.
    AnsageTippVon,
    AnsageTippNach,
};

struct Zusatzzeile {
    std::string_view Sektion;
    std::string_view Vorgabe;
    Zusatzziel Ziel;
};

inline constexpr std::array<Zusatzzeile, 9> Zusatzzeilen = {{
    {"Zug zuruecknehmen", "Zug &zurücknehmen", Zusatzziel::MenuZugZuruecknehmen},
    {"Tipp", "&Tipp", Zusatzziel::MenuTipp},
    {"Spielstaerke", "Spielstärke", Zusatzziel::MenuSpielstaerke},
    {"Normal", "Normal", Zusatzziel::MenuNormal},
    {"Stark", "Stark", Zusatzziel::MenuStark},
    {"Anfaenger", "Anfänger", Zusatzziel::MenuAnfaenger},
    {"Meister", "Meister", Zusatzziel::MenuMeister},
    {"Tipp von", "Tipp: von", Zusatzziel::AnsageTippVon},
    {"Tipp nach", "Tipp: nach", Zusatzziel::AnsageTippNach},
}};

// The help file name until a language is applied.
inline constexpr std::string_view StartHilfedatei = "dwupe.hlp";

// The two entries of section "Sprache", with their defaults when missing.
struct SprachEinstellung {
    std::string Vorhanden; // availability mask, "000000" when missing
    std::string Aktuell;   // current language, "Deutsch" when missing
    bool ZuGross = false;  // the file is too large to be read: as if missing
};
SprachEinstellung LiesSprachEinstellung(const std::string& pfad);
SprachEinstellung LiesSprachEinstellung(const IniDatei& datei);

// The message for a language file too large to be read.
std::string MeldungSprachdateiZuGross(const std::string& pfad);

// What the language submenu shows for an availability mask: exactly
// "000000" hides the submenu with its separator (the items do not matter
// then); otherwise item i is hidden only by a "0" at position i, so a short
// mask leaves the rest visible.
struct Sprachmenue {
    bool Sichtbar;
    std::array<bool, 6> Eintraege;
};
Sprachmenue SichtbareSprachen(std::string_view maske);

// The language whose texts are shown for the current language name: an
// exact match of a stored name, else German. Its menu item is the one
// ticked, so the tick never claims a language the texts are not in.
std::size_t GezeigteSprache(std::string_view aktSprache);

// The key of the texts for the current language ("DCaption" unless the
// name matches exactly).
std::string_view SchluesselFuer(std::string_view aktSprache);

// All texts of the table in order, in UTF-8, for the current language, with
// ": 1" and ": 2" after the two player labels. endeKnopfBeendet: the end
// button still ends the program, so its text comes from "Spiel beenden"
// rather than "Zurueck".
std::vector<std::pair<Ziel, std::string>>
LiesSprachtexte(const std::string& pfad, const std::string& aktSprache, bool endeKnopfBeendet);
std::vector<std::pair<Ziel, std::string>>
LiesSprachtexte(const IniDatei& datei, const std::string& aktSprache, bool endeKnopfBeendet);

// The texts of Zusatzzeilen in order, in UTF-8, for the current language.
std::vector<std::pair<Zusatzziel, std::string>> LiesZusatztexte(const std::string& pfad,
                                                                const std::string& aktSprache);
std::vector<std::pair<Zusatzziel, std::string>> LiesZusatztexte(const IniDatei& datei,
                                                                const std::string& aktSprache);

// A language click outside a CD start: makes the file writable, stores the
// chosen name as current language and reads it back into aktSprache. False
// when the file cannot be written; aktSprache keeps its value then.
bool SpeichereSprachwahl(const std::string& pfad, std::string_view name, std::string& aktSprache);
