// SPDX-License-Identifier: GPL-3.0-or-later
// The writer that keeps the running tournament after every move: the file
// always ends with the newest record asked for, a write on quitting is never
// overtaken by an older one, and nothing asked for is lost at the end.
#include "files/Hintergrundsicherung.h"
#include "TempOrdner.h"
#include "files/Turnierdatei.h"
#include "unit/files/Testdatensatz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TTurnier Nummer(int n) {
    TTurnier t = Testdatensatz();
    t.Punkte1 = static_cast<std::uint16_t>(n);
    return t;
}

int Gelesen(const std::string& pfad) {
    TTurnier t{};
    if (LiesTurnierdatei(pfad, t) != LadeErgebnis::Ok) return -1;
    return t.Punkte1;
}

int Dateien(const std::string& ordner) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(ordner)) ++n;
    return n;
}

TEST(Hintergrundsicherung, EinSchreibenWirdNieVonEinemAelterenUeberholt) {
    TempOrdner o;
    const std::string pfad = o.Datei("zuletzt.SAV");
    Hintergrundsicherung s;
    for (int n = 1; n <= 300; ++n) {
        s.Vormerken(pfad, Nummer(n));
        if (n % 30 == 0) {
            ASSERT_TRUE(s.Schreibe(pfad, Nummer(n + 1000)));
            ASSERT_EQ(Gelesen(pfad), n + 1000) << "at once, and nothing older after it";
        }
    }
    s.Vormerken(pfad, Nummer(7));
    s.Warte();
    EXPECT_EQ(Gelesen(pfad), 7);
    EXPECT_EQ(Dateien(o.Pfad()), 1) << "no temporary file stays";
}

TEST(Hintergrundsicherung, DasEndeSchreibtWasNochWartet) {
    TempOrdner o;
    const std::string pfad = o.Datei("zuletzt.SAV");
    {
        Hintergrundsicherung s;
        for (int n = 1; n <= 50; ++n) s.Vormerken(pfad, Nummer(n));
    }
    EXPECT_EQ(Gelesen(pfad), 50);
}

TEST(Hintergrundsicherung, EinFehlschlagWirdGemeldetUndHaeltNichtsAuf) {
    TempOrdner o;
    Hintergrundsicherung s;
    EXPECT_FALSE(s.Schreibe(o.Datei("fehlt/zuletzt.SAV"), Nummer(1)));
    EXPECT_TRUE(s.Schreibe(o.Datei("zuletzt.SAV"), Nummer(2)));
    EXPECT_EQ(Gelesen(o.Datei("zuletzt.SAV")), 2);
}

} // namespace
