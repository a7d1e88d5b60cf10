// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Anfaengerzug.h"

#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zuege.h"

#include <vector>

namespace {

// A step that ends the game at once: all home points, or player 1 left
// without a step.
bool GewinntSofort(const TTurnier& t, TZug z, TRichtungen& richtungen) {
    TTurnier nachher = t;
    FuehreZugAus(nachher, z.Von, z.Nach);
    return HeimBesetzt(nachher, 2) || !KannZiehen(nachher, 1, richtungen);
}

// Steps that bring a stone nearer player 1's side: down the board, one row
// or more. Steps up or sideways are where a weak choice turns pointless.
bool Vorwaerts(TZug z) {
    return (z.Nach - 1) / 5 > (z.Von - 1) / 5;
}

int Ziehung(const std::function<int()>& zufall) {
    return (zufall() % 56 + 56) % 56;
}

// A whole number below n (at most 56 * 56) from two draws of 0..55 at a
// time, without the bias of a plain remainder.
int Unter(const std::function<int()>& zufall, int n) {
    const int grenze = 56 * 56 - 56 * 56 % n;
    int r;
    do r = Ziehung(zufall) * 56 + Ziehung(zufall);
    while (r >= grenze);
    return r % n;
}

} // namespace

bool WaehleAnfaengerZug(const TTurnier& t, TComputerDaten& daten, TRichtungen& richtungen,
                        const std::function<int()>& zufall, std::uint8_t& startfeld,
                        std::uint8_t& zielfeld) {
    const std::vector<TZug> zuege = LegaleZuege(t, 2);
    for (const TZug z : zuege)
        if (GewinntSofort(t, z, richtungen)) {
            startfeld = z.Von;
            zielfeld = z.Nach;
            return true;
        }
    std::uint8_t von = 0, nach = 0;
    if (!WaehleComputerZug(t, daten, richtungen, zufall, von, nach)) return false;
    startfeld = von;
    zielfeld = nach;
    if (Unter(zufall, 100) >= AnfaengerFehlerProzent) return true;
    std::vector<TZug> andere;
    for (const TZug z : zuege)
        if (Vorwaerts(z) && !(z == TZug{von, nach})) andere.push_back(z);
    if (andere.empty()) return true;
    const TZug z = andere[static_cast<std::size_t>(Unter(zufall, static_cast<int>(andere.size())))];
    startfeld = z.Von;
    zielfeld = z.Nach;
    return true;
}
