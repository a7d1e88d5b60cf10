// SPDX-License-Identifier: GPL-3.0-or-later
// Base score of a step of a player-2 stone, by source cell (row, 1..25) and
// direction (column, 1..8); row and column 0 are unused. A step off the board
// scores 0. Player 2 plays down the board, so steps down score most (10
// diagonal, 8 straight), sideways 3, back up 5 diagonal and 3 straight; steps
// onto player 1's home points score more. The table is mirror-symmetric about
// the middle column (directions 1<->3, 4<->5, 6<->8).
#pragma once

#include <array>
#include <cstdint>

using TZugTabelle = std::array<std::array<std::uint8_t, 9>, 26>;

// clang-format off
inline constexpr TZugTabelle Grundwert = {{
    //   1   2   3   4   5   6   7   8
    {0,  0,  0,  0,  0,  0,  0,  0,  0},
    {0,  0,  0,  0,  0,  3,  0,  8, 10}, // 1
    {0,  0,  0,  0,  3,  3, 10,  8, 10}, // 2
    {0,  0,  0,  0,  3,  3, 10,  8, 10}, // 3
    {0,  0,  0,  0,  3,  3, 10,  8, 10}, // 4
    {0,  0,  0,  0,  3,  0, 10,  8,  0}, // 5
    {0,  0,  3,  5,  0,  3,  0,  8, 10}, // 6
    {0,  5,  3,  5,  3,  3, 10,  8, 10}, // 7
    {0,  5,  3,  5,  3,  3, 10,  8, 10}, // 8
    {0,  5,  3,  5,  3,  3, 10,  8, 10}, // 9
    {0,  5,  3,  0,  3,  0, 10,  8,  0}, // 10
    {0,  0,  3,  5,  0,  3,  0, 12, 10}, // 11
    {0,  5,  3,  5,  3,  3, 15,  8, 10}, // 12
    {0,  5,  3,  5,  3,  3, 10,  8, 10}, // 13
    {0,  5,  3,  5,  3,  3, 10,  8, 15}, // 14
    {0,  5,  3,  0,  3,  0, 10, 12,  0}, // 15
    {0,  0,  3,  5,  0,  3,  0,  8, 10}, // 16
    {0,  5,  3,  5, 13,  3, 15, 15, 15}, // 17
    {0,  5,  3,  5,  3,  3, 15, 15, 15}, // 18
    {0,  5,  3,  5,  3, 13, 15, 15, 15}, // 19
    {0,  5,  3,  0,  3,  0, 10,  8,  0}, // 20
    {0,  0,  3,  5,  0,  3,  0,  0,  0}, // 21
    {0,  5,  3,  5,  3,  3,  0,  0,  0}, // 22
    {0,  5,  3,  5,  3,  3,  0,  0,  0}, // 23
    {0,  5,  3,  5,  3,  3,  0,  0,  0}, // 24
    {0,  5,  3,  0,  3,  0,  0,  0,  0}, // 25
}};
// clang-format on

namespace grundwert_detail {

// Whether direction d from cell a stays on the board, worked out from rows
// and columns rather than from the move rules' edge tests.
constexpr bool AufDemBrett(int a, int d) {
    constexpr int zeilenschritt[9] = {0, -1, -1, -1, 0, 0, 1, 1, 1};
    constexpr int spaltenschritt[9] = {0, -1, 0, 1, -1, 1, -1, 0, 1};
    const int zeile = (a - 1) / 5 + zeilenschritt[d];
    const int spalte = (a - 1) % 5 + spaltenschritt[d];
    return zeile >= 0 && zeile <= 4 && spalte >= 0 && spalte <= 4;
}

constexpr bool NullGenauNebenDemBrett() {
    for (int a = 1; a <= 25; ++a)
        for (int d = 1; d <= 8; ++d)
            if ((Grundwert[a][d] > 0) != AufDemBrett(a, d)) return false;
    return true;
}

} // namespace grundwert_detail

static_assert(grundwert_detail::NullGenauNebenDemBrett(),
              "a step off the board scores 0 and every other step scores more");
