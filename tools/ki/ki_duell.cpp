// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the strong computer against the normal one under each rule set and
// prints wins, losses and games that ran into the move cap. Starts alternate
// as in a tournament, and the strong side takes player 2's seat in every
// other pair of games: the normal computer only knows player 2's side, so it
// then plays player 1 on the board turned half round (cell n as 26 - n),
// under which the rules are the same.
//
//   ki_duell [games per rule set = 1000] [move cap = 400] [seed = 1] [budget]
//            [rule sets to play by their place in the table, e.g. 02; all by default]
//
// With ZEIGE=n in the environment every move from move (cap - n + 1) on is
// printed to stderr as the board after it, the side (S strong, N normal),
// the player, the step and the move number: ZEIGE=400 shows whole games.
#include "KiPartie.h"
#include "ai/Computerspieler.h"
#include "ai/Computerzug.h"
#include "ai/StarkerZug.h"
#include "game/Spielende.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

struct TDuell {
    TComputerDaten Normal;
    TStarkeDaten Stark;
    std::mt19937 Gen;
    std::uint32_t Budget;
    std::uint32_t LaengsteSuche = 0; // positions, to see how often the budget ran out
};

bool NormalerZug(TDuell& d, const TTurnier& t, std::uint8_t spieler, int& von, int& nach) {
    TRichtungen r{};
    const std::function<int()> zufall = [&] { return static_cast<int>(d.Gen() % 56); };
    std::uint8_t s = 0, z = 0;
    if (!WaehleComputerZug(spieler == 2 ? t : Gedreht(t), d.Normal, r, zufall, s, z)) return false;
    von = spieler == 2 ? s : 26 - s;
    nach = spieler == 2 ? z : 26 - z;
    return true;
}

// Winner 1 or 2, or 0 when the cap ended the game.
int Partie(TDuell& d, const TRegelsatz& regeln, std::uint8_t beginner, std::uint8_t stark,
           int obergrenze) {
    TTurnier t = Startstellung(regeln);
    TRichtungen r{};
    std::vector<TTurnier> frueher;
    std::uint8_t am = beginner;
    for (int zug = 1; zug <= obergrenze; ++zug) {
        int von = 0, nach = 0;
        if (am == stark) {
            std::uint8_t s = 0, z = 0;
            if (!WaehleStarkenZug(t, am, frueher, d.Stark, s, z, d.Budget)) std::abort();
            if (d.Stark.Knoten > d.LaengsteSuche) d.LaengsteSuche = d.Stark.Knoten;
            von = s;
            nach = z;
        } else if (!NormalerZug(d, t, am, von, nach)) {
            std::abort(); // the turn change below makes sure the side to move can move
        }
        t.AmZug = am;
        frueher.push_back(t);
        Ziehe(t, von, nach, am);
        // ZEIGE=n prints the last n moves before the cap, one board per move.
        if (const char* zeige = std::getenv("ZEIGE");
            zeige && zug > obergrenze - std::atoi(zeige)) {
            for (int n = 1; n <= 25; ++n) {
                std::fputc(t.Brett[n] == 1 ? '1' : t.Brett[n] == 2 ? '2' : '.', stderr);
                if (n % 5 == 0) std::fputc(n < 25 ? '/' : ' ', stderr);
            }
            std::fprintf(stderr, "%s%d %d->%d zug %d\n", am == stark ? "S" : "N", am, von, nach,
                         zug);
        }
        const std::uint8_t naechster = static_cast<std::uint8_t>(3 - am);
        if (GewinntNachZug(t, am, r)) return am;
        am = naechster;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int obergrenze = argc > 2 ? std::atoi(argv[2]) : 400;
    const unsigned saat = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    const long budget = argc > 4 ? std::atol(argv[4]) : StarkesBudget;
    // Lets long runs be split over several processes.
    const std::string auswahl = argc > 5 ? argv[5] : "01234";
    if (spiele <= 0 || obergrenze <= 0 || budget <= 0) {
        std::fprintf(stderr, "usage: ki_duell [games > 0] [move cap > 0] [seed] [budget > 0]\n");
        return 2;
    }
    TDuell d{{}, {}, std::mt19937(saat), static_cast<std::uint32_t>(budget)};
    std::printf("strong (budget %ld positions per move) against normal: %d games per rule set, "
                "cap %d moves, seed %u\n\n",
                budget, spiele, obergrenze, saat);
    std::printf("| rule set | strong wins | normal wins | capped | strong win rate | seconds |\n");
    std::printf("|---|---:|---:|---:|---:|---:|\n");
    for (std::size_t nr = 0; nr < std::size(Regelsaetze); ++nr) {
        if (auswahl.find(static_cast<char>('0' + nr)) == std::string::npos) continue;
        const TRegelsatz& regeln = Regelsaetze[nr];
        const auto anfang = std::chrono::steady_clock::now();
        int ergebnis[3] = {0, 0, 0}; // capped, strong, normal
        for (int i = 0; i < spiele; ++i) {
            const std::uint8_t beginner = i % 2 == 0 ? 1 : 2;
            const std::uint8_t stark = (i / 2) % 2 == 0 ? 2 : 1;
            const int sieger = Partie(d, regeln, beginner, stark, obergrenze);
            ++ergebnis[sieger == 0 ? 0 : sieger == stark ? 1 : 2];
        }
        const double sekunden =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
        std::printf("| %s | %d | %d | %d | %.1f %% | %.0f |\n", regeln.Name, ergebnis[1],
                    ergebnis[2], ergebnis[0], 100.0 * ergebnis[1] / spiele, sekunden);
        std::fflush(stdout);
    }
    return 0;
}
