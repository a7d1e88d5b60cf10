// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Spielende.h"

#include "game/Tabellen.h"

bool HeimBesetzt(const TTurnier& t, std::uint8_t spieler) {
    const auto& ziel = spieler == 1 ? HeimSpieler2 : HeimSpieler1;
    for (auto feld : ziel)
        if (t.Brett[feld] != spieler) return false;
    return true;
}

// When the home points are filled, KannZiehen is skipped and `richtungen` keeps its old content.
bool GewinntNachZug(const TTurnier& t, std::uint8_t spieler, TRichtungen& richtungen) {
    const auto anderer = static_cast<std::uint8_t>(spieler == 1 ? 2 : 1);
    return HeimBesetzt(t, spieler) || !KannZiehen(t, anderer, richtungen);
}

// Goes on after a hit, so `richtungen` is left from the player's highest-numbered stone, which
// need not be one that can move.
bool KannZiehen(const TTurnier& t, std::uint8_t spieler, TRichtungen& richtungen) {
    bool kann = false;
    for (std::uint8_t feld = 1; feld <= 25; ++feld)
        if (t.Brett[feld] == spieler && ZugMoeglich(t, feld, spieler, richtungen)) kann = true;
    return kann;
}
