// SPDX-License-Identifier: GPL-3.0-or-later
// Move-path counting from a position: the number of distinct sequences of
// `tiefe` moves, sides alternating, without any game-end test on the way.
// Its known values for the start position catch any change in the rules.
#pragma once

#include "game/Turnier.h"

#include <cstdint>

// `t` is changed during the count and restored before returning.
std::uint64_t Perft(TTurnier& t, int tiefe, std::uint8_t am);
