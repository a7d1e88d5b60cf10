// SPDX-License-Identifier: GPL-3.0-or-later
// Making a move on the record, and listing the moves a side has.
#pragma once

#include "game/Turnier.h"

#include <cstdint>
#include <vector>

struct TZug {
    std::uint8_t Von = 0;
    std::uint8_t Nach = 0;
    bool operator==(const TZug&) const = default;
};

// The one place where a move is made: the stone on `von` and whatever lies
// on `nach` change places (an empty point, or an enemy stone under the
// exchange rule). Doing the same move again restores the board. Cells
// outside 1..25 change nothing and give false.
bool FuehreZugAus(TTurnier& t, std::uint8_t von, std::uint8_t nach);

// Every legal move of `spieler` on t.Brett, by source cell and then by
// direction 1..8.
std::vector<TZug> LegaleZuege(const TTurnier& t, std::uint8_t spieler);
