// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the computer (player 2) against a player 1 who picks uniformly among
// his legal steps, under each rule set, and prints the computer's win rate
// and how many games ran into the move cap (the game has no draw rule, so
// a game may otherwise never end).
//
//   ki_statistik [games per rule set = 10000] [move cap = 200] [seed = 1]
#include "KiPartie.h"
#include "ai/Computerzug.h"
#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Turnier.h"
#include "game/Zuege.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

namespace {

// Winner 1 or 2, or 0 when the cap ended the game.
struct TErgebnis {
    int Sieger;
    int Zuege;
};

TErgebnis Partie(const TRegelsatz& regeln, std::uint8_t beginner, int obergrenze,
                 std::mt19937& gen) {
    TTurnier t = Startstellung(regeln);
    TComputerDaten daten;
    TRichtungen richtungen{};
    const std::function<int()> zufall = [&] { return static_cast<int>(gen() % 56); };
    std::uint8_t am = beginner;
    for (int zug = 1; zug <= obergrenze; ++zug) {
        std::uint8_t von = 0, nach = 0;
        // The turn change below makes sure the player to move can move.
        if (am == 2) {
            if (!WaehleComputerZug(t, daten, richtungen, zufall, von, nach)) std::abort();
        } else if (!ZufallsZug(gen, t, 1, von, nach)) {
            std::abort();
        }
        FuehreZugAus(t, von, nach);
        const std::uint8_t naechster = static_cast<std::uint8_t>(3 - am);
        if (GewinntNachZug(t, am, richtungen)) return {am, zug};
        am = naechster;
    }
    return {0, obergrenze};
}

} // namespace

int main(int argc, char** argv) {
    const int spiele = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int obergrenze = argc > 2 ? std::atoi(argv[2]) : 200;
    const unsigned saat = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    if (spiele <= 0 || obergrenze <= 0) {
        std::fprintf(stderr, "usage: ki_statistik [games > 0] [move cap > 0] [seed]\n");
        return 2;
    }
    std::mt19937 gen(saat);
    std::printf("%d games per rule set, cap %d moves (each player's move counts), seed %u; "
                "starts alternate as in a tournament\n\n",
                spiele, obergrenze, saat);
    std::printf("| rule set | computer wins | random player wins | capped | computer win rate "
                "| of decided games | avg. moves (decided) |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|\n");
    for (const auto& regeln : Regelsaetze) {
        int siege[3] = {0, 0, 0};
        long zuegeEntschieden = 0;
        for (int i = 0; i < spiele; ++i) {
            const TErgebnis e = Partie(regeln, i % 2 == 0 ? 1 : 2, obergrenze, gen);
            ++siege[e.Sieger];
            if (e.Sieger != 0) zuegeEntschieden += e.Zuege;
        }
        const int entschieden = siege[1] + siege[2];
        std::printf("| %s | %d | %d | %d (%.1f %%) | %.1f %% | %.1f %% | %.1f |\n", regeln.Name,
                    siege[2], siege[1], siege[0], 100.0 * siege[0] / spiele,
                    100.0 * siege[2] / spiele, entschieden ? 100.0 * siege[2] / entschieden : 0.0,
                    entschieden ? double(zuegeEntschieden) / entschieden : 0.0);
    }
    return 0;
}
