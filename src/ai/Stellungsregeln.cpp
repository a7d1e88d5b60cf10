// SPDX-License-Identifier: GPL-3.0-or-later
// The position rules: adjustments of single step scores of player 2 by what
// the cells around hold. Each row names a step (source cell, direction,
// target), the score it gets, and a condition on the board before the move.
// A rule touches only a legal step and never sets 0; where two rows of one
// step can hold together they give the same score, so their order does not
// matter. Like the base scores, the rows of a cell in column j mirror those
// of column 6 - j (directions 1<->3, 4<->5, 6<->8).
#include "ai/Stellungsregeln.h"

#include "ai/Grundwert.h"
#include "game/Tabellen.h"

#include <cstddef>

using L = const TLage&;

constexpr std::array<TStellungsregel, 42> Stellungsregeln = {{
    {7, 6, 11, 12, [](L l) { return l.B(11) == 0 && l.F == 6 && l.B(16) == 0; }},
    {7, 7, 12, 10, [](L l) { return l.B(12) == 0 && l.F == 6 && !(l.B(16) == 2 && l.B(22) == 2); }},

    {8, 6, 12, 12,
     [](L l) { return l.B(12) == 0 && l.B(20) == 2 && l.B(24) == 2 && l.B(25) == 2; }},
    {8, 8, 14, 12,
     [](L l) { return l.B(14) == 0 && l.B(16) == 2 && l.B(21) == 2 && l.B(22) == 2; }},

    {9, 7, 14, 10, [](L l) { return l.B(14) == 0 && l.F == 6 && !(l.B(20) == 2 && l.B(24) == 2); }},
    {9, 8, 15, 12, [](L l) { return l.B(15) == 0 && l.F == 6 && l.B(20) == 0; }},

    {12, 1, 6, 15, [](L l) { return l.F == 6 && l.B(16) == 1; }},
    {12, 3, 8, 10, [](L l) { return l.V == 0 && l.H >= 1 && l.B(16) == 1; }},
    {12, 7, 17, 15, [](L l) { return l.B(17) == 0 && l.B(21) == 0; }},
    {12, 8, 18, 15, [](L l) { return (l.B(22) == 0 || l.B(24) == 0) && l.B(18) == 0; }},
    {12, 8, 18, 5, [](L l) { return (l.B(22) == 0 || l.B(24) == 0) && l.B(18) == 1; }},

    {13, 6, 17, 12,
     [](L l) { return l.B(17) == 0 && l.B(20) == 2 && l.B(24) == 2 && l.B(25) == 2; }},
    {13, 6, 17, 15, [](L l) { return l.B(17) == 1 && l.F == 6 && l.B(21) == 0; }},
    {13, 6, 17, 5, [](L l) { return l.B(17) == 1 && !(l.F == 6 && l.B(21) == 0); }},
    {13, 8, 19, 12,
     [](L l) { return l.B(19) == 0 && l.B(16) == 2 && l.B(21) == 2 && l.B(22) == 2; }},
    {13, 8, 19, 15, [](L l) { return l.B(19) == 1 && l.F == 6 && l.B(25) == 0; }},
    {13, 8, 19, 5, [](L l) { return l.B(19) == 1 && !(l.F == 6 && l.B(25) == 0); }},

    {14, 1, 8, 10, [](L l) { return l.V == 0 && l.H >= 1 && l.B(20) == 1; }},
    {14, 3, 10, 15, [](L l) { return l.F == 6 && l.B(20) == 1; }},
    {14, 6, 18, 15, [](L l) { return (l.B(22) == 0 || l.B(24) == 0) && l.B(18) == 0; }},
    {14, 6, 18, 5, [](L l) { return (l.B(22) == 0 || l.B(24) == 0) && l.B(18) == 1; }},
    {14, 7, 19, 15, [](L l) { return l.B(19) == 0 && l.B(25) == 0; }},

    {17, 1, 11, 12, [](L l) { return l.B(11) == 0 && l.F == 6 && l.B(21) == 1 && l.Senkrecht; }},
    {17, 1, 11, 12, [](L l) { return l.B(11) == 0 && l.F == 6 && l.B(16) == 0 && !l.Waagerecht; }},
    {17, 3, 13, 10, [](L l) { return l.B(13) == 0 && l.F == 6 && l.B(21) == 1; }},
    {17, 3, 13, 12,
     [](L l) { return l.B(13) == 0 && l.B(16) == 2 && l.B(21) == 2 && l.B(22) == 2; }},
    {17, 8, 23, 10, [](L l) { return l.B(19) == 2 && l.B(25) == 2; }},

    {18, 1, 12, 10, [](L l) { return l.V == 0 && l.H >= 1 && l.B(22) == 1; }},
    {18, 3, 14, 10, [](L l) { return l.V == 0 && l.H >= 1 && l.B(24) == 1; }},
    {18, 4, 17, 10, [](L l) { return !(l.B(16) == 2 && l.B(21) == 2); }},
    {18, 5, 19, 10, [](L l) { return !(l.B(20) == 2 && l.B(25) == 2); }},

    {19, 1, 13, 10, [](L l) { return l.B(13) == 0 && l.F == 6 && l.B(25) == 1; }},
    {19, 1, 13, 12,
     [](L l) { return l.B(13) == 0 && l.B(20) == 2 && l.B(24) == 2 && l.B(25) == 2; }},
    {19, 3, 15, 12, [](L l) { return l.B(15) == 0 && l.F == 6 && l.B(25) == 1 && l.Senkrecht; }},
    {19, 3, 15, 12, [](L l) { return l.B(15) == 0 && l.F == 6 && l.B(20) == 0 && !l.Waagerecht; }},
    {19, 6, 23, 10, [](L l) { return l.B(17) == 2 && l.B(21) == 2; }},

    {21, 5, 22, 10, [](L l) { return !l.Senkrecht && l.B(17) == 2; }},
    {22, 1, 16, 9, [](L l) { return l.B(18) == 2; }},
    {23, 1, 17, 9, [](L l) { return l.B(19) == 2 && l.B(21) == 0; }},
    {23, 3, 19, 9, [](L l) { return l.B(17) == 2 && l.B(25) == 0; }},
    {24, 3, 20, 9, [](L l) { return l.B(18) == 2; }},
    {25, 4, 24, 10, [](L l) { return !l.Senkrecht && l.B(19) == 2; }},
}};

namespace {

// Every row names a step that stays on the board, with a score above 0.
constexpr bool Stimmig() {
    for (const auto& r : Stellungsregeln) {
        if (r.Feld < 1 || r.Feld > 25 || r.Richtung < 1 || r.Richtung > 8) return false;
        if (Grundwert[r.Feld][r.Richtung] == 0 || r.Feld + Richtung[r.Richtung] != r.Ziel)
            return false;
        if (r.Wert == 0) return false;
    }
    return true;
}

static_assert(Stimmig(), "a row of the position rules is mistyped");

} // namespace
