// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Rennweg.h"
#include "ai/Suchstellung.h"
#include "game/Brettbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Steps between two cells (1..25) worked out from rows and columns: with
// every direction the larger of the two distances; without sideways
// (straight) steps a column (row) changes only with a diagonal step, which
// also changes the row (column), and two diagonals can undo each other;
// with diagonals alone a stone keeps its colour of point.
int Schritte(int a, int b, bool senkrecht, bool waagerecht) {
    int zeilen = std::abs((a - 1) / 5 - (b - 1) / 5), spalten = std::abs((a - 1) % 5 - (b - 1) % 5);
    if (senkrecht && waagerecht) return std::max(zeilen, spalten);
    if (!senkrecht && !waagerecht) return (zeilen + spalten) % 2 ? 40 : std::max(zeilen, spalten);
    if (waagerecht) std::swap(zeilen, spalten); // sideways is straight turned a quarter
    return spalten <= zeilen ? zeilen : spalten + (spalten - zeilen) % 2;
}

// Every way of giving the stones targets of their own, tried one by one.
int Durchprobiert(const std::vector<int>& steine, std::vector<int> ziele, bool s, bool w) {
    std::sort(ziele.begin(), ziele.end());
    int bester = 1 << 20;
    do {
        int summe = 0;
        for (std::size_t i = 0; i < steine.size(); ++i)
            summe += Schritte(steine[i], ziele[i], s, w);
        bester = std::min(bester, summe);
    } while (std::next_permutation(ziele.begin(), ziele.end()));
    return bester;
}

TFelder Maske(const std::vector<int>& felder) {
    TFelder m = 0;
    for (int f : felder) m |= TFelder{1} << (f - 1);
    return m;
}

// Random sets of up to seven stones against seven random targets, under all
// four combinations of straight and sideways steps.
TEST(Rennweg, KuerzesteZuteilungAufDemLeerenBrett) {
    std::mt19937 gen(3);
    for (int fall = 0; fall < 400; ++fall) {
        std::vector<int> zellen(25);
        for (int i = 0; i < 25; ++i) zellen[i] = i + 1;
        std::shuffle(zellen.begin(), zellen.end(), gen);
        const std::vector<int> ziele(zellen.begin(), zellen.begin() + 7);
        std::vector<int> steine(zellen.begin() + 7, zellen.begin() + 7 + gen() % 8);
        // Now and then stones already on targets.
        if (fall % 3 == 0 && !steine.empty()) steine[0] = ziele[gen() % 7];
        std::sort(steine.begin(), steine.end());
        steine.erase(std::unique(steine.begin(), steine.end()), steine.end());
        for (int art = 0; art < 4; ++art) {
            const bool s = art & 1, w = art & 2;
            SCOPED_TRACE("case " + std::to_string(fall) + " rules " + std::to_string(art));
            ASSERT_EQ(Rennweg(Maske(steine), Maske(ziele), s, w),
                      Durchprobiert(steine, ziele, s, w));
        }
    }
}

// From the start the two stones beside the home rows need two rows each, the
// other five four. More stones than targets, or none, still give a value.
TEST(Rennweg, StartUndRaender) {
    const TFelder heim1 = HeimFelder(1), heim2 = HeimFelder(2);
    for (int art = 0; art < 4; ++art) {
        EXPECT_EQ(Rennweg(heim1, heim2, art & 1, art & 2), 2 * 2 + 5 * 4);
        EXPECT_EQ(Rennweg(heim2, heim2, art & 1, art & 2), 0);
        EXPECT_EQ(Rennweg(0, heim2, art & 1, art & 2), 0);
    }
    // A full board covers every target.
    EXPECT_EQ(Rennweg(0x1FFFFFF, heim2, true, true), 0);
    EXPECT_EQ(Rennweg(Maske({1}), Maske({2}), false, false), 40);
}

// What the search asks for, remembered or not, equals a fresh count for
// either side, also once different sets of stones share a slot.
TEST(Rennweg, GemerktWieGezaehlt) {
    std::mt19937 gen(8);
    TRennwege rennwege;
    for (int fall = 0; fall < 30000; ++fall) {
        TSuchstellung s;
        for (int feld = 1; feld <= 25; ++feld) {
            const unsigned w = gen() % 4;
            if (w < 2) s.Steine[w + 1] |= TFelder{1} << (feld - 1);
        }
        s.Senkrecht = gen() % 2;
        s.Waagerecht = gen() % 2;
        s.Tausch = gen() % 2;
        for (std::uint8_t spieler = 1; spieler <= 2; ++spieler)
            ASSERT_EQ(rennwege.Von(s, spieler),
                      Rennweg(s.Steine[spieler], HeimFelder(static_cast<std::uint8_t>(3 - spieler)),
                              s.Senkrecht, s.Waagerecht));
        // The same stones as the other side's go to other targets.
        std::swap(s.Steine[1], s.Steine[2]);
        for (std::uint8_t spieler = 1; spieler <= 2; ++spieler)
            ASSERT_EQ(rennwege.Von(s, spieler),
                      Rennweg(s.Steine[spieler], HeimFelder(static_cast<std::uint8_t>(3 - spieler)),
                              s.Senkrecht, s.Waagerecht));
    }
}

} // namespace
