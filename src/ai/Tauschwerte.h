// SPDX-License-Identifier: GPL-3.0-or-later
// Scores of exchange steps: when a legal step of a player-2 stone lands on a
// stone of player 1, the listed steps score 1 (made only when nothing else
// is left) or 5 (below every plain step down); other exchange steps keep
// their base score. One row per step: source cell, direction, target cell,
// score. The target is redundant and checked below, so a mistyped row fails
// to compile. Mirror-symmetric like the base scores.
#pragma once

#include "ai/Grundwert.h"
#include "game/Tabellen.h"

#include <array>
#include <cstddef>
#include <cstdint>

struct TTauschwert {
    std::uint8_t Feld;
    std::uint8_t Richtung;
    std::uint8_t Ziel;
    std::uint8_t Wert;
};

// clang-format off
inline constexpr std::array<TTauschwert, 51> Tauschwerte = {{
    {1, 8, 7, 1},
    {2, 7, 7, 1}, {2, 8, 8, 1},
    {3, 6, 7, 1}, {3, 7, 8, 1}, {3, 8, 9, 1},
    {4, 6, 8, 1}, {4, 7, 9, 1},
    {5, 6, 9, 1},
    {6, 5, 7, 1}, {6, 7, 11, 1}, {6, 8, 12, 1},
    {7, 6, 11, 5}, {7, 7, 12, 5}, {7, 8, 13, 5},
    {8, 6, 12, 5}, {8, 7, 13, 5}, {8, 8, 14, 5},
    {9, 6, 13, 5}, {9, 7, 14, 5}, {9, 8, 15, 5},
    {10, 4, 9, 1}, {10, 6, 14, 1}, {10, 7, 15, 1},
    {11, 8, 17, 5},
    {12, 2, 7, 1}, {12, 7, 17, 1},
    {13, 1, 7, 1}, {13, 2, 8, 1}, {13, 3, 9, 1}, {13, 7, 18, 1},
    {14, 2, 9, 1}, {14, 7, 19, 1},
    {15, 6, 19, 5},
    {16, 2, 11, 1}, {16, 3, 12, 1}, {16, 5, 17, 1},
    {17, 1, 11, 1}, {17, 2, 12, 1}, {17, 3, 13, 1}, {17, 5, 18, 1},
    {18, 2, 13, 1},
    {19, 1, 13, 1}, {19, 2, 14, 1}, {19, 3, 15, 1}, {19, 4, 18, 1},
    {20, 1, 14, 1}, {20, 2, 15, 1}, {20, 4, 19, 1},
    {21, 3, 17, 1},
    {25, 1, 19, 1},
}};
// clang-format on

namespace tauschwert_detail {

// Every row names a step that stays on the board and ends on a cell an
// exchange may target, with a score of 1 or 5; no step is listed twice.
constexpr bool Stimmig() {
    for (std::size_t i = 0; i < Tauschwerte.size(); ++i) {
        const auto& w = Tauschwerte[i];
        if (w.Feld < 1 || w.Feld > 25 || w.Richtung < 1 || w.Richtung > 8) return false;
        if (Grundwert[w.Feld][w.Richtung] == 0) return false;
        if (w.Feld + Richtung[w.Richtung] != w.Ziel || !IstNeutral(w.Ziel)) return false;
        if (w.Wert != 1 && w.Wert != 5) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (Tauschwerte[j].Feld == w.Feld && Tauschwerte[j].Richtung == w.Richtung)
                return false;
    }
    return true;
}

} // namespace tauschwert_detail

static_assert(tauschwert_detail::Stimmig(), "a row of the exchange scores is mistyped");

// The exchange score of each step by source cell and direction; 0 = none.
inline constexpr std::array<std::array<std::uint8_t, 9>, 26> Tauschwert = [] {
    std::array<std::array<std::uint8_t, 9>, 26> t{};
    for (const auto& w : Tauschwerte) t[w.Feld][w.Richtung] = w.Wert;
    return t;
}();
