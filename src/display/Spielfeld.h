// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the visible board from the pictures and the game state.
#pragma once

#include "display/Bilder.h"
#include "game/Spieldaten.h"

#include <QPainter>

// Draws the whole board with `p`, whose origin is the board's top-left
// corner in logical pixels: the empty board, the stones at FeldPos, then the
// markers Brettmarken decides on (selection, reachable points, the
// computer's announced move, a hint as rings) and last the keyboard frame.
// Everything drawn before is covered. Reads the state, never changes it.
// The window draws straight into its own buffer, so the board picture is
// held once, not a second time as a composed copy.
void SpielfeldPaint(QPainter& p, const Bilder& b, const Spielstand& s);

// The same picture in an image of its own, at the board picture's scale
// and format: what the window shows, for tests, tools and benchmarks.
QImage GemaltesBrett(const Bilder& b, const Spielstand& s);
