// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one computer move choice (evaluation, scoring and draw) on
// typical positions, and of the evaluation alone.
#include "ai/Analyse.h"
#include "ai/Computerzug.h"
#include "game/Brettbild.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace {

// A pictured position with player 2 to move, under all rules or classic.
TTurnier Brett(const char* bild, bool alleRegeln) {
    TTurnier t = Brettbild(bild, alleRegeln ? "SWT" : "");
    t.AmZug = 2;
    return t;
}

struct TStellung {
    const char* Bild;
    bool AlleRegeln;
};

// Opening, middle game with exchanges, and a finish with six stones home.
constexpr TStellung Stellungen[] = {
    {"22222/2...2/...../1...1/11111", false},
    {"22222/2...2/...../1...1/11111", true},
    {"2.2.2/.1.2./2.1.1/1.2.1/.1.1.", true},
    {"11111/1...1/2..../....2/22222", true},
};

void BM_WaehleComputerZug(benchmark::State& state) {
    const auto& s = Stellungen[state.range(0)];
    const TTurnier t = Brett(s.Bild, s.AlleRegeln);
    TComputerDaten daten;
    TRichtungen richtungen{};
    std::mt19937 gen(1);
    const std::function<int()> zufall = [&] { return static_cast<int>(gen() % 56); };
    for (auto _ : state) {
        std::uint8_t start = 0, ziel = 0;
        benchmark::DoNotOptimize(WaehleComputerZug(t, daten, richtungen, zufall, start, ziel));
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(ziel);
    }
    state.SetLabel(std::string(s.Bild) + (s.AlleRegeln ? " SWT" : ""));
}
BENCHMARK(BM_WaehleComputerZug)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

void BM_AnalyseBrett(benchmark::State& state) {
    const TTurnier t = Brett(Stellungen[2].Bild, true);
    TAnalyseFeld analyse;
    TRichtungen richtungen{};
    for (auto _ : state) {
        AnalyseBrett(t, analyse, richtungen);
        benchmark::DoNotOptimize(analyse);
    }
}
BENCHMARK(BM_AnalyseBrett)->Unit(benchmark::kNanosecond);

} // namespace
