// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the move rules: the move test over a busy board, a whole random
// game, and the move counts from the start position to depth 6.
#include "game/Brettbild.h"
#include "game/Perft.h"
#include "game/Spielende.h"
#include "game/Zuege.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr const char* Start = "22222/2...2/...../1...1/11111";
constexpr const char* Regelwerke[] = {"", "SWT", "S", "W", "T"};

// Every cell of a mid-game position with stones of both sides tangled up,
// under extended rules, each asked for its owner (empty cells for player 1).
void ZugMoeglichAlleFelder(benchmark::State& state) {
    const TTurnier t = Brettbild("2.2../.1212/21.1./.2.1./1.2.1", "SWT");
    TRichtungen r;
    for (auto _ : state) {
        for (std::uint8_t feld = 1; feld <= 25; ++feld) {
            std::uint8_t spieler = t.Brett[feld] == 2 ? 2 : 1;
            benchmark::DoNotOptimize(ZugMoeglich(t, feld, spieler, r));
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * 25);
}
BENCHMARK(ZugMoeglichAlleFelder);

// One random game from the start to its end, always the same one (fixed
// seed), under the rule set given by the argument. Random play makes long
// games, so the game is cut off after 20000 moves.
void Zufallsspiel(benchmark::State& state) {
    const char* regeln = Regelwerke[state.range(0)];
    std::int64_t zuege = 0;
    for (auto _ : state) {
        std::mt19937 zufall(7);
        TTurnier t = Brettbild(Start, regeln);
        std::uint8_t am = 1;
        for (int zug = 0; zug < 20000; ++zug, ++zuege) {
            const auto moeglich = LegaleZuege(t, am);
            const TZug z = moeglich[zufall() % moeglich.size()];
            FuehreZugAus(t, z.Von, z.Nach);
            TRichtungen r;
            const std::uint8_t anderer = static_cast<std::uint8_t>(3 - am);
            if (GewinntNachZug(t, am, r)) break;
            am = anderer;
        }
        benchmark::DoNotOptimize(t);
    }
    state.counters["Zuege/Spiel"] =
        benchmark::Counter(static_cast<double>(zuege) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(zuege);
}
BENCHMARK(Zufallsspiel)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Move counts to depth 6; the counter shows the count itself, to compare
// with the golden values of depths 1..5 in the tests.
void Perft6(benchmark::State& state) {
    TTurnier t = Brettbild(Start, Regelwerke[state.range(0)]);
    std::uint64_t knoten = 0;
    for (auto _ : state) {
        knoten = Perft(t, 6, 1);
        benchmark::DoNotOptimize(knoten);
    }
    state.counters["Zugfolgen"] = benchmark::Counter(static_cast<double>(knoten));
    state.SetItemsProcessed(static_cast<std::int64_t>(knoten) * state.iterations());
}
BENCHMARK(Perft6)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace
