// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Anfaengerzug.h"

#include "ai/Rennweg.h"
#include "ai/Suchstellung.h"

#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zuege.h"

#include <algorithm>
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
// or more. Steps up are where a weak choice turns pointless.
bool Vorwaerts(TZug z) {
    return (z.Nach - 1) / 5 > (z.Von - 1) / 5;
}

// With sideways steps as the only ones besides the diagonals, the normal
// computer finishes slowly, and a beginner spoiling with forward steps alone
// still won 35-42 % of games against it. There a spoiled move may also be a
// sideways step, the rule set's own kind of step, which loses time but goes
// nowhere back: the beginner then lost 98 % of 200 games to the normal
// computer and still beat the random mover in 92.5 %.
// Near the goal a lost step costs a won race, so only while its stones
// still need this many steps or more.
constexpr int SeitwaertsAbRennweg = 8;

bool VerdirbtSeitwaerts(const TSuchstellung& s) {
    return NurWaagerecht(s) &&
           Rennweg(s.Steine[2], HeimFelder(1), false, true) >= SeitwaertsAbRennweg;
}

bool Seitwaerts(TZug z) {
    return (z.Nach - 1) / 5 == (z.Von - 1) / 5;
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

bool FuehrtZurueck(const TTurnier& t, std::uint8_t spieler, TZug z,
                   std::span<const TTurnier> frueher) {
    TTurnier nachher = t;
    FuehreZugAus(nachher, z.Von, z.Nach);
    return std::any_of(frueher.begin(), frueher.end(), [&](const TTurnier& f) {
        return f.AmZug == 3 - spieler && std::equal(std::begin(f.Brett) + 1, std::end(f.Brett),
                                                    std::begin(nachher.Brett) + 1);
    });
}

bool WaehleAnfaengerZug(const TTurnier& t, std::span<const TTurnier> frueher, TComputerDaten& daten,
                        TRichtungen& richtungen, const std::function<int()>& zufall,
                        std::uint8_t& startfeld, std::uint8_t& zielfeld) {
    const std::vector<TZug> zuege = LegaleZuege(t, 2);
    for (const TZug z : zuege)
        if (GewinntSofort(t, z, richtungen)) {
            startfeld = z.Von;
            zielfeld = z.Nach;
            return true;
        }
    std::uint8_t von = 0, nach = 0;
    if (!WaehleComputerZug(t, daten, richtungen, zufall, von, nach)) return false;
    TZug wahl{von, nach};
    const TSuchstellung s = SuchstellungAus(t, 2);
    const bool seitwaerts = VerdirbtSeitwaerts(s), klassisch = Klassisch(s);
    std::vector<TZug> neue, schlechter;
    for (const TZug z : zuege)
        if (!FuehrtZurueck(t, 2, z, frueher)) {
            neue.push_back(z);
            if ((klassisch || Vorwaerts(z) || (seitwaerts && Seitwaerts(z))) && !(z == wahl))
                schlechter.push_back(z);
        }
    const bool wahlNeu = std::find(neue.begin(), neue.end(), wahl) != neue.end();
    const int fehler = klassisch ? AnfaengerFehlerProzentKlassisch : AnfaengerFehlerProzent;
    // A spoiled move, or a way out of going round in circles: forward (or
    // as above) if possible, else any step to a position not seen yet.
    if (!schlechter.empty() && (!wahlNeu || Unter(zufall, 100) < fehler))
        wahl = schlechter[static_cast<std::size_t>(
            Unter(zufall, static_cast<int>(schlechter.size())))];
    else if (!wahlNeu && !neue.empty())
        wahl = neue[static_cast<std::size_t>(Unter(zufall, static_cast<int>(neue.size())))];
    startfeld = wahl.Von;
    zielfeld = wahl.Nach;
    return true;
}
