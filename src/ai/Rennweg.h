// SPDX-License-Identifier: GPL-3.0-or-later
// The length of the race: stones are never taken, so once neither side can
// hold the other up, the game goes to the side whose stones need the fewest
// steps to fill the other side's home points.
#pragma once

#include "ai/Suchstellung.h"

#include <cstdint>
#include <vector>

// The fewest steps that put the stones on the targets, each stone on a
// target of its own, on an empty board with the straight (`senkrecht`) and
// sideways (`waagerecht`) steps allowed or not; diagonal steps always are. A
// target out of a stone's reach (without straight steps a stone keeps its
// colour of point) costs 40 steps. Stones already on targets stay there; of
// the others at most seven, in cell order, go to the free targets, so any
// board gives a value.
int Rennweg(TFelder steine, TFelder ziele, bool senkrecht, bool waagerecht);

// Rennweg of one side's stones to the other side's home points, remembered
// per set of stones and rules: the search meets the same sets again and again.
class TRennwege {
  public:
    int Von(const TSuchstellung& s, std::uint8_t spieler);

  private:
    struct TEintrag {
        std::uint32_t Schluessel = 0; // 0: empty
        std::int32_t Wert = 0;
    };
    std::vector<TEintrag> Tabelle;
};
