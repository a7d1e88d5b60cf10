// Move-path counting from a position: the number of distinct sequences of
// `tiefe` moves, sides alternating, without any game-end test on the way.
// Shared by the golden-value test and the benchmark.
#pragma once

#include "game/Tabellen.h"
#include "game/Turnier.h"
#include "game/Zugregeln.h"

#include <cstdint>

// `t` is changed during the count and restored before returning.
inline std::uint64_t Perft(TTurnier& t, int tiefe, std::uint8_t am) {
    if (tiefe <= 0) return 1;
    std::uint64_t n = 0;
    const std::uint8_t anderer = static_cast<std::uint8_t>(3 - am);
    for (std::uint8_t feld = 1; feld <= 25; ++feld) {
        TRichtungen r;
        if (t.Brett[feld] != am || !ZugMoeglich(t, feld, am, r)) continue;
        for (int d = 1; d <= 8; ++d) {
            if (!r[d]) continue;
            if (tiefe == 1) {
                ++n;
                continue;
            }
            const int ziel = feld + Richtung[d];
            const std::int32_t vorher = t.Brett[ziel];
            t.Brett[feld] = vorher;
            t.Brett[ziel] = am;
            n += Perft(t, tiefe - 1, anderer);
            t.Brett[ziel] = vorher;
            t.Brett[feld] = am;
        }
    }
    return n;
}
