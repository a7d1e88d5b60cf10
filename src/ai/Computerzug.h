// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice of move: every legal step of player 2 is scored from
// the base table, the exchange scores and the position rules, and one of the
// best is drawn at random. No look-ahead.
#pragma once

#include "ai/Analyse.h"
#include "game/Turnier.h"
#include "game/Zugregeln.h"

#include <array>
#include <cstdint>
#include <functional>

// The working data of the last choice, kept until the next one.
struct TComputerDaten {
    TAnalyseFeld Analyse{};
    std::array<std::uint8_t, 8> Steinfelder{};            // [1..7], cells in increasing order
    std::array<std::array<std::uint8_t, 9>, 8> Zugwert{}; // [1..7][1..8], 0 = not legal
};

// Chooses player 2's move on t.Brett. `zufall` returns a uniform whole number
// 0..55 each call. False, with nothing chosen and startfeld/zielfeld untouched,
// when player 2 has no legal move.
bool WaehleComputerZug(const TTurnier& t, TComputerDaten& daten, TRichtungen& richtungen,
                       const std::function<int()>& zufall, std::uint8_t& startfeld,
                       std::uint8_t& zielfeld);
