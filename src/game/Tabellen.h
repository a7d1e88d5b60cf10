// SPDX-License-Identifier: GPL-3.0-or-later
// The constant tables that fix the board: start position, direction offsets
// and the pixel anchor of every point in the 420 x 422 board picture.
#pragma once

#include <array>
#include <cstdint>

// Index 0 is "no cell" and holds -1, so a test for a player's stone fails there.
// clang-format off
inline constexpr std::array<std::int32_t, 26> Startbrett = {
    -1,
    2, 2, 2, 2, 2,
    2, 0, 0, 0, 2,
    0, 0, 0, 0, 0,
    1, 0, 0, 0, 1,
    1, 1, 1, 1, 1};
// clang-format on

// Cell offset of directions 1..8 (index 0 unused): up-left, up, up-right,
// left, right, down-left, down, down-right.
inline constexpr std::array<std::int8_t, 9> Richtung = {0, -6, -5, -4, -1, 1, 4, 5, 6};

struct TPunkt {
    std::uint16_t X;
    std::uint16_t Y;
};

// Top-left pixel of the 56 x 56 stone picture of cells 1..25 (index 0 unused).
inline constexpr std::array<TPunkt, 26> FeldPos = [] {
    std::array<TPunkt, 26> t{};
    for (int n = 1; n <= 25; ++n) {
        int r = (n - 1) / 5, c = (n - 1) % 5;
        t[n] = {static_cast<std::uint16_t>(50 + 66 * c), static_cast<std::uint16_t>(51 + 66 * r)};
    }
    return t;
}();

// Home points: the cells a player starts on and the other player must fill.
inline constexpr std::array<std::uint8_t, 7> HeimSpieler1 = {16, 20, 21, 22, 23, 24, 25};
inline constexpr std::array<std::uint8_t, 7> HeimSpieler2 = {1, 2, 3, 4, 5, 6, 10};

// The eleven cells that are nobody's home point: the only exchange targets.
inline constexpr bool IstNeutral(int feld) {
    return (feld >= 7 && feld <= 9) || (feld >= 11 && feld <= 15) || (feld >= 17 && feld <= 19);
}
