// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Zuege.h"

#include "game/Perft.h"
#include "game/Tabellen.h"
#include "game/Zugregeln.h"

#include <utility>

// Moving, listing moves and counting positions all work on one TTurnier record. A move only swaps
// two cells, and none of these functions touches AmZug, so the side is passed in. LegaleZuege
// turns the directions ZugMoeglich allows into target cells, and Perft recurses over that list,
// undoing each move by repeating it.
bool FuehreZugAus(TTurnier& t, std::uint8_t von, std::uint8_t nach) {
    if (von < 1 || von > 25 || nach < 1 || nach > 25) return false;
    std::swap(t.Brett[von], t.Brett[nach]);
    return true;
}

std::vector<TZug> LegaleZuege(const TTurnier& t, std::uint8_t spieler) {
    std::vector<TZug> zuege;
    TRichtungen r;
    for (std::uint8_t feld = 1; feld <= 25; ++feld) {
        if (t.Brett[feld] != spieler || !ZugMoeglich(t, feld, spieler, r)) continue;
        for (int d = 1; d <= 8; ++d)
            if (r[d] == 1) zuege.push_back({feld, static_cast<std::uint8_t>(feld + Richtung[d])});
    }
    return zuege;
}

std::uint64_t Perft(TTurnier& t, int tiefe, std::uint8_t am) {
    if (tiefe <= 0) return 1;
    const auto zuege = LegaleZuege(t, am);
    // The last ply is counted without making its moves; a side that cannot move adds 0.
    if (tiefe == 1) return zuege.size();
    std::uint64_t n = 0;
    for (const TZug& z : zuege) {
        FuehreZugAus(t, z.Von, z.Nach);
        // 3 - am alternates the sides: 1 gives 2, 2 gives 1.
        n += Perft(t, tiefe - 1, static_cast<std::uint8_t>(3 - am));
        FuehreZugAus(t, z.Von, z.Nach);
    }
    return n;
}
