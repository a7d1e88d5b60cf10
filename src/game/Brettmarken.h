// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shows beside the stones, decided from the state alone: the
// selected stone, the points it may reach, a hinted move and the keyboard
// frame. The picture and the screen reader's names are both made from it.
#pragma once

#include "game/Spieldaten.h"

#include <array>
#include <cstdint>

enum class Marke : std::uint8_t {
    Keine,
    Auswahl,    // the selected stone (or the computer's chosen one)
    Ziel,       // an empty point the selected stone may step to
    Tauschziel, // an enemy stone it may change places with
    TippVon,    // the stone a hint proposes to move
    TippNach,   // where the hint proposes to move it
};

struct TFeldmarke {
    Marke Art = Marke::Keine;
    std::uint8_t Farbe = 0; // the colours of player 1 (red) or 2 (blue)

    bool operator==(const TFeldmarke&) const = default;
};

struct TBrettmarken {
    std::array<TFeldmarke, 26> Feld{}; // index 1..25
    std::uint8_t Rahmen = 0;           // the keyboard frame's point, 0 none
};

// The player who plays at the keyboard in this game: player 2 between two
// humans; player 1 against the computer once he has used a game key.
std::uint8_t Tastaturspieler(const Spielstand& s);

// Every marker for the state `s`. Move hints (the reachable points) only with
// MitZughilfe = 1; while the computer's announced move waits, its stone and
// that one target, if it is a legal step. Cells outside 1..25 mark nothing.
TBrettmarken Brettmarken(const Spielstand& s);
