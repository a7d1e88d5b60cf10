// SPDX-License-Identifier: GPL-3.0-or-later
// The position rules: adjustments of single step scores of player 2 by what
// the cells around hold. Declared here so that tests can walk the table.
#pragma once

#include "ai/Analyse.h"
#include "game/Turnier.h"

#include <array>
#include <cstdint>

// What a rule's condition may look at, all taken before the move.
struct TLage {
    const TTurnier& Turnier;
    std::uint8_t F; // player 2's stones on player 1's home points
    std::uint8_t V; // player 2's stones that can step down the board
    std::uint8_t H; // player 1's stones on his home points that cannot move
    // The rule flags as "byte not 0", which is how these rules read them.
    bool Senkrecht;
    bool Waagerecht;

    std::int32_t B(int feld) const { return Turnier.Brett[feld]; }
};

// The view of a board and its evaluation that the rules work on.
inline TLage LageAus(const TTurnier& t, const TAnalyseFeld& analyse) {
    return {t,
            analyse[2].ImZiel,
            analyse[2].Vorwaerts,
            analyse[1].BlockiertImHeim,
            t.ErlaubtSenkrecht != 0,
            t.ErlaubtWaagerecht != 0};
}

struct TStellungsregel {
    std::uint8_t Feld;
    std::uint8_t Richtung;
    std::uint8_t Ziel;
    std::uint8_t Wert;
    bool (*Bedingung)(const TLage&);
};

extern const std::array<TStellungsregel, 42> Stellungsregeln;
