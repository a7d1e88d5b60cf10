// SPDX-License-Identifier: GPL-3.0-or-later
// The move test: the one place where the rules of movement live.
#pragma once

#include "game/Turnier.h"

#include <array>
#include <cstdint>

// Per direction 1..8 (index 0 unused): 1 = the tested stone may step there.
using TRichtungen = std::array<std::uint8_t, 9>;

// Works out in which directions the stone on `feld` may step when `spieler`
// moves it under the rule flags of `t`. Overwrites all of `richtungen`; true
// when at least one direction is allowed. Does not look at whose stone it is.
bool ZugMoeglich(const TTurnier& t, std::uint8_t feld, std::uint8_t spieler,
                 TRichtungen& richtungen);
