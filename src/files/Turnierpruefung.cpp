// SPDX-License-Identifier: GPL-3.0-or-later
// Which records a tournament file may hold. Beyond the signature, a record is
// refused when it holds a value this program never writes and that would
// make the game show nonsense, get stuck or corrupt itself later; values the
// program never writes but handles soundly (a rule flag of 2 in a chosen
// rule set, which counts as not set) are let through, and so are the
// reserved and padding bytes.
#include "files/Turnierdatei.h"

#include "game/Spielende.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr unsigned char Kennung[6] = {5, 'W', 'U', '-', 'P', 'E'};

bool BrettGueltig(const TTurnier& t) {
    if (t.Brett[0] != -1) return false;
    int steine[3] = {0, 0, 0};
    for (int feld = 1; feld <= 25; ++feld) {
        const std::int32_t v = t.Brett[feld];
        if (v < 0 || v > 2) return false;
        ++steine[v];
    }
    return steine[1] == 7 && steine[2] == 7;
}

bool ZeitenGueltig(const TTurnier& t) {
    if (t.Zeitmodus > 2) return false;
    if (t.Zeitmodus == 0) return true; // the times are not used at all then
    // A clock only runs between two humans; against the computer the same
    // timer completes the computer's move and would move the wrong stones.
    if (t.Gegner != 1) return false;
    // A limit of zero or less loses the game on the first tick.
    return t.Zeitlimit > 0 && t.Restzeit1 >= 0 && t.Restzeit2 >= 0;
}

// The rule set shown must be the one played: "Klassisch" with no extra move
// allowed, "Erweitert" with all three.
bool RegelnGueltig(const TTurnier& t) {
    const std::uint8_t flags[3] = {t.ErlaubtSenkrecht, t.ErlaubtWaagerecht, t.ErlaubtTausch};
    switch (t.Regel) {
    case 0:
        return std::none_of(std::begin(flags), std::end(flags), [](auto f) { return f == 1; });
    case 1:
        return std::all_of(std::begin(flags), std::end(flags), [](auto f) { return f == 1; });
    default:
        return t.Regel == 2;
    }
}

// A game that the turn change would already have decided never reaches a
// file: the side to move can move, and the side that moved last has not
// taken its home points. Anything else would wait for a move that cannot
// come.
bool SpielOffen(const TTurnier& t) {
    TRichtungen r;
    return !HeimBesetzt(t, static_cast<std::uint8_t>(3 - t.AmZug)) && KannZiehen(t, t.AmZug, r);
}

bool Glaubwuerdig(const TTurnier& t) {
    return t.Name1.Laenge <= 10 && t.Name2.Laenge <= 10 && (t.AmZug == 1 || t.AmZug == 2) &&
           t.Gegner <= 1 && RegelnGueltig(t) && BrettGueltig(t) && ZeitenGueltig(t) &&
           SpielOffen(t);
}

} // namespace

LadeErgebnis PruefeTurnierDaten(const unsigned char* daten, std::size_t laenge, TTurnier& ziel) {
    if (daten == nullptr || laenge < sizeof(TTurnier)) return LadeErgebnis::LesenFehlgeschlagen;
    if (!std::equal(std::begin(Kennung), std::end(Kennung), daten))
        return LadeErgebnis::FalscheDaten;
    TTurnier t;
    std::memcpy(&t, daten, sizeof t);
    if (!Glaubwuerdig(t)) return LadeErgebnis::FalscheDaten;
    ziel = t;
    return LadeErgebnis::Ok;
}
