// SPDX-License-Identifier: GPL-3.0-or-later
// Win and mobility tests used after every move.
#pragma once

#include "game/Turnier.h"
#include "game/Zugregeln.h"

#include <cstdint>

// True when `spieler` holds all seven home points of the other player.
bool HeimBesetzt(const TTurnier& t, std::uint8_t spieler);

// True when some stone of `spieler` has a legal step. Uses `richtungen` as
// scratch, like every move test.
bool KannZiehen(const TTurnier& t, std::uint8_t spieler, TRichtungen& richtungen);

// Whether `spieler`, who has just moved, has won with it: he holds the other
// side's home points (tested first), or the other side cannot move.
bool GewinntNachZug(const TTurnier& t, std::uint8_t spieler, TRichtungen& richtungen);
