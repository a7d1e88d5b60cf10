// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Stellungswert.h"

#include <array>
#include <bit>

namespace {

constexpr int ProReihe = 10;  // per row a stone has come towards the other side
constexpr int ImZiel = 25;    // extra for a stone on one of the other side's home points
constexpr int ProZug = 4;     // per legal step
constexpr int Blockiert = 12; // per stone without a step
// With sideways but no straight steps most of a free stone's steps bring
// it no nearer its goal. There half the weight per step won 96.3 % of 1,000
// games against the normal computer instead of 92.3 %.
constexpr int ProZugSeitwaerts = 2;

// What the searching side expects of its opponent, who tends to step
// forward whenever it can: its stones still at home keep the last home
// points closed, less so when a step forward is open to them.
constexpr int GegnerDaheim = 15;
constexpr int GegnerOffen = 8;
// Under the classic rules a locked-up game is won by leaving the opponent
// without a step: every step and every free stone it keeps counts against.
// Straight and sideways steps or exchanges leave too many ways out for
// this to pay, so there it stays off.
constexpr int GegnerZug = 8;
constexpr int GegnerBlockiert = 20;
// Per step the side's stones still need to fill the other side's home
// points, on top of the rows they have come. With straight or sideways steps
// or exchanges, games used to lock up with both sides one stone short, the
// searching side's last stone the one farther from its goal; counting the
// race's length steers it clear of those. Under the classic rules it lost
// far more games than it won, so there it stays off.
constexpr int ProRennschritt = 20;
// With exchanges alone the games that locked up were races lost by a step,
// the loser holding a block by exchanging back and forth. A heavier race
// keeps out of more of them: 95.4 % of 1,000 games won instead of 93.8 %.
constexpr int ProRennschrittTausch = 30;

// The value of a player-2 stone on each cell. Player 1's board is the same
// turned half round, cell n becoming 26 - n, which maps the home points and
// the move rules onto each other.
constexpr std::array<int, 26> Feldwert = [] {
    std::array<int, 26> w{};
    for (int feld = 1; feld <= 25; ++feld) w[feld] = ProReihe * ((feld - 1) / 5);
    for (int feld : {16, 20, 21, 22, 23, 24, 25}) w[feld] += ImZiel;
    return w;
}();

int ZugGewicht(const TSuchstellung& s) {
    return s.Waagerecht && !s.Senkrecht ? ProZugSeitwaerts : ProZug;
}

int RennGewicht(const TSuchstellung& s) {
    if (Klassisch(s)) return 0;
    return s.Tausch && !s.Senkrecht && !s.Waagerecht ? ProRennschrittTausch : ProRennschritt;
}

int Seite(const TSuchstellung& s, std::uint8_t spieler, const TBeweglichkeit& b,
          TRennwege& rennwege) {
    int wert = 0;
    for (TFelder m = s.Steine[spieler]; m != 0; m &= m - 1) {
        const int feld = std::countr_zero(m) + 1;
        wert += Feldwert[spieler == 2 ? feld : 26 - feld];
    }
    const int blockiert = std::popcount(s.Steine[spieler] & ~b.Bewegliche);
    wert += ZugGewicht(s) * b.Zuege - Blockiert * blockiert;
    if (const int gewicht = RennGewicht(s); gewicht != 0)
        wert -= gewicht * rennwege.Von(s, spieler);
    return wert;
}

// From the searching side's view.
int Erwartung(const TSuchstellung& s, std::uint8_t gegner, const TBeweglichkeit& b) {
    const TFelder daheim = s.Steine[gegner] & HeimFelder(gegner);
    return -GegnerDaheim * std::popcount(daheim) +
           GegnerOffen * std::popcount(daheim & b.Vorwaerts);
}

// The master's view of the other side's stones on their home points, the
// points it must fill: each still costs GegnerDaheim, but one that can step
// out gets back more than the strong computer gives, so the master leaves
// it a way out instead of closing it in for good. Against the random mover
// under horizontal rules this left 2 of 60 games capped instead of 5.
constexpr int MeisterOffen = 30;
// With sideways steps alone the master's last points were often held by
// stones its own stones had closed in: a stone that can step sideways onto
// another home point frees nothing, and the searched opponent never steps
// out on its own. There a stone on those points costs only while the
// master's stones bar every way off them; the other side's own stones in
// the way will move. Against the random mover at 20,000 positions per move
// this left 1 of 100 games capped instead of 15, against the normal
// computer 5 of 100 as before.
constexpr int MeisterZu = 60;

// With straight steps alone the same closing in left games capped too, but
// the stones there can also step straight out, so it costs only half as
// much on top of the weights above: against the random mover 5 of 200 games
// capped instead of 13, against the normal computer 11 instead of 17, at
// 20,000 positions per move on two seeds.
constexpr int MeisterZuSenkrecht = 30;

int MeisterErwartung(const TSuchstellung& s, std::uint8_t gegner, const TBeweglichkeit& b) {
    const TFelder daheim = s.Steine[gegner] & HeimFelder(gegner);
    if (NurWaagerecht(s)) return -MeisterZu * std::popcount(daheim & ~HinausOhneEigene(s, gegner));
    int wert =
        -GegnerDaheim * std::popcount(daheim) + MeisterOffen * std::popcount(daheim & b.Bewegliche);
    if (NurSenkrecht(s))
        wert -= MeisterZuSenkrecht * std::popcount(daheim & ~HinausOhneEigene(s, gegner));
    // A locked-up classic game is still won by leaving the opponent without
    // a step, but a stone closed in on a home point also keeps that point
    // from the master for good: only stones elsewhere count as gained.
    if (Klassisch(s))
        wert += -GegnerZug * b.Zuege +
                GegnerBlockiert * std::popcount(s.Steine[gegner] & ~daheim & ~b.Bewegliche);
    return wert;
}

} // namespace

int Meisterwert(const TSuchstellung& s, std::uint8_t ich, TRennwege& rennwege) {
    const std::uint8_t am = s.AmZug, anderer = static_cast<std::uint8_t>(3 - am);
    const TBeweglichkeit bAm = Beweglichkeit(s, am), bAnderer = Beweglichkeit(s, anderer);
    const int wert = Seite(s, am, bAm, rennwege) - Seite(s, anderer, bAnderer, rennwege);
    const int erwartung =
        ich == am ? MeisterErwartung(s, anderer, bAnderer) : -MeisterErwartung(s, am, bAm);
    return wert + erwartung;
}

int Stellungswert(const TSuchstellung& s, std::uint8_t ich, TRennwege& rennwege) {
    // With sideways steps alone the strong computer closed the other side's
    // home stones in just as the master once did and shuffled instead of
    // winning: against the random mover 434 of 500 games won, the rest
    // capped (three seeds). The master's judgement there won 481, and 475
    // against the normal computer, where its own had won 482. Under the
    // classic rules it closed them in too, counting every stone without a
    // step as gained: the master's judgement won 298 of 300 games against
    // the random mover instead of 287, and 300 of 300 against the normal
    // computer instead of 293 (two seeds).
    if (NurWaagerecht(s) || Klassisch(s)) return Meisterwert(s, ich, rennwege);
    const std::uint8_t am = s.AmZug, anderer = static_cast<std::uint8_t>(3 - am);
    const TBeweglichkeit bAm = Beweglichkeit(s, am), bAnderer = Beweglichkeit(s, anderer);
    const int wert = Seite(s, am, bAm, rennwege) - Seite(s, anderer, bAnderer, rennwege);
    const int erwartung = ich == am ? Erwartung(s, anderer, bAnderer) : -Erwartung(s, am, bAm);
    return wert + erwartung;
}
