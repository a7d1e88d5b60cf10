// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the check of the working folder, decided before any
// window exists.
#include "app/Programmstart.h"
#include "TempOrdner.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>

namespace {

using Art = Befehlszeile::Art;

// Each row is parsed on its own. An option that takes a value consumes the next argument whatever
// it looks like: in {"a.SAV", "--style", "a.SAV"} the second a.SAV is the style, so one file
// remains and the row is no error like {"a.SAV", "b.SAV"}. In the same way -h after -qwindowtitle
// is a title and asks for no help.
TEST(Programmstart, Befehlszeile) {
    using V = std::vector<std::string>;
    // A row that leaves out qt expects an empty list, but only Spielen rows have it compared.
    struct Fall {
        V argumente;
        Art was;
        std::string datei;
        V qt = {}; // what Qt is handed
    } faelle[] = {
        {{}, Art::Spielen, ""},
        {{"turnier.SAV"}, Art::Spielen, "turnier.SAV"},
        {{"/pfad mit blank/ä.sav"}, Art::Spielen, "/pfad mit blank/ä.sav"},
        {{"--", "-heisst-so.SAV"}, Art::Spielen, "-heisst-so.SAV"},
        {{"-"}, Art::Fehler, ""},
        {{"--help"}, Art::Hilfe, ""},
        {{"-h"}, Art::Hilfe, ""},
        {{"--version"}, Art::Version, ""},
        {{"a.SAV", "--version"}, Art::Version, ""},
        {{"--", "--version"}, Art::Spielen, "--version"},
        {{"--versio"}, Art::Fehler, ""},
        {{"a.SAV", "b.SAV"}, Art::Fehler, ""},
        {{"--unbekannt", "--help"}, Art::Fehler, ""},
        // Qt's own options, with their values, go to Qt.
        {{"-platform", "offscreen", "--version"}, Art::Version, ""},
        {{"-style", "Fusion", "a.SAV"}, Art::Spielen, "a.SAV", {"-style", "Fusion"}},
        {{"a.SAV", "--style", "a.SAV"}, Art::Spielen, "a.SAV", {"--style", "a.SAV"}},
        {{"-stylesheet", "x.qss", "-display", ":1", "-reverse"},
         Art::Spielen,
         "",
         {"-stylesheet", "x.qss", "-display", ":1", "-reverse"}},
        {{"-style=Fusion", "--stylesheet=x.qss", "-qmljsdebugger=port:1"},
         Art::Spielen,
         "",
         {"-style=Fusion", "--stylesheet=x.qss", "-qmljsdebugger=port:1"}},
        {{"-qwindowtitle", "-h", "-widgetcount"},
         Art::Spielen,
         "",
         {"-qwindowtitle", "-h", "-widgetcount"}},
        {{"-platform"}, Art::Fehler, ""},
        {{"-reverse=1"}, Art::Fehler, ""},
        {{"-platform=offscreen"}, Art::Fehler, ""},
        {{"---style", "Fusion"}, Art::Fehler, ""},
        {{"--", "-style", "Fusion"}, Art::Fehler, ""},
    };
    for (const Fall& f : faelle) {
        std::string zeile;
        // The brackets keep argument borders visible in a failure: {"-style", "Fusion"} reads
        // [-style][Fusion].
        for (const auto& a : f.argumente) zeile += "[" + a + "]";
        SCOPED_TRACE(zeile);
        const Befehlszeile b = LiesBefehlszeile(f.argumente);
        EXPECT_EQ(b.Was, f.was);
        EXPECT_EQ(b.Datei, f.datei);
        if (f.was == Art::Spielen) {
            EXPECT_EQ(b.QtArgumente, f.qt);
        }
        // An error is one line that names the program.
        if (f.was == Art::Fehler) {
            // With start position 0, rfind can match only at index 0, so this checks the prefix
            // and not just that the name occurs.
            EXPECT_EQ(b.Fehler.rfind("wupe: ", 0), 0u) << b.Fehler;
            EXPECT_EQ(b.Fehler.find('\n'), std::string::npos);
        }
    }
}

TEST(Programmstart, HilfeUndVersionNennenWasSieSollen) {
    EXPECT_NE(Hilfetext().find("--version"), std::string::npos);
    EXPECT_NE(Hilfetext().find("TOURNAMENT-FILE"), std::string::npos);
    // The line break must follow the third number directly, so neither 1.2 nor 1.2.3-x would
    // match.
    EXPECT_TRUE(std::regex_search(Versionstext(), std::regex("^Wu-Pe [0-9]+\\.[0-9]+\\.[0-9]+\n")))
        << Versionstext();
    EXPECT_NE(Versionstext().find("GPL-3.0-or-later"), std::string::npos);
}

TEST(Programmstart, FehlendeDatendateienWerdenGenannt) {
    TempOrdner ordner;
    const std::string pfad = ordner.Pfad();
    // The temporary stream is closed at the end of the statement, so each file is on disk with its
    // one byte before the next check.
    auto lege = [&](const char* name) { std::ofstream(pfad + "/" + name) << "x"; };
    // Vectors compare in order, so the result must list the missing names in exactly this
    // sequence.
    const std::vector<std::string> alle = {"sprache.ini", "dwupe.html", "ton1.wav", "ton2.wav",
                                           "ton3.wav",    "ton4.wav",   "sound.mid"};
    EXPECT_EQ(FehlendeDatendateien(pfad), alle);
    // A folder that does not exist gives the same list as an empty one.
    EXPECT_EQ(FehlendeDatendateien(pfad + "/gibt-es-nicht"), alle);

    // This leaves out dwupe.html and ton4.wav, which the next two steps cover with special cases.
    for (const char* name : {"sprache.ini", "ton1.wav", "ton2.wav", "ton3.wav", "sound.mid"})
        lege(name);
    lege("DWupe.HTML"); // help documents are found in any letter case
    std::filesystem::create_directory(pfad + "/ton4.wav"); // a folder is no sound file
    EXPECT_EQ(FehlendeDatendateien(pfad), std::vector<std::string>{"ton4.wav"});

    // The names come from the argument, not from a new look at the folder: sprache.ini exists
    // there by now and must still be named.
    const std::string meldung = FehlendeDatenMeldung(pfad, {"sprache.ini", "ton4.wav"});
    EXPECT_NE(meldung.find(pfad), std::string::npos);
    EXPECT_NE(meldung.find("sprache.ini, ton4.wav"), std::string::npos);
    const std::string zeile = FehlendeDatenZeile(pfad, {"sprache.ini", "ton4.wav"});
    // Folder, colon and names must stand together here, while the message above may place them
    // apart.
    EXPECT_NE(zeile.find(pfad + ": sprache.ini, ton4.wav"), std::string::npos);
    EXPECT_EQ(zeile.find('\n'), std::string::npos);
}

} // namespace
