// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Analyse.h"
#include "game/Brettbild.h"

#include <gtest/gtest.h>

namespace {

struct TZaehlung {
    int ImHeim, ImZiel, Vorwaerts, Blockiert, BlockiertImHeim;
};

void Vergleiche(const TAnalyse& a, const TZaehlung& z) {
    EXPECT_EQ(a.ImHeim, z.ImHeim);
    EXPECT_EQ(a.ImZiel, z.ImZiel);
    EXPECT_EQ(a.Vorwaerts, z.Vorwaerts);
    EXPECT_EQ(a.Blockiert, z.Blockiert);
    EXPECT_EQ(a.BlockiertImHeim, z.BlockiertImHeim);
}

TEST(AnalyseBrett, ZaehltJedenSpielerAusSeinerSicht) {
    struct {
        const char* Name;
        const char* Bild;
        const char* Regeln;
        TZaehlung Spieler1, Spieler2;
    } const faelle[] = {
        {"start, classic", "22222/2...2/...../1...1/11111", "", {7, 0, 7, 0, 0}, {7, 0, 7, 0, 0}},
        {"start, extended",
         "22222/2...2/...../1...1/11111",
         "SWT",
         {7, 0, 7, 0, 0},
         {7, 0, 7, 0, 0}},
        {"start, vertical", "22222/2...2/...../1...1/11111", "S", {7, 0, 7, 0, 0}, {7, 0, 7, 0, 0}},
        // 21 is stuck behind the enemy on 17 ...
        {"21 below enemy, classic",
         "...../...../...../.2.../1....",
         "",
         {1, 0, 0, 1, 1},
         {0, 0, 1, 0, 0}},
        // ... unless it may exchange with it, even on player 2's turn ...
        {"21 below enemy, exchange",
         "...../...../...../.2.../1....",
         "T",
         {1, 0, 1, 0, 0},
         {0, 0, 1, 0, 0}},
        // ... while its own stone on 17 blocks it for good.
        {"21 below own stone",
         "...../...../...../.1.../1....",
         "T",
         {1, 0, 1, 1, 1},
         {0, 0, 0, 0, 0}},
        // The mirror case for player 2: 1 stuck above the enemy on 7.
        {"1 above enemy, classic",
         "2..../.1.../...../...../.....",
         "",
         {0, 0, 1, 0, 0},
         {1, 0, 0, 1, 1}},
        {"1 above enemy, exchange",
         "2..../.1.../...../...../.....",
         "T",
         {0, 0, 1, 0, 0},
         {1, 0, 1, 0, 0}},
        // Bottom-row stones of player 2 have no step down.
        {"six on 20..25", "...../...../..2../....2/22222", "", {0, 0, 0, 0, 0}, {0, 6, 1, 0, 0}},
        // Of row 4 only 16 and 20 are home points; row 3 belongs to nobody.
        {"rows 3 and 4", "...../...../11111/22222/.....", "", {0, 0, 5, 0, 0}, {0, 2, 5, 0, 0}},
        {"player 1 at the top",
         "11111/1...1/...../...../22222",
         "",
         {0, 7, 0, 0, 0},
         {0, 5, 0, 0, 0}},
        {"13 hemmed in", "...../.2.2./..1../.2.2./.....", "", {0, 0, 0, 1, 0}, {0, 0, 4, 0, 0}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        TAnalyseFeld analyse;
        analyse.fill({9, 9, 9, 9, 9}); // stale values must not survive
        TRichtungen r{};
        AnalyseBrett(Brettbild(f.Bild, f.Regeln), analyse, r);
        Vergleiche(analyse[1], f.Spieler1);
        Vergleiche(analyse[2], f.Spieler2);
    }
}

} // namespace
