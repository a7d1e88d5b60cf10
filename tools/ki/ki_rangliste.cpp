// SPDX-License-Identifier: GPL-3.0-or-later
// A round robin of every playing strength and a player who moves at random,
// under each rule set: each pairing plays the given number of games, starts
// alternating from game to game and seats swapped every other pair. Every
// move is checked against the game's own move list; a game that runs into the
// move cap counts as a draw. Prints each pairing's results and an Elo ladder
// per rule set with 95 % intervals. Where capped games stood, and where the
// level listed first won, go to stderr.
//
//   ki_rangliste [games per pairing = 20] [move cap = 400] [seed = 1]
//                [master's positions per move = 100000]
//                [rule sets by their place in the table, e.g. 02; all by default]
//                [players by their place, 0 random .. 4 Meister, e.g. 012; all by default]
//                [pairings to play, e.g. 04,24,34; every pairing of those players by default]
//                [random opening plies = 0]
//
// Levels that choose alike at a fixed budget play only a few distinct games
// against each other; random opening plies (legal steps drawn for both
// sides, checked like every move) make each pair of games start elsewhere,
// each opening played once with either level on either seat.
// The master searches within a number of positions here, not the game's
// time, so a run does not depend on the machine's load and can be repeated.
#include "KiPartie.h"
#include "ai/Computerspieler.h"
#include "game/Brettbild.h"
#include "game/Spielende.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Spielerzahl = 5;
const char* const Namen[Spielerzahl] = {"random", "Anfaenger", "Normal", "Stark", "Meister"};

struct TTeilnehmer {
    std::unique_ptr<TComputerspieler> Spieler; // none: the random mover
    std::mt19937 Zufall;
};

bool Zug(TTeilnehmer& p, const TTurnier& t, std::uint8_t am, const std::vector<TTurnier>& frueher,
         std::uint8_t& von, std::uint8_t& nach) {
    if (p.Spieler) return p.Spieler->Waehle(t, am, frueher, von, nach);
    return ZufallsZug(p.Zufall, t, am, von, nach);
}

// The seat (1 or 2) that won, 0 for a capped game. The first `eroeffnung`
// plies are drawn from `zufall` for both seats. A win of `schwacherSitz`,
// the seat of the level listed first, is printed with the game's number and
// its last position, so an upset can be found and played again.
int Partie(const TRegelsatz& regeln, TTeilnehmer* sitz[3], const char* namen[3],
           std::uint8_t beginner, int obergrenze, int eroeffnung, std::mt19937& zufall,
           const char* paar, std::uint8_t schwacherSitz, int nummer) {
    TTurnier t = Startstellung(regeln);
    std::vector<TTurnier> frueher;
    std::uint8_t am = beginner;
    for (int zug = 1; zug <= obergrenze; ++zug) {
        std::uint8_t von = 0, nach = 0;
        const auto legal = LegaleZuege(t, am);
        bool gefunden = false;
        if (zug <= eroeffnung && !legal.empty()) {
            const TZug z = legal[zufall() % legal.size()];
            von = z.Von;
            nach = z.Nach;
            gefunden = true;
        } else {
            gefunden = Zug(*sitz[am], t, am, frueher, von, nach);
        }
        if (!gefunden || !IstLegal(legal, von, nach)) {
            std::fprintf(stderr, "%s, %s: illegal move %d->%d of seat %d at move %d\n", paar,
                         regeln.Name, von, nach, am, zug);
            std::exit(3);
        }
        if (ZieheUndGewinnt(t, frueher, am, von, nach)) {
            if (am == schwacherSitz)
                std::fprintf(stderr, "%s, %s: game %d won by %s (seat %d) at move %d, %s\n", paar,
                             regeln.Name, nummer, namen[am], am, zug, Bild(t).c_str());
            return am;
        }
        am = static_cast<std::uint8_t>(3 - am);
    }
    // Where a capped game stood, so a level that goes round in circles can
    // be looked at.
    std::fprintf(stderr, "%s, %s: capped at %s, seat %d (%s) to move, seat 1 %s\n", paar,
                 regeln.Name, Bild(t).c_str(), am, namen[am], namen[1]);
    return 0;
}

// Points (win 1, draw 1/2) of a against b and games between them.
struct TBilanz {
    std::array<std::array<double, Spielerzahl>, Spielerzahl> Punkte{};
    std::array<std::array<int, Spielerzahl>, Spielerzahl> Spiele{};
};

// Maximum-likelihood Elo, the first player taking part (the random mover
// unless left out) at 0. One draw per pairing is
// added to the results, so a side that won every game still gets a finite
// rating. The interval is 1.96 standard errors from each player's Fisher
// information with the others held fixed: a rough guide, not exact.
void Elo(const TBilanz& b, const std::array<bool, Spielerzahl>& dabei) {
    constexpr double K = 400.0 / 2.302585092994046;
    std::array<double, Spielerzahl> r{};
    auto erwartet = [&](int i, int j) { return 1.0 / (1.0 + std::pow(10.0, (r[j] - r[i]) / 400)); };
    std::array<double, Spielerzahl> info{};
    for (int runde = 0; runde < 2000; ++runde) {
        for (int i = 0; i < Spielerzahl; ++i) {
            double punkte = 0, erw = 0, inf = 0;
            for (int j = 0; j < Spielerzahl; ++j) {
                if (j == i || b.Spiele[i][j] == 0) continue;
                const double n = b.Spiele[i][j] + 1.0;
                const double e = erwartet(i, j);
                punkte += b.Punkte[i][j] + 0.5;
                erw += n * e;
                inf += n * e * (1 - e);
            }
            info[i] = inf;
            if (inf > 0) r[i] += K * (punkte - erw) / inf * 0.5;
        }
        int anker = 0;
        while (anker + 1 < Spielerzahl && !dabei[anker]) ++anker;
        const double null = r[anker];
        for (double& x : r) x -= null;
    }
    std::printf("\n| level | Elo | 95 %% interval |\n|---|---:|---:|\n");
    for (int i = 0; i < Spielerzahl; ++i) {
        if (!dabei[i]) continue;
        const double halb = info[i] > 0 ? 1.96 * K / std::sqrt(info[i]) : 0;
        std::printf("| %s | %.0f | %.0f .. %.0f |\n", Namen[i], r[i], r[i] - halb, r[i] + halb);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 20;
    const int obergrenze = argc > 2 ? std::atoi(argv[2]) : 400;
    const unsigned saat = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    const long meister = argc > 4 ? std::atol(argv[4]) : 100000;
    const std::string auswahl = argc > 5 ? argv[5] : "01234";
    const std::string spieler = argc > 6 ? argv[6] : "01234";
    const std::string paarungen = argc > 7 && std::string(argv[7]) != "-" ? argv[7] : "";
    const int eroeffnung = argc > 8 ? std::atoi(argv[8]) : 0;
    auto gespielt = [&](int a, int c) {
        if (paarungen.empty()) return true;
        const std::string ac = {static_cast<char>('0' + a), static_cast<char>('0' + c)};
        return paarungen.find(ac) != std::string::npos;
    };
    auto dabei = [&](int i) {
        return spieler.find(static_cast<char>('0' + i)) != std::string::npos;
    };
    if (spiele <= 0 || obergrenze <= 0 || meister <= 0 || eroeffnung < 0) {
        std::fprintf(stderr, "usage: ki_rangliste [games > 0] [move cap > 0] [seed] "
                             "[master's positions > 0] [rule sets] [players] [pairings or -] "
                             "[random opening plies >= 0]\n");
        return 2;
    }
    std::printf("round robin: %d games per pairing, cap %d moves (capped = draw), seed %u, "
                "master %ld positions per move, %d random opening plies\n",
                spiele, obergrenze, saat, meister, eroeffnung);
    std::array<TTeilnehmer, Spielerzahl> teilnehmer;
    for (int i = 0; i < Spielerzahl; ++i) {
        teilnehmer[i].Zufall.seed(saat * 7919u + static_cast<unsigned>(i));
        if (i == 0) continue;
        teilnehmer[i].Spieler =
            std::make_unique<TComputerspieler>(saat * 104729u + static_cast<unsigned>(i));
        teilnehmer[i].Spieler->Stufe = static_cast<Spielstaerke>(i - 1);
        teilnehmer[i].Spieler->Meistergrenze = {static_cast<std::uint32_t>(meister), {}};
    }
    for (std::size_t nr = 0; nr < std::size(Regelsaetze); ++nr) {
        if (auswahl.find(static_cast<char>('0' + nr)) == std::string::npos) continue;
        const TRegelsatz& regeln = Regelsaetze[nr];
        const auto anfang = std::chrono::steady_clock::now();
        std::printf("\n## %s\n\n| pairing (A - B) | A wins | B wins | capped | A's points |\n"
                    "|---|---:|---:|---:|---:|\n",
                    regeln.Name);
        TBilanz b;
        for (int a = 0; a < Spielerzahl; ++a)
            for (int c = a + 1; c < Spielerzahl; ++c) {
                if (!dabei(a) || !dabei(c) || !gespielt(a, c)) continue;
                const std::string paar = std::string(Namen[a]) + " - " + Namen[c];
                int siege[3] = {0, 0, 0}; // capped, a, c
                for (int g = 0; g < spiele; ++g) {
                    const std::uint8_t beginner = g % 2 == 0 ? 1 : 2;
                    const bool aVorn = (g / 2) % 2 == 0;
                    TTeilnehmer* sitz[3] = {nullptr, &teilnehmer[aVorn ? a : c],
                                            &teilnehmer[aVorn ? c : a]};
                    const char* namen[3] = {"", Namen[aVorn ? a : c], Namen[aVorn ? c : a]};
                    // One generator per pair of games, so each opening depends
                    // on the seed and the pair's number alone. Games g and
                    // g + 2 have the same side begin with the levels' seats
                    // swapped, and play the same opening: one that is lost
                    // from the start costs both levels alike.
                    const int paarNr = g % 2 + g / 4 * 2;
                    std::mt19937 eroeffnungen(saat * 15485863u + static_cast<unsigned>(nr) * 7u +
                                              static_cast<unsigned>(paarNr) * 131u +
                                              static_cast<unsigned>(a * 5 + c) * 100003u);
                    const int sieger = Partie(regeln, sitz, namen, beginner, obergrenze, eroeffnung,
                                              eroeffnungen, paar.c_str(), aVorn ? 1 : 2, g);
                    ++siege[sieger == 0 ? 0 : (sieger == 1) == aVorn ? 1 : 2];
                }
                const double punkte = siege[1] + 0.5 * siege[0];
                b.Punkte[a][c] = punkte;
                b.Punkte[c][a] = spiele - punkte;
                b.Spiele[a][c] = b.Spiele[c][a] = spiele;
                std::printf("| %s | %d | %d | %d | %.1f %% |\n", paar.c_str(), siege[1], siege[2],
                            siege[0], 100.0 * punkte / spiele);
                std::fflush(stdout);
            }
        std::array<bool, Spielerzahl> teil{};
        for (int i = 0; i < Spielerzahl; ++i) teil[i] = dabei(i);
        Elo(b, teil);
        std::printf(
            "\n%.0f s\n",
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count());
        std::fflush(stdout);
    }
    return 0;
}
