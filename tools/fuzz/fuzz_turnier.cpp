// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness for the tournament-file check. Beyond "no crash", it
// holds the check to its promises: a refused input leaves the target alone,
// a short input is a failed read, and an accepted record is the input's
// first 168 bytes and safe for the move rules to work on.
#include "files/Turnierdatei.h"
#include "game/Codepage.h"
#include "game/Spielende.h"
#include "game/Zugregeln.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    TTurnier ziel;
    std::memset(&ziel, 0x5A, sizeof ziel);
    const TTurnier vorher = ziel;
    const LadeErgebnis e = PruefeTurnierDaten(daten, laenge, ziel);

    if (laenge < sizeof(TTurnier)) Pruefe(e == LadeErgebnis::LesenFehlgeschlagen);
    if (e != LadeErgebnis::Ok) {
        Pruefe(std::memcmp(&ziel, &vorher, sizeof ziel) == 0);
        return 0;
    }
    Pruefe(std::memcmp(&ziel, daten, sizeof ziel) == 0);
    Pruefe(ziel.Brett[0] == -1 && (ziel.AmZug == 1 || ziel.AmZug == 2));

    // What the game does with a loaded record: names, moves, game end.
    volatile std::size_t n = Cp1252ZuUtf8(Text(ziel.Name1)).size();
    n = n + Cp1252ZuUtf8(Text(ziel.Name2)).size();
    TRichtungen r;
    int steine[3] = {0, 0, 0};
    for (std::uint8_t feld = 1; feld <= 25; ++feld) {
        const std::int32_t v = ziel.Brett[feld];
        Pruefe(v >= 0 && v <= 2);
        ++steine[v];
        if (v != 0) ZugMoeglich(ziel, feld, static_cast<std::uint8_t>(v), r);
    }
    Pruefe(steine[1] == 7 && steine[2] == 7);
    HeimBesetzt(ziel, ziel.AmZug);
    KannZiehen(ziel, ziel.AmZug, r);
    return 0;
}
