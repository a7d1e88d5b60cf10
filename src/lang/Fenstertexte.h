// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the window beyond the menu and dialog captions of the
// language table: the options menu, the two bars, window titles, the victory
// and info dialogs, the message boxes and what a screen reader hears. Each
// has a section of its own in the language file with one key per language;
// the German text is the default, so a language file without the section
// shows German. "%1", "%2" stand for a number, a name or a path; in the file
// "\r" stands for a line break of a message box.
#pragma once

#include "lang/IniDatei.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class Ft : std::size_t {
    MenuOptionen,
    MenuZughilfe,
    MenuTonAn,
    MenuSoundAn,
    MenuSprache,
    MenuDeutsch,
    MenuEnglisch,
    MenuFranzoesisch,
    MenuItalienisch,
    MenuSpanisch,
    MenuPortugiesisch,
    MenuInfo,
    RegelnKlassisch,
    RegelnErweitert,
    RegelnAuswahl,
    RegelSenkrechtAllein,
    RegelSenkrechtUnd,
    RegelWaagerechtUnd,
    RegelWaagerechtEnde,
    RegelSteintausch,
    Sekunden,
    NameSpieler,
    NameComputer,
    NameSpieler1,
    NameSpieler2,
    Spielstand,
    RotAmZug,
    BlauAmZug,
    TitelEinstellungen,
    TitelTunierLaden,
    TitelTurnierLaden,
    TitelTurnierSpeichern,
    Dateifilter,
    SekundenHoch,
    SekundenRunter,
    SekundenZahl,
    TitelSieg,
    SiegerWar,
    NochEinSpiel,
    Ja,
    Nein,
    DerComputer,
    SiegerAnsage,
    SiegerBeschreibung,
    GrundHeimfelder,
    GrundKeinZug,
    GrundZeit,
    TitelInfo,
    Version,
    EMail,
    Homepage,
    Telefon,
    Programmsymbol,
    LinkEMail,
    LinkHomepage,
    Lizenz,
    Fehler,
    SpeicherFehler,
    LadeFehler,
    FalscheDaten,
    SprachdateiSchreiben,
    DateiFehlt,
    HilfedateiFehlt,
    TitelHilfe,
    DatenFehlen,
    AnzeigeFehler,
    Spielbrett,
    FeldRot,
    FeldBlau,
    FeldLeer,
    FeldZiel,
    AmZugRot,
    AmZugBlau,
    RotZieht,
    BlauZieht,
    ComputerZieht,
};

struct Fensterzeile {
    Ft Ziel;
    std::string_view Sektion;
    std::string_view Vorgabe; // German, UTF-8
};

inline constexpr std::array Fensterzeilen = std::to_array<Fensterzeile>({
    {Ft::MenuOptionen, "Optionen", "&Optionen"},
    {Ft::MenuZughilfe, "Zughilfe anzeigen", "&Zughilfe anzeigen"},
    {Ft::MenuTonAn, "Ton an", "&Ton an"},
    {Ft::MenuSoundAn, "Sound an", "S&ound an"},
    {Ft::MenuSprache, "Sprachmenue", "Spra&che"},
    {Ft::MenuDeutsch, "Name Deutsch", "&Deutsch"},
    {Ft::MenuEnglisch, "Name Englisch", "En&glisch"},
    {Ft::MenuFranzoesisch, "Name Franzoesisch", "Fran&zösisch"},
    {Ft::MenuItalienisch, "Name Italienisch", "I&talienisch"},
    {Ft::MenuSpanisch, "Name Spanisch", "Spa&nisch"},
    {Ft::MenuPortugiesisch, "Name Portugiesisch", "Portugiesisch"},
    {Ft::MenuInfo, "Info", "&Info"},
    {Ft::RegelnKlassisch, "Regeln Klassisch", "Spielregeln : Klassisch"},
    {Ft::RegelnErweitert, "Regeln Erweitert", "Spielregeln : Erweitert"},
    {Ft::RegelnAuswahl, "Regeln Auswahl", "Spielregeln : Auswahl ("},
    {Ft::RegelSenkrechtAllein, "Regel Senkrecht Ende", "Senkrecht)"},
    {Ft::RegelSenkrechtUnd, "Regel Senkrecht Komma", "Senkrecht, "},
    {Ft::RegelWaagerechtUnd, "Regel Waagerecht Komma", "Waagerecht, "},
    {Ft::RegelWaagerechtEnde, "Regel Waagerecht Ende", "Waagerecht) "},
    {Ft::RegelSteintausch, "Regel Steintausch Ende", "Steintausch)"},
    {Ft::Sekunden, "Sekundenanzeige", "%1 Sek."},
    {Ft::NameSpieler, "Name Spieler", "Spieler"},
    {Ft::NameComputer, "Name Computer", "Computer"},
    {Ft::NameSpieler1, "Name Spieler 1", "Spieler 1"},
    {Ft::NameSpieler2, "Name Spieler 2", "Spieler 2"},
    {Ft::Spielstand, "Spielstand", "Spielstand"},
    {Ft::RotAmZug, "Rot ist am Zug", "Rot ist am Zug"},
    {Ft::BlauAmZug, "Blau ist am Zug", "Blau ist am Zug"},
    {Ft::TitelEinstellungen, "Titel Einstellungen", "Einstellungen Wu-Pe"},
    {Ft::TitelTunierLaden, "Titel Tunier laden", "Tunier laden"},
    {Ft::TitelTurnierLaden, "Titel Turnier laden", "Turnier laden"},
    {Ft::TitelTurnierSpeichern, "Titel Turnier speichern", "Turnier speichern"},
    {Ft::Dateifilter, "Turnierdateien", "Turnierdateien (*.SAV)|*.SAV"},
    {Ft::SekundenHoch, "Sekunden erhoehen", "Sekunden erhöhen"},
    {Ft::SekundenRunter, "Sekunden verringern", "Sekunden verringern"},
    {Ft::SekundenZahl, "Sekunden", "Sekunden"},
    {Ft::TitelSieg, "Siegerehrung", "Siegerehrung"},
    {Ft::SiegerWar, "Sieger im letzten Spiel", "SIEGER IM LETZTEN SPIEL WAR"},
    {Ft::NochEinSpiel, "Noch ein Spiel", "Soll es noch ein Spiel sein ?"},
    {Ft::Ja, "Ja", "&Ja"},
    {Ft::Nein, "Nein", "&Nein"},
    {Ft::DerComputer, "der Computer", "der Computer"},
    {Ft::SiegerAnsage, "Sieger Ansage", "Sieger: %1, %2"},
    {Ft::SiegerBeschreibung, "Sieger Beschreibung", "%1 hat gewonnen: %2."},
    {Ft::GrundHeimfelder, "Grund Heimfelder", "alle Heimfelder des Gegners besetzt"},
    {Ft::GrundKeinZug, "Grund kein Zug", "der Gegner kann nicht mehr ziehen"},
    {Ft::GrundZeit, "Grund Zeit", "die Bedenkzeit des Gegners ist abgelaufen"},
    {Ft::TitelInfo, "Info ueber", "Info über %1"},
    {Ft::Version, "Version", "Version : %1"},
    {Ft::EMail, "EMail", "EMail :"},
    {Ft::Homepage, "Homepage", "Homepage :"},
    {Ft::Telefon, "Telefon", "Telefon : %1"},
    {Ft::Programmsymbol, "Programmsymbol", "Programmsymbol"},
    {Ft::LinkEMail, "Link EMail", "Link: neue E-Mail an den Hersteller"},
    {Ft::LinkHomepage, "Link Homepage", "Link: Webseite des Herstellers"},
    {Ft::Lizenz, "Lizenz",
     "Freie Software unter der GNU General Public License, Version 3 oder neuer"},
    {Ft::Fehler, "Fehler", "Fehler"},
    {Ft::SpeicherFehler, "Speicherfehler",
     "Es ist ein Fehler beim Speichern der\r\rDatei aufgetreten !"},
    {Ft::LadeFehler, "Ladefehler", "Es ist ein Fehler beim Laden der\r\r      Datei aufgetreten !"},
    {Ft::FalscheDaten, "Falsche Daten",
     "Die gewählte Datei enthält keine\r\r      gültigen Spieldaten !"},
    {Ft::SprachdateiSchreiben, "Sprachdatei schreiben",
     "Die Sprachdatei %1 kann nicht geschrieben werden."},
    {Ft::DateiFehlt, "Datei fehlt", "Datei %1\r\rkonnte nicht gefunden werden."},
    {Ft::HilfedateiFehlt, "Hilfedatei fehlt",
     "Die Hilfedatei\r\r%1\r\rkonnte nicht gefunden werden."},
    {Ft::TitelHilfe, "Titel Hilfe", "Wu-Pe - Hilfe"},
    {Ft::DatenFehlen, "Dateien fehlen",
     "Im Arbeitsordner\r\r%1\r\rfehlen Dateien des Spiels:\r\r%2\r\rOhne sie fehlen Sprachwahl, "
     "Hilfe oder Töne. Bitte das Spiel in dem Ordner starten, der diese Dateien enthält."},
    {Ft::AnzeigeFehler, "Anzeige",
     "Eine der folgenden Systemanforderungen ist nicht erfüllt.\r\r- Bildschirmauflösung "
     "mindestens 800x600 Pixel\r- Farbtiefe mindestens 16bit (Hi-Color)\r\rBitte Einstellungen "
     "berichtigen und Programm neu starten."},
    {Ft::Spielbrett, "Spielbrett", "Spielbrett"},
    {Ft::FeldRot, "Feld roter Stein", ", roter Stein"},
    {Ft::FeldBlau, "Feld blauer Stein", ", blauer Stein"},
    {Ft::FeldLeer, "Feld leer", ", leer"},
    {Ft::FeldZiel, "Feld Zugziel", ", Zugziel"},
    {Ft::AmZugRot, "Am Zug rot", "Am Zug: %1 (rot)"},
    {Ft::AmZugBlau, "Am Zug blau", "Am Zug: %1 (blau)"},
    {Ft::RotZieht, "Rot zieht", "Rot zieht von %1 nach %2."},
    {Ft::BlauZieht, "Blau zieht", "Blau zieht von %1 nach %2."},
    {Ft::ComputerZieht, "Computer zieht", "Der Computer zieht von %1 nach %2."},
});

// Every text has its row, at the position of its name.
constexpr bool FensterzeilenGeordnet() {
    for (std::size_t i = 0; i < Fensterzeilen.size(); ++i)
        if (static_cast<std::size_t>(Fensterzeilen[i].Ziel) != i) return false;
    return true;
}
static_assert(FensterzeilenGeordnet());

using Fenstertexte = std::array<std::string, Fensterzeilen.size()>;

// The German texts.
Fenstertexte DeutscheFenstertexte();

// All texts for the current language from the language file, UTF-8; a
// missing section or key gives the German text.
Fenstertexte LiesFenstertexte(const std::string& pfad, const std::string& aktSprache);
Fenstertexte LiesFenstertexte(const IniDatei& datei, const std::string& aktSprache);

// The texts of a start with this language file, before the window applies
// a language: the file's current language when its language menu is
// offered, else German.
Fenstertexte StartFenstertexte(const std::string& pfad);
Fenstertexte StartFenstertexte(const IniDatei& datei);

// The texts shown now: German until a language is applied. Program-wide,
// like the current language itself; read and set on the window's thread.
const std::string& Wort(Ft t);
void SetzeFenstertexte(Fenstertexte texte);

// `muster` with "%1" .. "%9" replaced by the values in order.
std::string Fuelle(std::string_view muster, const std::vector<std::string>& werte);
