// Which records a tournament file may hold. Beyond the signature, a record is
// refused when it holds a value this program never writes and that would
// make the game show nonsense or corrupt itself later; values the program
// never writes but handles soundly (a rule flag of 2, which counts as not
// set) are let through, and so are the reserved and padding bytes.
#include "files/Turnierdatei.h"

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

bool Glaubwuerdig(const TTurnier& t) {
    return t.Name1.Laenge <= 10 && t.Name2.Laenge <= 10 && (t.AmZug == 1 || t.AmZug == 2) &&
           t.Gegner <= 1 && t.Regel <= 2 && BrettGueltig(t) && ZeitenGueltig(t);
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
