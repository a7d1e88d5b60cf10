// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader says about the board: each point by its coordinate
// and what lies on it, and whose turn it is. Read from the same state the
// picture is drawn from.
#pragma once

#include "game/Spieldaten.h"

#include <array>
#include <string>

// "A1" for point 1 up to "E5" for point 25: the column letter and the row
// number as they stand on the board's rails, row 1 at the top.
std::string FeldName(int feld);

// "B3, roter Stein", "B3, blauer Stein" or "B3, leer"; a point with a
// target marker adds ", Zugziel", the points of a hint ", Tipp: von" and
// ", Tipp: nach" (in the interface language).
std::string FeldAnsage(const Spieldaten& d, int feld);

// "Am Zug: <name> (rot)" or "Am Zug: <name> (blau)".
std::string AmZugAnsage(const Spieldaten& d);

// What the board showed when assistive technology was last told of it.
struct TZugstand {
    std::array<int, 26> Brett{};
    int AmZug = 0;
    int Wahl = 0, Ziel = 0; // the computer's announced move, 0 none
    bool Bekannt = false;
};
TZugstand ZugstandVon(const Spieldaten& d);

// What to announce since `vorher`: a move made ("Rot zieht von A4 nach
// B3."), the computer's announced move ("Der Computer zieht von B2 nach
// C3.") and a change of turn; "" when nothing of that changed. A take-back or
// a new game names only whose turn it is.
std::string Zugansage(const TZugstand& vorher, const Spieldaten& d);
