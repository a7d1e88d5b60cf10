// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Turnier.h"
#include "game/Tabellen.h"

#include <cstring>
#include <gtest/gtest.h>

// Corners and centre fit a pitch of 66 both ways: 13 is third in the third row, so X = 50 + 2 * 66
// = 182 and Y = 51 + 2 * 66 = 183.
TEST(Tabellen, FeldPosFolgtDerRegel) {
    EXPECT_EQ(FeldPos[1].X, 50);
    EXPECT_EQ(FeldPos[1].Y, 51);
    EXPECT_EQ(FeldPos[25].X, 314);
    EXPECT_EQ(FeldPos[25].Y, 315);
    EXPECT_EQ(FeldPos[13].X, 182);
    EXPECT_EQ(FeldPos[13].Y, 183);
}

TEST(Turnier, ShortStringHaeltZehnZeichenUndKapptDarueber) {
    TTurnier t = LeeresTurnier();
    Setze(t.Name1, "ABCDEFGHIJ");
    EXPECT_EQ(t.Name1.Laenge, 10);
    EXPECT_EQ(Text(t.Name1), "ABCDEFGHIJ");
    // Thirteen characters go in; the length must be the ten that fit, not thirteen.
    Setze(t.Name2, "ABCDEFGHIJKLM");
    EXPECT_EQ(t.Name2.Laenge, 10);
    t.Name2.Laenge = 200; // a broken length byte never reads past the field
    EXPECT_EQ(Text(t.Name2).size(), 10u);
}
