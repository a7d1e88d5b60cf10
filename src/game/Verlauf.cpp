// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Verlauf.h"

#include <algorithm>

long TVerlauf::Ziel(const TTurnier& aktuell) const {
    const long letzter = static_cast<long>(VorZug.size()) - 1;
    if (aktuell.Gegner != 0) return letzter;
    // Against the computer only player 1's moves are points to return to;
    // the computer's opening move of a game alone is not taken back.
    for (long i = letzter; i >= 0; --i)
        if (VorZug[static_cast<std::size_t>(i)].AmZug == 1) return i;
    return -1;
}

bool TVerlauf::KannZuruecknehmen(const TTurnier& aktuell) const {
    return Ziel(aktuell) >= 0;
}

std::optional<TTurnier> TVerlauf::Zuruecknehmen(const TTurnier& aktuell) {
    const long i = Ziel(aktuell);
    if (i < 0) return std::nullopt;
    const TTurnier& vorher = VorZug[static_cast<std::size_t>(i)];
    TTurnier t = aktuell;
    std::copy(std::begin(vorher.Brett), std::end(vorher.Brett), std::begin(t.Brett));
    t.AmZug = vorher.AmZug;
    t.Restzeit1 = vorher.Restzeit1;
    t.Restzeit2 = vorher.Restzeit2;
    VorZug.resize(static_cast<std::size_t>(i));
    return t;
}
