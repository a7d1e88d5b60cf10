// SPDX-License-Identifier: GPL-3.0-or-later
// The beginner: the table computer's choice, spoiled by chance with a
// plausible but weaker step (in most moves a forward one, under horizontal
// rules alone also sideways; under the classic rules in a quarter of moves
// any step), so that a new player can win. It never misses a win on the
// spot, never makes a step that leads nowhere, and does not go back to a
// position of the game so far while another step is open.
#pragma once

#include "ai/Computerzug.h"
#include "game/Zuege.h"

#include <cstdint>
#include <functional>
#include <span>

// Out of 100 moves, how many the beginner spoils, when it has a step to
// spoil them with. Until it leads the race it plays these moves only (the
// player finishes a won race on its own, see TComputerspieler); 90 lost
// 78-93 % of games to the normal computer under four of the five rule sets
// and still beat the random mover in 93-100 %.
inline constexpr int AnfaengerFehlerProzent = 90;
// Under the classic rules a stone keeps the colour of its point, and the
// normal computer often leaves a stone on the wrong colour for its last home
// point, so it finishes slowly; a beginner spoiling with forward steps,
// which only hurry its race, still won 23 % of 800 games against it.
// There a spoiled move is any step to a position not seen yet, in this
// share of moves: the beginner then lost 86 % to the normal computer and
// beat the random mover in 94 %.
inline constexpr int AnfaengerFehlerProzentKlassisch = 25;

// Whether `spieler`'s step on t.Brett leads to a board of `frueher` (the
// records before each move of the game so far) with the other side to move:
// back to a position the game has already been in.
bool FuehrtZurueck(const TTurnier& t, std::uint8_t spieler, TZug z,
                   std::span<const TTurnier> frueher);

// Chooses player 2's move on t.Brett. `zufall` is the table computer's draw
// (0..55); the same draw decides whether and how the move is spoiled.
// `frueher` holds the records before each move of the game so far. False
// when player 2 has no legal move.
bool WaehleAnfaengerZug(const TTurnier& t, std::span<const TTurnier> frueher, TComputerDaten& daten,
                        TRichtungen& richtungen, const std::function<int()>& zufall,
                        std::uint8_t& startfeld, std::uint8_t& zielfeld);
