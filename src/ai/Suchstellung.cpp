// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Suchstellung.h"

#include "game/Tabellen.h"

#include <bit>

namespace {

// Cells count from 1, so cell 7 becomes bit 6. A cell of 0 would give a negative shift, which is
// undefined.
constexpr TFelder Bit(int feld) {
    return TFelder{1} << (feld - 1);
}

constexpr TFelder Maske(auto felder) {
    TFelder m = 0;
    for (int feld : felder) m |= Bit(feld);
    return m;
}

constexpr TFelder Neutral = [] {
    TFelder m = 0;
    for (int feld = 1; feld <= 25; ++feld)
        if (IstNeutral(feld)) m |= Bit(feld);
    return m;
}();

// Slot 0 stays empty so that a player's number indexes the array directly.
constexpr std::array<TFelder, 3> Heim = {0, Maske(HeimSpieler1), Maske(HeimSpieler2)};

// Cells from which direction d stays on the board without wrapping: the
// source conditions of the move test.
constexpr std::array<TFelder, 9> Quelle = [] {
    std::array<TFelder, 9> q{};
    for (int feld = 1; feld <= 25; ++feld) {
        // Rows are five cells wide: cell 6 leaves remainder 1 and starts a row, cell 10 leaves 0
        // and ends one.
        const bool links = feld % 5 == 1, rechts = feld % 5 == 0;
        const bool erlaubt[9] = {false,
                                 feld >= 7 && !links,
                                 feld >= 6,
                                 feld >= 6 && !rechts,
                                 feld >= 2 && !links,
                                 feld <= 24 && !rechts,
                                 feld <= 20 && !links,
                                 feld <= 20,
                                 feld <= 19 && !rechts};
        for (int d = 1; d <= 8; ++d)
            if (erlaubt[d]) q[d] |= Bit(feld);
    }
    return q;
}();

// Drops nothing that leaves the board, so callers mask with Quelle first or shift back a set that
// came from there.
constexpr TFelder Schiebe(TFelder m, int versatz) {
    return versatz > 0 ? m << versatz : m >> -versatz;
}

// Fixed random keys per cell and content, made at compile time so every
// build hashes alike.
constexpr std::uint64_t Mische(std::uint64_t x) {
    // Adding, xoring with a right shift and multiplying by an odd number can each be undone, so
    // different inputs never give the same key.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Cell times 3 plus content is unique: cell 1 uses 3 to 5, cell 25 ends at 77. That also keeps
// clear of the 1000 used for the side to move.
constexpr std::array<std::array<std::uint64_t, 3>, 26> SteinSchluessel = [] {
    std::array<std::array<std::uint64_t, 3>, 26> k{};
    for (int feld = 1; feld <= 25; ++feld)
        for (int art = 0; art < 3; ++art)
            k[feld][art] = Mische(static_cast<std::uint64_t>(feld * 3 + art));
    return k;
}();
constexpr std::uint64_t Spieler2Schluessel = Mische(1000);

// The targets `spieler` reaches in direction d: an empty point, or an
// enemy stone on a neutral point when exchanges are allowed.
TFelder Ziele(const TSuchstellung& s, std::uint8_t spieler, int d) {
    const TFelder eigene = s.Steine[spieler];
    const TFelder belegt = s.Steine[0] | s.Steine[1] | s.Steine[2];
    const TFelder frei = ~belegt | (s.Tausch ? (belegt & ~eigene & Neutral) : 0);
    // Within one direction each target has exactly one source, so callers can shift a target back
    // to find its stone. The bits above cell 25 that are set in frei do no harm, because Quelle
    // lets no stone leave the board.
    return Schiebe(eigene & Quelle[d], Richtung[d]) & frei;
}

} // namespace

TSuchstellung SuchstellungAus(const TTurnier& t, std::uint8_t amZug) {
    TSuchstellung s;
    for (int feld = 1; feld <= 25; ++feld) {
        const std::int32_t v = t.Brett[feld];
        if (v == 0) continue;
        const int art = v == 1 || v == 2 ? v : 0;
        s.Steine[art] |= Bit(feld);
        // Empty cells add nothing to the key. The rule flags are not mixed in either, so keys
        // compare only between positions under the same rules.
        s.Schluessel ^= SteinSchluessel[feld][art];
    }
    // Only the value 1 sets a rule, as in the move test.
    s.Senkrecht = t.ErlaubtSenkrecht == 1;
    s.Waagerecht = t.ErlaubtWaagerecht == 1;
    s.Tausch = t.ErlaubtTausch == 1;
    s.AmZug = amZug;
    if (amZug == 2) s.Schluessel ^= Spieler2Schluessel;
    return s;
}

int Zuege(const TSuchstellung& s, TZugliste& zuege) {
    int n = 0;
    for (int d = 1; d <= 8; ++d) {
        if (!RichtungErlaubt(s.Senkrecht, s.Waagerecht, d)) continue;
        // Clearing the lowest bit each round lists targets in rising order within a direction, so
        // equal positions give equal lists.
        for (TFelder z = Ziele(s, s.AmZug, d); z != 0; z &= z - 1) {
            const int nach = std::countr_zero(z) + 1;
            zuege[n++] = {static_cast<std::uint8_t>(nach - Richtung[d]),
                          static_cast<std::uint8_t>(nach)};
        }
    }
    return n;
}

TBeweglichkeit Beweglichkeit(const TSuchstellung& s, std::uint8_t spieler) {
    TBeweglichkeit b;
    for (int d = 1; d <= 8; ++d) {
        if (!RichtungErlaubt(s.Senkrecht, s.Waagerecht, d)) continue;
        const TFelder z = Ziele(s, spieler, d);
        // Counts steps, while the masks below count stones: a stone with three steps adds 3 here
        // but sets a single bit there.
        b.Zuege += std::popcount(z);
        b.Bewegliche |= Schiebe(z, -Richtung[d]);
        // Player 1 moves up the board (directions 1 to 3), player 2 down.
        if (spieler == 1 ? d <= 3 : d >= 6) b.Vorwaerts |= Schiebe(z, -Richtung[d]);
    }
    return b;
}

TFelder HinausOhneEigene(const TSuchstellung& s, std::uint8_t spieler) {
    // As in Ziele, with his own stones counted as empty points.
    const TFelder fremde = s.Steine[0] | s.Steine[3 - spieler];
    const TFelder frei = ~fremde | (s.Tausch ? (fremde & Neutral) : 0);
    TFelder m = 0;
    for (int d = 1; d <= 8; ++d) {
        if (!RichtungErlaubt(s.Senkrecht, s.Waagerecht, d)) continue;
        const TFelder ziele = Schiebe(s.Steine[spieler] & Quelle[d], Richtung[d]) & frei;
        // Steps between his own home points free nothing and drop out: for player 1 on cell 22, a
        // step to 16 does not count but one to 18 does. Stones outside his home can appear in the
        // result too, so callers intersect it with the home points.
        m |= Schiebe(ziele & ~Heim[spieler], -Richtung[d]);
    }
    return m;
}

void Tausche(TSuchstellung& s, TZug z) {
    const TFelder von = Bit(z.Von), nach = Bit(z.Nach);
    for (int art = 0; art < 3; ++art) {
        TFelder& m = s.Steine[art];
        const bool aufVon = m & von, aufNach = m & nach;
        // Equal bits mean this content is on neither cell or on both, so swapping changes nothing.
        if (aufVon == aufNach) continue;
        // Exactly one of the two bits is set, so flipping both moves the stone. In an exchange
        // this happens for both contents, one in each direction.
        m ^= von | nach;
        s.Schluessel ^= SteinSchluessel[z.Von][art] ^ SteinSchluessel[z.Nach][art];
    }
    s.AmZug = static_cast<std::uint8_t>(3 - s.AmZug);
    s.Schluessel ^= Spieler2Schluessel;
}

TFelder HeimFelder(std::uint8_t spieler) {
    return Heim[spieler];
}

bool VorgaengerHatHeim(const TSuchstellung& s) {
    const int vorgaenger = 3 - s.AmZug;
    // This is the home of the side now to move, so the test makes sense only after Tausche has
    // passed the turn.
    const TFelder ziel = Heim[3 - vorgaenger];
    return (s.Steine[vorgaenger] & ziel) == ziel;
}
