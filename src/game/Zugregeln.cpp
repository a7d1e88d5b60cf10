// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Zugregeln.h"

#include "game/Tabellen.h"

namespace {

// Whether direction d may leave cell a without leaving the board or
// wrapping into the next row.
bool QuelleErlaubt(int d, int a) {
    // Cells run row by row, five to a row: 6 is a left edge (6 % 5 == 1), 10 a right edge (10 % 5
    // == 0).
    bool links = a % 5 == 1, rechts = a % 5 == 0;
    switch (d) {
    case 1:
        return a >= 7 && !links;
    case 2:
        return a >= 6;
    case 3:
        return a >= 6 && !rechts;
    case 4:
        return a >= 2 && !links;
    case 5:
        return a <= 24 && !rechts;
    case 6:
        return a <= 20 && !links;
    case 7:
        return a <= 20;
    case 8:
        return a <= 19 && !rechts;
    }
    return false;
}

} // namespace

bool ZugMoeglich(const TTurnier& t, std::uint8_t feld, std::uint8_t spieler,
                 TRichtungen& richtungen) {
    // Cleared before the range check, so a rejected cell leaves no directions from an earlier
    // test.
    richtungen.fill(0);
    if (feld < 1 || feld > 25) return false;
    const bool senkrecht = t.ErlaubtSenkrecht == 1;
    const bool waagerecht = t.ErlaubtWaagerecht == 1;
    const bool tausch = t.ErlaubtTausch == 1;
    bool ergebnis = false;
    for (int d = 1; d <= 8; ++d) {
        // Must come before the board is read: only then is the target sure to lie in 1..25.
        if (!QuelleErlaubt(d, feld)) continue;
        // Directions 2 and 7 depend on ErlaubtSenkrecht, 4 and 5 on ErlaubtWaagerecht; 1, 3, 6 and
        // 8 need no flag.
        if ((d == 2 || d == 7) && !senkrecht) continue;
        if ((d == 4 || d == 5) && !waagerecht) continue;
        const int ziel = feld + Richtung[d];
        const std::int32_t inhalt = t.Brett[ziel];
        bool erlaubt;
        // Any value other than 0 and `spieler` counts as an enemy stone, which needs both the
        // exchange rule and a neutral target.
        if (inhalt == 0)
            erlaubt = true;
        else if (inhalt == spieler)
            erlaubt = false;
        else
            erlaubt = tausch && IstNeutral(ziel);
        if (erlaubt) {
            richtungen[d] = 1;
            ergebnis = true;
        }
    }
    return ergebnis;
}
