// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the visible board from the pictures and the game state.
#pragma once

#include "display/Bilder.h"
#include "game/Spieldaten.h"

#include <array>

// The points that carry a target marker in the picture: the reachable points
// of the selected stone with move hints on, or the target of the computer's
// announced move while it waits. Index 1..25.
std::array<bool, 26> Zielfelder(const Spieldaten& d);

// Composes the whole board into b.Kopie: the empty board, the stones at
// FeldPos, the selection marker and (with move hints on) the markers of the
// reachable points, a hinted move, and last the keyboard frame of a human player 2 who is to
// move. Reads the state, never changes it; cells outside 1..25 draw nothing.
// While the computer's announced move waits (computer opponent, player 2 to
// move, a stone chosen) the picture shows that announcement again: kb1 on
// the chosen stone and the marker on Zielfeld, provided it is a legal step.
void SpielfeldPaint(Bilder& b, const Spieldaten& d);
