// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Analyse.h"

#include "game/Tabellen.h"

namespace {

// Any value of `spieler` other than 1 is looked up in player 2's home.
bool IstHeimVon(std::uint8_t spieler, int feld) {
    const auto& heim = spieler == 1 ? HeimSpieler1 : HeimSpieler2;
    for (auto h : heim)
        if (h == feld) return true;
    return false;
}

// Counts the stones of `spieler` that can move, stand still, or can step
// forward: up the board (directions 1..3) for player 1, down (6..8) for player 2.
void ZaehleBeweglichkeit(const TTurnier& t, std::uint8_t spieler, TAnalyse& a,
                         TRichtungen& richtungen) {
    // First of three neighbouring direction indexes: 6 makes the test below read 6, 7 and 8.
    const int vorn = spieler == 1 ? 1 : 6;
    for (std::uint8_t feld = 1; feld <= 25; ++feld) {
        if (t.Brett[feld] != spieler) continue;
        // Has to run before the forward test, which reads what `richtungen` holds for this stone.
        if (!ZugMoeglich(t, feld, spieler, richtungen)) {
            ++a.Blockiert;
            if (IstHeimVon(spieler, feld)) ++a.BlockiertImHeim;
        }
        // A stone with several forward steps still counts once.
        if (richtungen[vorn] || richtungen[vorn + 1] || richtungen[vorn + 2]) ++a.Vorwaerts;
    }
}

} // namespace

void AnalyseBrett(const TTurnier& t, TAnalyseFeld& analyse, TRichtungen& richtungen) {
    // The counts below are only ever incremented, so they must start from zero.
    analyse = {};
    // One side's home is the other's goal, so a single pass serves both players.
    for (auto feld : HeimSpieler2) {
        if (t.Brett[feld] == 1) ++analyse[1].ImZiel;
        if (t.Brett[feld] == 2) ++analyse[2].ImHeim;
    }
    for (auto feld : HeimSpieler1) {
        if (t.Brett[feld] == 2) ++analyse[2].ImZiel;
        if (t.Brett[feld] == 1) ++analyse[1].ImHeim;
    }
    ZaehleBeweglichkeit(t, 1, analyse[1], richtungen);
    ZaehleBeweglichkeit(t, 2, analyse[2], richtungen);
}
