// SPDX-License-Identifier: GPL-3.0-or-later
// A summary of a position for the computer opponent: where each player's
// stones stand and how many of them can still move.
#pragma once

#include "game/Turnier.h"
#include "game/Zugregeln.h"

#include <array>
#include <cstdint>

// The counts of one player's stones.
struct TAnalyse {
    std::uint8_t ImHeim;          // on the player's own home points
    std::uint8_t ImZiel;          // on the other player's home points
    std::uint8_t Vorwaerts;       // with a legal step towards the other side
    std::uint8_t Blockiert;       // with no legal step at all
    std::uint8_t BlockiertImHeim; // with no legal step, on an own home point
};

// Indexed by player 1 and 2; [0] unused.
using TAnalyseFeld = std::array<TAnalyse, 3>;

// Overwrites both players' counts. Every stone is tested as a move of its
// owner, whoever is to move; `richtungen` is used as scratch.
void AnalyseBrett(const TTurnier& t, TAnalyseFeld& analyse, TRichtungen& richtungen);
