// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/IniDatei.h"
#include "TempOrdner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Windows-1252 bytes, CR LF, with the irregularities a hand-edited file has.
const std::string Beispiel = "; Sprachdatei\r\n"
                             "[Sprache]\r\n"
                             "Vorhanden = 111111\r\n"
                             "  Aktuell=Englisch  \r\n"
                             "[sprache]\r\n"
                             "Aktuell=Franzoesisch\r\n"
                             "Nur2=zweite Sektion\r\n"
                             "[Texte]\r\n"
                             "Leer=\r\n"
                             "Blank=   \r\n"
                             "Doppelt=erst\r\n"
                             "DOPPELT=zweit\r\n"
                             "Zitat=\"  mit Blanks  \"\r\n"
                             "Halb=\"offen\r\n"
                             "Umlaut=Zur\xFC"
                             "ck zum Spiel\r\n"
                             "Formel=a=b\r\n"
                             "OhneGleich\r\n"
                             "  [ Mit Blanks ]  \r\n"
                             "\tSchl\xFC"
                             "ssel mit Blank = Wert mit Blank \r\n";

// One lookup in the sample text. Erwartet holds "<vorgabe>" where the key must not be found,
// because that is the default the test passes in.
struct LeseFall {
    const char* Sektion;
    const char* Schluessel;
    const char* Erwartet;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of LeseFall. Without it a failing case would be shown as raw bytes instead of section and key.
void PrintTo(const LeseFall& f, std::ostream* os) {
    *os << f.Sektion << "/" << f.Schluessel;
}

// Only the TEST_P cases run on this fixture. The plain TEST entries under the same suite name
// derive from ::testing::Test and get no parameter; the instantiated cases are registered with the
// prefix Faelle, which keeps the two groups apart.
class IniLesen : public ::testing::TestWithParam<LeseFall> {};

TEST_P(IniLesen, WieDieWindowsFunktionen) {
    TempOrdner ordner;
    std::string pfad = ordner.Schreibe("sprache.ini", Beispiel);
    const LeseFall& f = GetParam();
    // The default is a text that does not occur in the sample, so a key found with an empty value
    // ("") can be told from a key that was not found.
    EXPECT_EQ(LiesIniWert(pfad, f.Sektion, f.Schluessel, "<vorgabe>"), f.Erwartet);
}

// The last case combines several rules: "  mit blanks " has to match the line "  [ Mit Blanks ]
// ", so blanks inside and outside the brackets do not count, and the upper-case Ü given in UTF-8
// has to match the single byte FC in the file. "Halb" keeps its quote because only a pair is taken
// off.
INSTANTIATE_TEST_SUITE_P(
    Faelle, IniLesen,
    ::testing::Values(LeseFall{"Sprache", "Vorhanden", "111111"},
                      LeseFall{"SPRACHE", "aktuell", "Englisch"},      // case, blanks
                      LeseFall{"Sprache", "Nur2", "<vorgabe>"},        // second section ignored
                      LeseFall{"Texte", "Leer", ""},                   // empty is not missing
                      LeseFall{"Texte", "Blank", ""},                  //
                      LeseFall{"Texte", "doppelt", "erst"},            // first key wins
                      LeseFall{"Texte", "Zitat", "  mit Blanks  "},    // quotes taken off
                      LeseFall{"Texte", "Halb", "\"offen"},            //
                      LeseFall{"Texte", "Umlaut", "Zurück zum Spiel"}, // 8-bit to UTF-8
                      LeseFall{"Texte", "Formel", "a=b"},              //
                      LeseFall{"Texte", "OhneGleich", "<vorgabe>"},    //
                      LeseFall{"Texte", "Fehlt", "<vorgabe>"},         //
                      LeseFall{"Sprache", "Leer", "<vorgabe>"},        // key of another section
                      LeseFall{"Fehlt", "Aktuell", "<vorgabe>"},       //
                      LeseFall{"  mit blanks ", "SCHLÜSSEL MIT BLANK", "Wert mit Blank"}));

TEST(IniLesen, FehlendeDateiOderOrdnerGibtVorgabe) {
    TempOrdner ordner;
    EXPECT_EQ(LiesIniWert(ordner.Datei("fehlt.ini"), "Sprache", "Aktuell", "Deutsch"), "Deutsch");
    // The folder itself is a path that exists but cannot be read as a file; it has to give the
    // default just like a missing one.
    EXPECT_EQ(LiesIniWert(ordner.Pfad(), "Sprache", "Aktuell", "Deutsch"), "Deutsch");
}

TEST(IniLesen, WertEndetNach2047Zeichen) {
    TempOrdner ordner;
    // Umlauts are one character in the file but two bytes in UTF-8.
    std::string lang = std::string(2046, 'x') + "\xE4\xF6\xFC";
    std::string pfad = ordner.Schreibe("lang.ini", "[S]\r\nK=" + lang + "\r\n");
    // The file holds 2046 + 3 = 2049 characters, of which 2047 remain: the x's and the first
    // umlaut. In UTF-8 that is 2048 bytes, so a limit counted in converted bytes would split or
    // drop the "ä".
    EXPECT_EQ(LiesIniWert(pfad, "S", "K", ""), std::string(2046, 'x') + "ä");
}

// The same texts in the three encodings a language file may come in.
struct Kodierungsfall {
    // Becomes the last part of the test's name, so only letters, digits and underscores are
    // allowed, and no two cases may share one.
    const char* Name;
    std::string Bytes;
};

void PrintTo(const Kodierungsfall& f, std::ostream* os) {
    *os << f.Name;
}

class IniKodierung : public ::testing::TestWithParam<Kodierungsfall> {};

TEST_P(IniKodierung, LiestUtf8UndSchreibtInDerKodierungDerDatei) {
    TempOrdner ordner;
    std::string pfad = ordner.Schreibe("sprache.ini", GetParam().Bytes);
    EXPECT_EQ(LiesIniWert(pfad, "Zurueck", "FCaption", ""), "Retour au jeu");
    EXPECT_EQ(LiesIniWert(pfad, "Uebernehmen", "DCaption", ""), "Übernehmen");
    // The apostrophe and the œ are bytes 92 and 9C in Windows-1252, a range where Latin-1 has only
    // control characters. A plain Latin-1 conversion would pass the line above and fail here.
    EXPECT_EQ(LiesIniWert(pfad, "Uebernehmen", "FCaption", ""), "Appliquer à l’œuvre");

    // None of the inputs has a section "Sprache", so the write can only add text behind the old
    // content. That is why comparing the first Bytes.size() bytes is enough to show the old lines
    // unchanged.
    ASSERT_TRUE(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Français"));
    std::string nachher = LiesBytes(pfad);
    std::string rest = nachher.substr(0, GetParam().Bytes.size());
    EXPECT_EQ(rest, GetParam().Bytes) << "the old lines stay byte for byte";
    EXPECT_EQ(LiesIniWert(pfad, "Sprache", "Aktuell", ""), "Français");
    // An old text is read again because the encoding is judged for the whole file: a ç written as
    // the single byte E7 into a UTF-8 file would make it invalid UTF-8 and garble this entry too.
    EXPECT_EQ(LiesIniWert(pfad, "Uebernehmen", "DCaption", ""), "Übernehmen");
}

// Shared by two cases, so that they differ in nothing but the byte-order mark.
const std::string Utf8Text = "[Uebernehmen]\r\nDCaption=Übernehmen\r\nFCaption=Appliquer à "
                             "l’œuvre\r\n[Zurueck]\r\nFCaption=Retour au jeu\r\n";

// The first literal breaks off after \xDC because a hex escape takes in all hex digits that
// follow, and the "be" of "bernehmen" would be read as part of it. The same holds for the other
// split literals in these tests.
INSTANTIATE_TEST_SUITE_P(Faelle, IniKodierung,
                         ::testing::Values(Kodierungsfall{"Windows1252",
                                                          "[Uebernehmen]\r\nDCaption=\xDC"
                                                          "bernehmen\r\nFCaption=Appliquer \xE0 "
                                                          "l\x92\x9Cuvre\r\n[Zurueck]\r\nFCaption="
                                                          "Retour au jeu\r\n"},
                                           Kodierungsfall{"Utf8", Utf8Text},
                                           Kodierungsfall{"Utf8MitBom", "\xEF\xBB\xBF" + Utf8Text}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A byte-order mark in front of Windows-1252 text: the text decides, and
// writing keeps both the mark and the 8-bit text.
TEST(IniKodierung, BomVorWindowsText) {
    TempOrdner ordner;
    std::string pfad = ordner.Schreibe("bom.ini", "\xEF\xBB\xBF[S]\r\nK=Zur\xFC"
                                                  "ck\r\n");
    // FC cannot occur in valid UTF-8, so this one byte outweighs the mark at the start.
    EXPECT_EQ(LiesIniWert(pfad, "S", "K", ""), "Zurück");
    ASSERT_TRUE(SchreibeIniWert(pfad, "S", "L", "Français"));
    EXPECT_EQ(LiesBytes(pfad), "\xEF\xBB\xBF[S]\r\nK=Zur\xFC"
                               "ck\r\nL=Fran\xE7"
                               "ais\r\n");
}

// Replacing the only bytes that are no UTF-8 would make the whole file read
// as UTF-8, and every other text with it: such a write is refused.
TEST(IniKodierung, SchreibenWechseltNieDieKodierung) {
    TempOrdner ordner;
    const std::string inhalt = "[Sprache]\r\nAktuell=Fran\xE7"
                               "ais\r\n[Zurueck]\r\nECaption=Zur\xC3\xBC"
                               "ck\r\n";
    std::string pfad = ordner.Schreibe("sprache.ini", inhalt);
    // E7 followed by "a" is not valid UTF-8, so the file counts as Windows-1252 and the bytes C3
    // BC are two characters, Ã and ¼. With the E7 gone, the same bytes would read as ü.
    EXPECT_EQ(LiesIniWert(pfad, "Zurueck", "ECaption", ""), "ZurÃ¼ck");
    EXPECT_FALSE(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Deutsch"));
    EXPECT_EQ(LiesBytes(pfad), inhalt);
    // The same entry may be written when the new value brings its own E7: the file stays invalid
    // as UTF-8, and the other texts keep their reading.
    EXPECT_TRUE(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Français"));
}

TEST(IniKodierung, GeschriebenerUmlautFolgtDerDatei) {
    TempOrdner ordner;
    std::string ansi = ordner.Schreibe("ansi.ini", "[S]\r\nK=\xFC\r\n");
    std::string utf8 = ordner.Schreibe("utf8.ini", "[S]\r\nK=ü\r\n");
    // This replaces the file's only 8-bit byte, yet it is allowed, since the new value contains FC
    // again. The same argument becomes one byte here and two, C3 BC, in the other file.
    ASSERT_TRUE(SchreibeIniWert(ansi, "S", "K", "Zurück"));
    ASSERT_TRUE(SchreibeIniWert(utf8, "S", "K", "Zurück"));
    EXPECT_EQ(LiesBytes(ansi), "[S]\r\nK=Zur\xFC"
                               "ck\r\n");
    EXPECT_EQ(LiesBytes(utf8), "[S]\r\nK=Zurück\r\n");
}

// Writing changes or adds exactly one entry and keeps every other line.
struct SchreibFall {
    const char* Name;
    std::string Vorher;
    const char* Sektion;
    const char* Schluessel;
    const char* Wert;
    // The whole file after the write, so a changed line ending or a lost comment fails the case as
    // well.
    std::string Nachher;
};

void PrintTo(const SchreibFall& f, std::ostream* os) {
    *os << f.Name;
}

class IniSchreiben : public ::testing::TestWithParam<SchreibFall> {};

TEST_P(IniSchreiben, AendertNurDenEintrag) {
    TempOrdner ordner;
    const SchreibFall& f = GetParam();
    std::string pfad = ordner.Schreibe("sprache.ini", f.Vorher);
    ASSERT_TRUE(SchreibeIniWert(pfad, f.Sektion, f.Schluessel, f.Wert));
    EXPECT_EQ(LiesBytes(pfad), f.Nachher);
}

// In the first case "  aktuell = Deutsch" becomes "  aktuell =Englisch": indentation, key spelling
// and all up to the equals sign stay, and only the first matching section is touched. A new key
// goes behind the section's last non-blank line, before the blank ones. Added lines take the
// file's own line ending, and CR LF in an empty file. A value is cut at its first line break, so
// "[Boese]" cannot become a section.
INSTANTIATE_TEST_SUITE_P(
    Faelle, IniSchreiben,
    ::testing::Values(
        SchreibFall{"VorhandenerSchluessel",
                    "; Kommentar\r\n[Fremd]\r\nx = 1\r\n\r\n[Sprache]\r\nVorhanden=111111\r\n  "
                    "aktuell = Deutsch\r\n[sprache]\r\nAktuell=Alt\r\n",
                    "SPRACHE", "Aktuell", "Englisch",
                    "; Kommentar\r\n[Fremd]\r\nx = 1\r\n\r\n[Sprache]\r\nVorhanden=111111\r\n  "
                    "aktuell =Englisch\r\n[sprache]\r\nAktuell=Alt\r\n"},
        SchreibFall{"NeuerSchluesselAmEndeDerSektion",
                    "[Sprache]\r\nVorhanden=111111\r\n; Ende\r\n\r\n[Hilfe]\r\nDCaption=x\r\n",
                    "Sprache", "Aktuell", "Englisch",
                    "[Sprache]\r\nVorhanden=111111\r\n; Ende\r\nAktuell=Englisch\r\n\r\n[Hilfe]"
                    "\r\nDCaption=x\r\n"},
        SchreibFall{"NeueSektionAmDateiende", "[Hilfe]\nDCaption=x", "Sprache", "Aktuell",
                    "Englisch", "[Hilfe]\nDCaption=x\n\n[Sprache]\nAktuell=Englisch\n"},
        SchreibFall{"LetzteZeileOhneZeilenende", "[Sprache]\nVorhanden=111111", "Sprache",
                    "Aktuell", "Deutsch", "[Sprache]\nVorhanden=111111\nAktuell=Deutsch\n"},
        SchreibFall{"LeereDatei", "", "Sprache", "Aktuell", "Deutsch",
                    "[Sprache]\r\nAktuell=Deutsch\r\n"},
        SchreibFall{"ZeilenumbruchImWert", "[S]\r\nK=alt\r\nL=1\r\n", "S", "K",
                    "neu\r\n[Boese]\r\nX=1", "[S]\r\nK=neu\r\nL=1\r\n"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IniSchreiben, LegtFehlendeDateiAn) {
    TempOrdner ordner;
    std::string pfad = ordner.Datei("neu.ini");
    ASSERT_TRUE(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Spanisch"));
    EXPECT_EQ(LiesBytes(pfad), "[Sprache]\r\nAktuell=Spanisch\r\n");
}

TEST(IniSchreiben, UnschreibbarerOrtGibtFalse) {
    TempOrdner ordner;
    EXPECT_FALSE(SchreibeIniWert(ordner.Datei("fehlt/sprache.ini"), "S", "K", "W"));
    EXPECT_FALSE(SchreibeIniWert(ordner.Pfad(), "S", "K", "W"));
}

TEST(IniSchreiben, SchreibgeschuetzteDateiBleibtBisSieBeschreibbarWird) {
    TempOrdner ordner;
    const std::string inhalt = "[Sprache]\r\nAktuell=Deutsch\r\n";
    std::string pfad = ordner.Schreibe("sprache.ini", inhalt);
    // Mode 0444. Replacing a file by renaming needs write permission only for the folder, so the
    // refusal expected next has to come from the file's own mode.
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_FALSE(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Englisch"));
    EXPECT_EQ(LiesBytes(pfad), inhalt);

    ASSERT_TRUE(MacheBeschreibbar(pfad));
    struct stat st;
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    // The mask removes the file type bits from st_mode. Going from 0444 to 0644 means that only
    // the owner gains write permission.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    ASSERT_TRUE(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Englisch"));
    EXPECT_EQ(LiesIniWert(pfad, "Sprache", "Aktuell", ""), "Englisch");
    // Looked up anew, because a rewrite may put a different file with its own mode under the same
    // name.
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << "rewriting keeps the permissions";
}

// A file beyond any sane size is not read at all: defaults, as for a
// missing file, and it is not rewritten either.
TEST(IniLesen, ZuGrosseDateiGiltAlsKaputt) {
    TempOrdner ordner;
    std::string inhalt = "[Sprache]\r\nAktuell=Englisch\r\n;";
    // Fills up to one byte above the limit. The padding continues the line begun with ";", so it
    // is a comment and the entry before it stays valid; size alone decides the result.
    inhalt += std::string(MaxIniGroesse + 1 - inhalt.size(), 'x');
    std::string pfad = ordner.Schreibe("gross.ini", inhalt);
    EXPECT_EQ(LiesIniWert(pfad, "Sprache", "Aktuell", "Deutsch"), "Deutsch");
    EXPECT_EQ(IniDatei::Lade(pfad).Stand(), IniDatei::Zustand::ZuGross);
    EXPECT_FALSE(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Spanisch"));
    EXPECT_EQ(LiesBytes(pfad), inhalt);

    inhalt.pop_back(); // exactly at the limit: still read
    pfad = ordner.Schreibe("gross.ini", inhalt);
    EXPECT_EQ(LiesIniWert(pfad, "Sprache", "Aktuell", "Deutsch"), "Englisch");
}

// Writing goes through the one-step replacement: a file size limit is a
// failed write, and a link to a file not yet there stays a link.
TEST(IniSchreiben, GrenzeUndVerknuepfung) {
    TempOrdner ordner;
    const std::string inhalt = "[Sprache]\r\nAktuell=Deutsch\r\n";
    std::string pfad = ordner.Schreibe("sprache.ini", inhalt);
    pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    // The limit is set in a child process because it holds for the whole process, and a lowered
    // hard limit cannot be raised again without privileges. Twenty bytes are fewer than the 29 of
    // the new content, so the write breaks off midway. _exit skips exit handlers and buffered
    // output inherited from the parent; status 0 means that the write reported failure.
    if (kind == 0) {
        rlimit grenze{20, 20};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        ::_exit(SchreibeIniWert(pfad, "Sprache", "Aktuell", "Englisch") ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // Writing beyond the limit raises SIGXFSZ, which ends a process by default. A normal exit
    // shows that the write turned this into a return value.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(LiesBytes(pfad), inhalt);

    std::string link = ordner.Datei("link.ini");
    // The target is relative, so it is resolved against the link's folder and not the working
    // directory.
    fs::create_symlink("ziel.ini", link);
    ASSERT_TRUE(SchreibeIniWert(link, "Sprache", "Aktuell", "Englisch"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(LiesBytes(ordner.Datei("ziel.ini")), "[Sprache]\r\nAktuell=Englisch\r\n");
    // The three entries are sprache.ini, link.ini and ziel.ini. A temporary file left behind, be
    // it by the child's failed write or by the one through the link, would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), 3);
}

TEST(IniSchreiben, MacheBeschreibbarOhneDateiGibtFalse) {
    TempOrdner ordner;
    EXPECT_FALSE(MacheBeschreibbar(ordner.Datei("fehlt.ini")));
}

TEST(SprachDatei, PfadFolgtDemArbeitsordner) {
    TempOrdner ordner;
    fs::path vorher = fs::current_path();
    // The working directory belongs to the whole process, so it is set back before the checks and
    // before the temporary folder's object is destroyed.
    fs::current_path(ordner.Pfad());
    std::string pfad = SprachDateiPfad();
    fs::current_path(vorher);
    // The working directory is reported with symbolic links resolved, so the expected folder needs
    // canonical() in case the temporary path contains a link.
    EXPECT_EQ(fs::path(pfad).parent_path(), fs::canonical(ordner.Pfad()));
    EXPECT_EQ(fs::path(pfad).filename(), "sprache.ini");
}

} // namespace
