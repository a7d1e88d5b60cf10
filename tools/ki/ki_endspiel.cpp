// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the master converts won positions. Under each rule set, games of
// mixed levels (and the random mover) are played from the start; every
// position on the way is given to an exhaustive search with a large budget,
// and a position in which it proves a forced win for the side to move (every
// answer of the other side loses within the search's horizon) joins the set.
// Then the master plays each position of the set as the winning side against
// the random mover, the normal and the strong computer in turn, every move
// checked by the game's rules, until the game ends or the cap is reached.
//
//   ki_endspiel [positions per rule set = 100] [move cap = 400] [seed = 1]
//               [master's positions per move = 100000]
//               [proof search's positions = 400000]
//               [rule sets by their place, e.g. 02; all by default]
//
// Prints per rule set how many positions the master won, lost or left
// capped, and the proven distance to the win (in plies) of the set.
#include "KiPartie.h"
#include "ai/Computerspieler.h"
#include "ai/StarkerZug.h"
#include "game/Brettbild.h"
#include "game/Spielende.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Matt = 30000;
constexpr int MattGrenze = 29000;

struct TGewonnen {
    TTurnier T;                    // the position, T.AmZug the winning side
    std::vector<TTurnier> Frueher; // the game before it
    int Abstand = 0;               // proven plies to the win
};

// The winner (1 or 2) of a game from `start` between `sitz` (null: the
// random mover), 0 when capped; exits on an illegal move.
int Spiele(TTurnier t, std::vector<TTurnier> frueher, TComputerspieler* sitz[3], std::mt19937& gen,
           int obergrenze) {
    std::uint8_t am = t.AmZug;
    for (int zug = 1; zug <= obergrenze; ++zug) {
        std::uint8_t von = 0, nach = 0;
        const auto legal = LegaleZuege(t, am);
        const bool gefunden = sitz[am] ? sitz[am]->Waehle(t, am, frueher, von, nach)
                                       : ZufallsZug(gen, t, am, von, nach);
        if (!gefunden || !IstLegal(legal, von, nach)) {
            std::fprintf(stderr, "illegal move %d->%d of seat %d at %s\n", von, nach, am,
                         Bild(t).c_str());
            std::exit(3);
        }
        if (ZieheUndGewinnt(t, frueher, am, von, nach)) return am;
        am = static_cast<std::uint8_t>(3 - am);
    }
    std::fprintf(stderr, "capped at %s\n", Bild(t).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int anzahl = argc > 1 ? std::atoi(argv[1]) : 100;
    const int obergrenze = argc > 2 ? std::atoi(argv[2]) : 400;
    const unsigned saat = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    const long meister = argc > 4 ? std::atol(argv[4]) : 100000;
    const long beweis = argc > 5 ? std::atol(argv[5]) : 400000;
    const std::string auswahl = argc > 6 ? argv[6] : "01234";
    if (anzahl <= 0 || obergrenze <= 0 || meister <= 0 || beweis <= 0) {
        std::fprintf(stderr, "usage: ki_endspiel [positions > 0] [move cap > 0] [seed] "
                             "[master's positions > 0] [proof positions > 0] [rule sets]\n");
        return 2;
    }
    std::printf("won positions: %d per rule set, cap %d moves, seed %u, master %ld positions "
                "per move, proof search %ld positions\n",
                anzahl, obergrenze, saat, meister, beweis);
    std::mt19937 gen(saat);
    // The players of the games that find positions, and the master's
    // opponents: the random mover (null), Anfaenger, Normal, Stark.
    TComputerspieler anfaenger(saat + 1), normal(saat + 2), stark(saat + 3), meisterSp(saat + 4);
    anfaenger.Stufe = Spielstaerke::Anfaenger;
    normal.Stufe = Spielstaerke::Normal;
    stark.Stufe = Spielstaerke::Stark;
    meisterSp.Stufe = Spielstaerke::Meister;
    meisterSp.Meistergrenze = {static_cast<std::uint32_t>(meister), {}};
    TComputerspieler* finder[] = {nullptr, &anfaenger, &normal, &stark};
    TComputerspieler* gegner[] = {nullptr, &normal, &stark};
    const char* gegnerNamen[] = {"random", "Normal", "Stark"};
    TStarkeDaten beweisDaten;

    for (std::size_t nr = 0; nr < std::size(Regelsaetze); ++nr) {
        if (auswahl.find(static_cast<char>('0' + nr)) == std::string::npos) continue;
        const TRegelsatz& regeln = Regelsaetze[nr];
        std::vector<TGewonnen> menge;
        std::set<std::string> gesehen;
        // Games between two finders drawn at random; every position is
        // tried, so the set holds wins of every distance the search proves.
        for (int partie = 0; partie < 400 && static_cast<int>(menge.size()) < anzahl; ++partie) {
            TTurnier t = Startstellung(regeln);
            std::vector<TTurnier> frueher;
            TComputerspieler* sitz[3] = {nullptr, finder[gen() % 4], finder[gen() % 4]};
            std::uint8_t am = static_cast<std::uint8_t>(1 + gen() % 2);
            for (int zug = 1; zug <= obergrenze; ++zug) {
                t.AmZug = am;
                const std::string schluessel = Bild(t) + char('0' + am);
                std::uint8_t von = 0, nach = 0;
                if (zug > 6 && gesehen.insert(schluessel).second &&
                    WaehleStarkenZug(t, am, frueher, beweisDaten, von, nach,
                                     static_cast<std::uint32_t>(beweis), 18, {}) &&
                    beweisDaten.Wert > MattGrenze) {
                    menge.push_back({t, frueher, Matt - beweisDaten.Wert});
                    std::fprintf(stderr, "%s: won for player %d in %d plies: %s\n", regeln.Name, am,
                                 menge.back().Abstand, Bild(t).c_str());
                    break; // one per game, so the set spreads over many games
                }
                const bool gefunden = sitz[am] ? sitz[am]->Waehle(t, am, frueher, von, nach)
                                               : ZufallsZug(gen, t, am, von, nach);
                if (!gefunden || ZieheUndGewinnt(t, frueher, am, von, nach)) break;
                am = static_cast<std::uint8_t>(3 - am);
            }
        }
        int siege = 0, niederlagen = 0, gedeckelt = 0, laengster = 0;
        double summe = 0;
        for (std::size_t i = 0; i < menge.size(); ++i) {
            const TGewonnen& g = menge[i];
            const std::uint8_t sieger = g.T.AmZug;
            TComputerspieler* sitz[3] = {nullptr, nullptr, nullptr};
            sitz[sieger] = &meisterSp;
            sitz[3 - sieger] = gegner[i % 3];
            const int ergebnis = Spiele(g.T, g.Frueher, sitz, gen, obergrenze);
            if (ergebnis == sieger)
                ++siege;
            else if (ergebnis == 0)
                ++gedeckelt;
            else {
                ++niederlagen;
                std::fprintf(stderr, "%s: lost against %s from %s, seat %d\n", regeln.Name,
                             gegnerNamen[i % 3], Bild(g.T).c_str(), sieger);
            }
            laengster = std::max(laengster, g.Abstand);
            summe += g.Abstand;
        }
        std::printf("%s: %zu proven wins (distance mean %.1f, longest %d plies): master won %d, "
                    "lost %d, capped %d (%.1f %%)\n",
                    regeln.Name, menge.size(), menge.empty() ? 0.0 : summe / menge.size(),
                    laengster, siege, niederlagen, gedeckelt,
                    menge.empty() ? 0.0 : 100.0 * siege / menge.size());
        std::fflush(stdout);
    }
    return 0;
}
