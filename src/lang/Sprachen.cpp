// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Sprachen.h"

#include "game/Codepage.h"
#include "lang/IniDatei.h"

// Turns the language file into what the user interface shows: the stored choice, the visible menu
// items and the texts. A language name becomes an index into Sprachen, the index gives a key, and
// that key is looked up in the section of each table row. The overloads that take a path load the
// file anew on each call and pass it on, so a caller holding one IniDatei can serve several
// look-ups from a single read.
SprachEinstellung LiesSprachEinstellung(const std::string& pfad) {
    return LiesSprachEinstellung(IniDatei::Lade(pfad));
}

SprachEinstellung LiesSprachEinstellung(const IniDatei& datei) {
    // An oversized file holds no lines, so both look-ups give their defaults as for a missing one;
    // only ZuGross tells the two apart.
    return {datei.Wert(SprachSektion, SchluesselVorhanden, "000000"),
            datei.Wert(SprachSektion, SchluesselAktuell, "Deutsch"),
            datei.Stand() == IniDatei::Zustand::ZuGross};
}

std::string MeldungSprachdateiZuGross(const std::string& pfad) {
    return "Die Sprachdatei " + pfad + " ist zu groß (mehr als " +
           std::to_string(MaxIniGroesse / 1024) +
           " KB) und wird nicht gelesen.\r\rDas Spiel zeigt seine deutschen Texte.";
}

Sprachmenue SichtbareSprachen(std::string_view maske) {
    // Seven zeros are not the exact match, so they leave the submenu visible with its six items
    // hidden.
    Sprachmenue m{maske != "000000", {true, true, true, true, true, true}};
    // One character per language, counted as the file's 8-bit characters.
    std::string zeichen = Utf8ZuCp1252(maske);
    // "10" shows item 0, hides item 1 and leaves items 2 to 5 at their initial true; characters
    // after the sixth are ignored.
    for (std::size_t i = 0; i < m.Eintraege.size() && i < zeichen.size(); ++i)
        m.Eintraege[i] = zeichen[i] != '0';
    return m;
}

std::size_t GezeigteSprache(std::string_view aktSprache) {
    for (std::size_t i = 0; i < Sprachen.size(); ++i)
        if (Sprachen[i].Name == aktSprache) return i;
    // Index 0 is German, so the result can index Sprachen unchecked, whatever the name.
    return 0;
}

std::string_view SchluesselFuer(std::string_view aktSprache) {
    return Sprachen[GezeigteSprache(aktSprache)].Schluessel;
}

std::vector<std::pair<Ziel, std::string>>
LiesSprachtexte(const std::string& pfad, const std::string& aktSprache, bool endeKnopfBeendet) {
    return LiesSprachtexte(IniDatei::Lade(pfad), aktSprache, endeKnopfBeendet);
}

std::vector<std::pair<Ziel, std::string>>
LiesSprachtexte(const IniDatei& datei, const std::string& aktSprache, bool endeKnopfBeendet) {
    std::string_view schluessel = SchluesselFuer(aktSprache);
    std::vector<std::pair<Ziel, std::string>> texte;
    texte.reserve(Textzeilen.size());
    for (const Textzeile& z : Textzeilen) {
        // Only a row with a second section can switch, and its default switches along with the
        // section.
        bool zurueck = !z.SektionZurueck.empty() && !endeKnopfBeendet;
        std::string text = datei.Wert(zurueck ? z.SektionZurueck : z.Sektion, schluessel,
                                      zurueck ? z.VorgabeZurueck : z.Vorgabe);
        // Added after the look-up, so the default gets it too: "Spieler Nr." becomes "Spieler Nr.:
        // 1".
        if (z.Ziel == Ziel::LSpieler1) text += ": 1";
        if (z.Ziel == Ziel::LSpieler2) text += ": 2";
        texte.emplace_back(z.Ziel, std::move(text));
    }
    return texte;
}

std::vector<std::pair<Zusatzziel, std::string>> LiesZusatztexte(const std::string& pfad,
                                                                const std::string& aktSprache) {
    return LiesZusatztexte(IniDatei::Lade(pfad), aktSprache);
}

std::vector<std::pair<Zusatzziel, std::string>> LiesZusatztexte(const IniDatei& datei,
                                                                const std::string& aktSprache) {
    const std::string_view schluessel = SchluesselFuer(aktSprache);
    std::vector<std::pair<Zusatzziel, std::string>> texte;
    for (const Zusatzzeile& z : Zusatzzeilen)
        texte.emplace_back(z.Ziel, datei.Wert(z.Sektion, schluessel, z.Vorgabe));
    return texte;
}

bool SpeichereSprachwahl(const std::string& pfad, std::string_view name, std::string& aktSprache) {
    // A file that has vanished cannot be made writable; writing creates it anew.
    MacheBeschreibbar(pfad);
    // Must follow the permission change, since a file without any write bit is refused here.
    if (!SchreibeIniWert(pfad, SprachSektion, SchluesselAktuell, name)) return false;
    // Read back instead of copied from name, so aktSprache holds what a later load will give.
    aktSprache = LiesIniWert(pfad, SprachSektion, SchluesselAktuell, "Deutsch");
    return true;
}
