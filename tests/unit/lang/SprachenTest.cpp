// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Sprachen.h"
#include "TempOrdner.h"
#include "Testdaten.h"
#include "lang/IniDatei.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Pins down how the language menu gets its entries, texts and help file. One group of tests feeds
// masks and language names straight to the functions; a second writes small ini files into a
// temporary folder and checks the fallback to German, saving the choice and finding the help
// document. A third reads the sprache.ini in the assets folder and holds it against the tables
// Textzeilen, Zusatzzeilen and Sprachen. Several checks address texts by position, so they depend
// on the order of those tables.
struct MaskenFall {
    const char* Maske;
    bool MenueSichtbar;
    std::array<bool, 6> Eintraege;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print the
// parameter. The quotes keep the empty mask visible as "".
void PrintTo(const MaskenFall& f, std::ostream* os) {
    *os << '"' << f.Maske << '"';
}

class Sprachmaske : public ::testing::TestWithParam<MaskenFall> {};

TEST_P(Sprachmaske, ZeigtDieFreigegebenenSprachen) {
    const MaskenFall& f = GetParam();
    Sprachmenue m = SichtbareSprachen(f.Maske);
    EXPECT_EQ(m.Sichtbar, f.MenueSichtbar);
    // With the menu hidden the entries have no effect, so they are left unchecked; the {} in the
    // "000000" row is only a filler.
    if (f.MenueSichtbar) {
        EXPECT_EQ(m.Eintraege, f.Eintraege);
    }
}

constexpr bool J = true, N = false;

// Only a '0' hides an entry, and a position beyond the end of the mask counts as shown: "00000"
// leaves the sixth entry on, and "" leaves all six. The menu as a whole disappears only for
// exactly "000000"; with a seventh zero it stays although no entry is on. The "ä" row expects one
// entry for the letter, although it takes two bytes in UTF-8: counted by bytes, the second entry
// would be on as well.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Sprachmaske,
    ::testing::Values(MaskenFall{"000000", N, {}}, MaskenFall{"111111", J, {J, J, J, J, J, J}},
                      MaskenFall{"100000", J, {J, N, N, N, N, N}},
                      MaskenFall{"x0y0z0", J, {J, N, J, N, J, N}},
                      MaskenFall{"00000", J, {N, N, N, N, N, J}}, // one short of hiding all
                      MaskenFall{"0000000", J, {N, N, N, N, N, N}},
                      MaskenFall{"", J, {J, J, J, J, J, J}},
                      MaskenFall{"ä00000", J, {J, N, N, N, N, N}})); // one file character

TEST(Sprachen, SchluesselNurBeiExaktemNamen) {
    // The last four rows are near misses: other case, a trailing blank, the empty name and an
    // unknown one. Names are neither trimmed nor case-folded, and each miss ends at the German
    // key.
    const std::pair<const char*, const char*> faelle[] = {
        {"Deutsch", "DCaption"},     {"Englisch", "ECaption"},  {"Franzoesisch", "FCaption"},
        {"Italienisch", "ICaption"}, {"Spanisch", "SCaption"},  {"Portugiesisch", "PCaption"},
        {"englisch", "DCaption"},    {"Englisch ", "DCaption"}, {"", "DCaption"},
        {"Klingonisch", "DCaption"}};
    for (auto [name, schluessel] : faelle) EXPECT_EQ(SchluesselFuer(name), schluessel) << name;
}

// The tick goes to the language whose texts are shown: a name in another
// case is no language, and the texts stay German.
TEST(Sprachen, GezeigteSpracheNurBeiExaktemNamen) {
    // The number is the position in Sprachen. 0 stands both for German and for any name that is
    // not found.
    const std::pair<const char*, std::size_t> faelle[] = {
        {"Deutsch", 0},     {"Portugiesisch", 5}, {"Englisch", 1},
        {"englisch", 0},    {"PORTUGIESISCH", 0}, {"", 0},
        {"Klingonisch", 0},
    };
    for (auto [name, sprache] : faelle) {
        EXPECT_EQ(GezeigteSprache(name), sprache) << name;
        // Ties the two lookups together: the ticked language and the key its texts are read with
        // must come from the same row, or the menu would tick one language while showing another.
        EXPECT_EQ(SchluesselFuer(name), Sprachen[GezeigteSprache(name)].Schluessel) << name;
    }
}

TEST(Sprachen, OhneDateiDeutschUndKeinMenue) {
    TempOrdner ordner;
    // Datei only builds the path and writes nothing, so the read meets a missing file. The default
    // mask "000000" is what then hides the menu.
    SprachEinstellung e = LiesSprachEinstellung(ordner.Datei("sprache.ini"));
    EXPECT_EQ(e.Vorhanden, "000000");
    EXPECT_EQ(e.Aktuell, "Deutsch");
    EXPECT_FALSE(SichtbareSprachen(e.Vorhanden).Sichtbar);
}

// Englisch with two keys missing and one empty: the rest falls back to
// German, and the empty text stays empty.
const std::string Englisch = "[Hilfedatei]\r\nECaption=EWupe.hlp\r\n"
                             "[Spieler Nr]\r\nECaption=Player No.\r\n"
                             "[Spiel beenden]\r\nECaption=Quit game\r\n"
                             "[Zurueck]\r\nECaption=Back to game\r\n"
                             "[Uebernehmen]\r\nECaption=\r\n"
                             "[Turnier laden]\r\nDCaption=Turnier &laden\r\n"
                             "[Hilfe]\r\necaption=&Help\r\n";

TEST(Sprachtexte, EnglischMitDeutscherVorgabe) {
    TempOrdner ordner;
    std::string pfad = ordner.Schreibe("sprache.ini", Englisch);
    // The last argument chooses the role of the end button: with true it quits the game, with
    // false (further down) entry 17 carries the back-to-game text.
    auto texte = LiesSprachtexte(pfad, "Englisch", true);
    // Must be an ASSERT, since the loop below indexes Textzeilen with positions from texte. That
    // loop also fixes the order, which the checks on entries 9, 17 and 18 rely on.
    ASSERT_EQ(texte.size(), Textzeilen.size());
    for (std::size_t i = 0; i < texte.size(); ++i) EXPECT_EQ(texte[i].first, Textzeilen[i].Ziel);

    // Looks a text up by its target, independent of position. The marker keeps an absent entry
    // apart from one that is present but empty, as OKButton must be. Writing out std::string gives
    // both returns the same type, which the lambda needs.
    auto text = [&](Ziel z) {
        for (auto& [ziel, t] : texte)
            if (ziel == z) return t;
        return std::string("<fehlt>");
    };
    EXPECT_EQ(text(Ziel::Hilfedatei), "EWupe.hlp");
    // One section serves both player labels; the number is appended after reading, so "Player No."
    // becomes "Player No.: 1" and "Player No.: 2".
    EXPECT_EQ(text(Ziel::LSpieler1), "Player No.: 1");
    EXPECT_EQ(text(Ziel::LSpieler2), "Player No.: 2");
    EXPECT_EQ(text(Ziel::AbbruchButton), "Quit game");
    EXPECT_EQ(text(Ziel::TextZurueck), "Back to game");
    EXPECT_EQ(text(Ziel::OKButton), "");
    // This section holds only a DCaption, so the English lookup falls back to German.
    EXPECT_EQ(text(Ziel::MenuLoadGame), "Turnier &laden");
    // The file spells this key "ecaption": unlike language names, keys match in any case.
    EXPECT_EQ(text(Ziel::MenuHilfe), "&Help");
    // Neither this section nor the one for the rules is in the file, so both texts come from the
    // built-in defaults.
    EXPECT_EQ(text(Ziel::LSekunden), "auf                 Sekunden begrenzen");
    EXPECT_EQ(text(Ziel::RegelnCaption), "Erlaubte Züge");

    auto spaeter = LiesSprachtexte(pfad, "Englisch", false);
    EXPECT_EQ(spaeter[17].second, "Back to game") << "the end button in its back-to-game role";
}

TEST(Sprachtexte, UnbekannteSpracheNimmtDeutscheTexte) {
    TempOrdner ordner;
    std::string pfad =
        ordner.Schreibe("sprache.ini", "[Spieler Nr]\r\nDCaption=Spieler Nr.\r\nECaption=X\r\n");
    // The file does hold an ECaption, "X". It must not show up, because "englisch" in lower case
    // is not a known name and the German key is used.
    auto texte = LiesSprachtexte(pfad, "englisch", true);
    EXPECT_EQ(texte[9].second, "Spieler Nr.: 1");
    EXPECT_EQ(texte[17].second, "Spiel beenden");
    EXPECT_EQ(texte[18].second, "Zurück zum Spiel");
}

TEST(Sprachwahl, MachtDateiBeschreibbarUndLiestZurueck) {
    TempOrdner ordner;
    std::string pfad =
        ordner.Schreibe("sprache.ini", "[Sprache]\r\nVorhanden=111111\r\nAktuell=Deutsch\r\n");
    // Leaves the file with read permission alone, so the save below succeeds only if it makes the
    // file writable first.
    std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
    std::string akt = "Deutsch";
    // akt is updated by the call: it takes the new name once the save has worked and keeps the old
    // one when it fails, as the second half checks.
    ASSERT_TRUE(SpeichereSprachwahl(pfad, "Italienisch", akt));
    EXPECT_EQ(akt, "Italienisch");
    // Compared byte for byte, so the other lines and the CRLF endings must survive the change of
    // the one value.
    EXPECT_EQ(LiesBytes(pfad), "[Sprache]\r\nVorhanden=111111\r\nAktuell=Italienisch\r\n");

    std::string woanders = "Deutsch";
    // The folder "fehlt" does not exist, so the file cannot be created there.
    EXPECT_FALSE(SpeichereSprachwahl(ordner.Datei("fehlt/sprache.ini"), "Spanisch", woanders));
    EXPECT_EQ(woanders, "Deutsch");
}

TEST(Hilfedokument, NameOhneRuecksichtAufGrossschreibung) {
    TempOrdner ordner;
    ordner.Schreibe("dwupe.html", "<p>D</p>");
    ordner.Schreibe("EWupe.HTML", "<p>E</p>");
    ordner.Schreibe("fwupe.htm", "<p>F</p>");
    // A directory with a fitting name must not be taken for a document; the IWupe row expects "".
    std::filesystem::create_directory(ordner.Datei("iwupe.html"));
    // The extension given is replaced by .html, and folder parts are dropped with either kind of
    // slash: "..\..\DWupe.hlp" is searched as dwupe.html in the given folder. The result carries
    // the spelling found on disk, as in EWupe.HTML. A .htm file does not count.
    const std::pair<const char*, std::string> faelle[] = {
        {"DWupe.hlp", ordner.Datei("dwupe.html")},
        {"dwupe.hlp", ordner.Datei("dwupe.html")},
        {"DWUPE", ordner.Datei("dwupe.html")},
        {"EWupe.hlp", ordner.Datei("EWupe.HTML")},
        {"..\\..\\DWupe.hlp", ordner.Datei("dwupe.html")}, // never outside the folder
        {"../dwupe.hlp", ordner.Datei("dwupe.html")},
        {"FWupe.hlp", ""},
        {"IWupe.hlp", ""},
        {"PWupe.hlp", ""},
        {"", ""},
        {"..", ""}};
    for (auto& [hilfedatei, erwartet] : faelle)
        EXPECT_EQ(FindeHilfedokument(hilfedatei, ordner.Pfad()), erwartet) << hilfedatei;
    // A folder that does not exist gives an empty result, not an exception.
    EXPECT_EQ(FindeHilfedokument("DWupe.hlp", ordner.Datei("fehlt")), "");
}

// The language file we ship: every text in every language, German equal to
// the built-in texts, and the layouts the dialogs rely on.
class AusgelieferteSprachdatei : public ::testing::Test {
  protected:
    std::string pfad = Testdaten("../assets/sprache.ini").string();

    std::string Text(std::string_view sektion, const Sprache& s) {
        return LiesIniWert(pfad, sektion, s.Schluessel, "<fehlt>");
    }
};

TEST_F(AusgelieferteSprachdatei, VollstaendigUndDeutschWieEingebaut) {
    SprachEinstellung e = LiesSprachEinstellung(pfad);
    EXPECT_EQ(e.Vorhanden, "111111");
    EXPECT_EQ(e.Aktuell, "Deutsch");
    // German has to equal the built-in default, so that the program reads the same with and
    // without the file. Each language must also have a text of its own, since the fallback would
    // otherwise hide a gap behind German.
    auto pruefe = [&](std::string_view sektion, std::string_view vorgabe) {
        EXPECT_EQ(Text(sektion, Sprachen[0]), vorgabe) << sektion;
        for (const Sprache& s : Sprachen) {
            std::string t = Text(sektion, s);
            EXPECT_NE(t, "<fehlt>") << sektion << " " << s.Name;
            EXPECT_FALSE(t.empty()) << sektion << " " << s.Name;
        }
    };
    for (const Textzeile& z : Textzeilen) pruefe(z.Sektion, z.Vorgabe);
    for (const Zusatzzeile& z : Zusatzzeilen) pruefe(z.Sektion, z.Vorgabe);
}

TEST_F(AusgelieferteSprachdatei, HilfedateiJeSprache) {
    // Same order as Sprachen; a language added there needs its name here too.
    const char* namen[] = {"DWupe.hlp", "EWupe.hlp", "FWupe.hlp",
                           "IWupe.hlp", "SWupe.hlp", "PWupe.hlp"};
    for (std::size_t i = 0; i < Sprachen.size(); ++i)
        EXPECT_EQ(Text("Hilfedatei", Sprachen[i]), namen[i]);
}

// The German seconds label is the built-in one; every language leaves a run
// of blanks for the number box (its pixel fit is measured with the dialog).
TEST_F(AusgelieferteSprachdatei, SekundenLuecke) {
    EXPECT_EQ(Text("Zeit", Sprachen[0]), "auf" + std::string(17, ' ') + "Sekunden begrenzen");
    for (const Sprache& s : Sprachen) {
        std::string t = Text("Zeit", s);
        // Two blanks in a row mark the gap, so single blanks between words do not count. In German
        // it begins at 3, right after "auf", and the text goes on at 20. The checks below require
        // words on both sides of the gap.
        std::size_t luecke = t.find("  ");
        ASSERT_NE(luecke, std::string::npos) << s.Name << ": " << t;
        EXPECT_GT(luecke, 0u) << s.Name << ": " << t;
        EXPECT_NE(t.find_first_not_of(' ', luecke), std::string::npos) << s.Name << ": " << t;
    }
}

// Returns the letter after the first '&' in lower case, or 0 if there is no '&' or nothing follows
// it: "Turnier &laden" gives 'l', "&Help" gives 'h'. Only A to Z are folded.
char Kuerzel(const std::string& text) {
    std::size_t und = text.find('&');
    if (und == std::string::npos || und + 1 >= text.size()) return 0;
    char c = text[und + 1];
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

// Accelerators must be unique within the menu bar (beside the fixed
// "&Optionen" and "&Info") and within the game menu.
TEST_F(AusgelieferteSprachdatei, MenuekuerzelEindeutig) {
    for (const Sprache& s : Sprachen) {
        // Seeded with the letters of the two fixed menus, in lower case because Kuerzel returns
        // them so. An insert whose second is false means the letter is already taken.
        std::set<char> leiste = {'o', 'i'};
        for (const char* sektion : {"Spiel", "Hilfe"}) {
            char k = Kuerzel(Text(sektion, s));
            EXPECT_NE(k, 0) << s.Name << " " << sektion;
            EXPECT_TRUE(leiste.insert(k).second) << s.Name << " " << sektion;
        }
        // A set of its own: a letter used in the menu bar may appear again inside the game menu.
        std::set<char> spiel;
        for (const char* sektion : {"Neues Turnier", "Turnier laden", "Turnier speichern",
                                    "Beenden", "Zug zuruecknehmen", "Tipp"}) {
            char k = Kuerzel(Text(sektion, s));
            EXPECT_NE(k, 0) << s.Name << " " << sektion;
            EXPECT_TRUE(spiel.insert(k).second) << s.Name << " " << sektion;
        }
    }
}

} // namespace

namespace {

std::vector<std::string> Zusatztexte(const std::string& pfad, const std::string& sprache) {
    std::vector<std::string> texte;
    const auto gelesen = LiesZusatztexte(pfad, sprache);
    // The count is not checked here; comparing the result with a full list of nine does that. The
    // targets must come in the order of Zusatzzeilen.
    for (std::size_t i = 0; i < gelesen.size(); ++i) {
        EXPECT_EQ(gelesen[i].first, Zusatzzeilen[i].Ziel);
        texte.push_back(gelesen[i].second);
    }
    return texte;
}

// In the order of Zusatzzeilen; the tests below pick out entries 1, 2 and 6 by position.
const std::vector<std::string> DeutscheZusatztexte = {
    "Zug &zurücknehmen", "&Tipp",   "Spielstärke", "Normal",    "Stark",
    "Anfänger",          "Meister", "Tipp: von",   "Tipp: nach"};

} // namespace

// Read through the language table: the file is Windows-1252, the texts UTF-8.
TEST_F(AusgelieferteSprachdatei, ZusatztexteAufEnglischUndPortugiesisch) {
    EXPECT_EQ(Zusatztexte(pfad, "Deutsch"), DeutscheZusatztexte);
    EXPECT_EQ(Zusatztexte(pfad, "Englisch"),
              (std::vector<std::string>{"&Undo move", "&Hint", "Playing strength", "Normal",
                                        "Strong", "Beginner", "Master", "Hint: from", "Hint: to"}));
    // Accented letters show the conversion: "í" is one byte in Windows-1252 and two in UTF-8, so
    // bytes passed through unchanged would not match.
    EXPECT_EQ(Zusatztexte(pfad, "Portugiesisch")[2], "Nível de jogo");
    EXPECT_EQ(Zusatztexte(pfad, "Franzoesisch")[6], "Maître");
}

// A language file from before these texts, one with only some of them, and
// a language that is none of the six: whatever is missing is German.
TEST(Zusatztexte, AeltereDateiGibtDeutsch) {
    TempOrdner ordner;
    // Aktuell and the one ECaption present do not matter here: the language is passed as an
    // argument, and the section Spiel is not among the extra texts.
    const std::string alt = ordner.Schreibe(
        "alt.ini", "[Sprache]\r\nAktuell=Englisch\r\n[Spiel]\r\nECaption=&Game\r\n");
    EXPECT_EQ(Zusatztexte(alt, "Englisch"), DeutscheZusatztexte);
    const std::string teils =
        ordner.Schreibe("teils.ini", "[Tipp]\r\nECaption=&Hint\r\nFCaption=&Indice\r\n");
    // A copy of the German list with a single entry replaced, since the fallback works per text
    // and not per file.
    auto englisch = DeutscheZusatztexte;
    englisch[1] = "&Hint";
    EXPECT_EQ(Zusatztexte(teils, "Englisch"), englisch);
    EXPECT_EQ(Zusatztexte(teils, "Klingonisch"), DeutscheZusatztexte);
    EXPECT_EQ(Zusatztexte(ordner.Datei("fehlt.ini"), "Franzoesisch"), DeutscheZusatztexte);
}
