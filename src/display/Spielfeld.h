// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the visible board from the pictures and the game state.
#pragma once

#include "display/Bilder.h"
#include "game/Spieldaten.h"

// Composes the whole board into b.Kopie: the empty board, the stones at
// FeldPos, then the markers Brettmarken decides on (selection, reachable
// points, the computer's announced move, a hint as rings) and last the
// keyboard frame. Reads the state, never changes it.
void SpielfeldPaint(Bilder& b, const Spieldaten& d);
