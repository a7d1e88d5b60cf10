// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Spielende.h"
#include "game/Brettbild.h"

#include <gtest/gtest.h>

TEST(Spielende, HeimpunkteUndBeweglichkeit) {
    struct Fall {
        const char* bild;
        const char* regeln;
        bool heim1, heim2; // HeimBesetzt for player 1, player 2
        bool kann1, kann2; // KannZiehen for player 1, player 2
    };
    const Fall faelle[] = {
        {"22222/2...2/...../1...1/11111", "", false, false, true, true},
        // player 1 holds 1-6 and 10; player 2 still has moves: the home
        // points decide the game all the same
        {"11111/1.2.1/...../2...2/2222.", "", true, false, true, true},
        {"1111./1...1/....1/2...2/22222", "", false, true, true, true},
        {"11111/1...2/...1./2...2/2222.", "", false, false, true, true},
        // player 2 boxed in on classic rules; vertical steps or exchanges free him
        {"22222/21112/.1.1./...../1...1", "", false, false, true, false},
        {"22222/21112/.1.1./...../1...1", "S", false, false, true, true},
        {"22222/21112/.1.1./...../1...1", "T", false, false, true, true},
        // the same for player 1
        {"2...2/...../.2.2./12221/11111", "", false, false, false, true},
        {"2...2/...../.2.2./12221/11111", "W", false, false, false, true},
        {"2...2/...../.2.2./12221/11111", "T", false, false, true, true},
    };
    for (const auto& f : faelle) {
        TTurnier t = Brettbild(f.bild, f.regeln);
        TRichtungen r;
        EXPECT_EQ(HeimBesetzt(t, 1), f.heim1) << f.bild;
        EXPECT_EQ(HeimBesetzt(t, 2), f.heim2) << f.bild;
        EXPECT_EQ(KannZiehen(t, 1, r), f.kann1) << f.bild << " " << f.regeln;
        EXPECT_EQ(KannZiehen(t, 2, r), f.kann2) << f.bild << " " << f.regeln;
    }
}
