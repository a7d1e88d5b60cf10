// SPDX-License-Identifier: GPL-3.0-or-later
// Positions from five-line pictures of the board, for tests, benchmarks and
// tools, e.g.
// "22222/2...2/...../1...1/11111": rows from the top, '1' and '2' for the
// players' stones, '.' for an empty point.
#pragma once

#include "game/Turnier.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Builds a record holding the pictured board, Brett[0] = -1, player 1 to
// move, and the rule flags named by the letters of `regeln`: 'S' vertical,
// 'W' horizontal, 'T' exchange. A malformed picture throws, so a typo in a
// test fails loudly instead of testing another position.
inline TTurnier Brettbild(std::string_view bild, std::string_view regeln = "") {
    TTurnier t = LeeresTurnier();
    t.Brett[0] = -1;
    t.AmZug = 1;
    bool gut = bild.size() == 29;
    for (std::size_t i = 0; gut && i < bild.size(); ++i) {
        char c = bild[i];
        if (i % 6 == 5) {
            gut = c == '/';
            continue;
        }
        int feld = static_cast<int>(i / 6 * 5 + i % 6 + 1);
        if (c == '1' || c == '2')
            t.Brett[feld] = c - '0';
        else
            gut = c == '.';
    }
    if (!gut) throw std::invalid_argument("Brettbild: not a board picture: " + std::string(bild));
    for (char r : regeln) {
        if (r == 'S')
            t.ErlaubtSenkrecht = 1;
        else if (r == 'W')
            t.ErlaubtWaagerecht = 1;
        else if (r == 'T')
            t.ErlaubtTausch = 1;
        else
            throw std::invalid_argument("Brettbild: unknown rule " + std::string(regeln));
    }
    return t;
}

// The board of `t` as a picture, for readable failure messages.
inline std::string Bild(const TTurnier& t) {
    std::string s;
    for (int feld = 1; feld <= 25; ++feld) {
        int v = t.Brett[feld];
        s += v == 1 ? '1' : v == 2 ? '2' : v == 0 ? '.' : '?';
        if (feld % 5 == 0 && feld < 25) s += '/';
    }
    return s;
}
