// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the board: each point by its coordinate
// and what lies on it, and whose turn it is. Read from the same state the
// picture is drawn from.
#pragma once

#include "game/Spieldaten.h"

#include <string>

// "A1" for point 1 up to "E5" for point 25: the column letter and the row
// number as they stand on the board's rails, row 1 at the top.
std::string FeldName(int feld);

// "B3, roter Stein", "B3, blauer Stein" or "B3, leer"; a point with a
// target marker adds ", Zugziel".
std::string FeldAnsage(const Spieldaten& d, int feld);

// "Am Zug: <name> (rot)" or "Am Zug: <name> (blau)".
std::string AmZugAnsage(const Spieldaten& d);
