// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for looking at the computer's scores in tests.
#pragma once

#include "ai/Computerzug.h"
#include "game/Tabellen.h"

#include <map>
#include <utility>

// Scores every step of player 2 on `t`; the draw walks through all 56
// entries in turn, so it always ends.
inline TComputerDaten Bewerte(const TTurnier& t) {
    TComputerDaten daten;
    TRichtungen richtungen{};
    int n = 0;
    std::uint8_t start = 0, ziel = 0;
    WaehleComputerZug(
        t, daten, richtungen, [&] { return n++ % 56; }, start, ziel);
    return daten;
}

// The score of the step from `feld` in direction `d`; -1 when no stone of
// player 2 was listed on `feld`.
inline int Wert(const TComputerDaten& daten, int feld, int d) {
    for (int k = 1; k <= 7; ++k)
        if (daten.Steinfelder[k] == feld) return daten.Zugwert[k][d];
    return -1;
}

// Every legal step as (source, target) -> score.
inline std::map<std::pair<int, int>, int> Schritte(const TComputerDaten& daten) {
    std::map<std::pair<int, int>, int> s;
    for (int k = 1; k <= 7; ++k)
        for (int d = 1; d <= 8; ++d)
            if (daten.Zugwert[k][d] > 0)
                s[{daten.Steinfelder[k], daten.Steinfelder[k] + Richtung[d]}] = daten.Zugwert[k][d];
    return s;
}
