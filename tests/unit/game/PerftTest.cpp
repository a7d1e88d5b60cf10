// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Perft.h"
#include "game/Brettbild.h"

#include <gtest/gtest.h>

// Known move counts from the start position, player 1 to move. Any change
// in the rules, the edge tests or the direction table changes them. Depth 6
// is counted in bench/bench_zugregeln.cpp.
TEST(Perft, StartstellungJeRegelwerk) {
    struct Fall {
        const char* regeln;
        std::uint64_t knoten[5];
    };
    const Fall faelle[] = {
        {"", {8, 62, 564, 4904, 45194}},       {"SWT", {15, 225, 4078, 73920, 1469126}},
        {"S", {13, 165, 2326, 31517, 457492}}, {"W", {10, 98, 1250, 15622, 207614}},
        {"T", {8, 64, 604, 5684, 57196}},
    };
    for (const auto& f : faelle) {
        TTurnier t = Brettbild("22222/2...2/...../1...1/11111", f.regeln);
        for (int tiefe = 1; tiefe <= 5; ++tiefe)
            EXPECT_EQ(Perft(t, tiefe, 1), f.knoten[tiefe - 1])
                << "rules '" << f.regeln << "' depth " << tiefe;
        EXPECT_EQ(Bild(t), "22222/2...2/...../1...1/11111"); // counting restores the board
    }
}
