// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings file in the working folder.
#include "lang/Einstellungen.h"
#include "TempOrdner.h"
#include "lang/IniDatei.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

class Einstellungen : public ::testing::Test {
  protected:
    TempOrdner Ordner;
    std::filesystem::path Vorher = std::filesystem::current_path();
    void SetUp() override { std::filesystem::current_path(Ordner.Pfad()); }
    void TearDown() override { std::filesystem::current_path(Vorher); }
};

TEST_F(Einstellungen, WerteUeberlebenDenLaufUndStehenNebenDerSprachdatei) {
    EXPECT_EQ(LiesEinstellung("Fehlt", "vorgabe"), "vorgabe");
    // Names in scripts beyond Windows-1252 must come back as they were.
    const std::string ordner = "/home/иван/Документы/Turniere";
    ASSERT_TRUE(SchreibeEinstellung(Einstellung::LetzterOrdner, ordner));
    ASSERT_TRUE(SchreibeEinstellung("Andere", "1"));
    EXPECT_EQ(LiesEinstellung(Einstellung::LetzterOrdner), ordner);
    EXPECT_EQ(LiesEinstellung("Andere"), "1");
    EXPECT_EQ(EinstellungsPfad(), Ordner.Datei("wupe.ini"));
    EXPECT_EQ(LiesIniWert(Ordner.Datei("wupe.ini"), "Wu-Pe", "LetzterOrdner", ""), ordner);
    // The language file is not touched.
    EXPECT_FALSE(std::filesystem::exists(Ordner.Datei("sprache.ini")));
}

} // namespace
