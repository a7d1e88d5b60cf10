// Cost of one computer move choice (evaluation, scoring and draw) on
// typical positions, and of the evaluation alone.
#include "ai/Analyse.h"
#include "ai/Computerzug.h"
#include "game/Turnier.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

namespace {

// "22222/2...2/...../1...1/11111" style picture plus rule flags.
TTurnier Brett(std::string_view bild, bool alleRegeln) {
    TTurnier t = LeeresTurnier();
    t.Brett[0] = -1;
    t.AmZug = 2;
    int feld = 1;
    for (char c : bild)
        if (c != '/') t.Brett[feld++] = c == '1' ? 1 : c == '2' ? 2 : 0;
    t.ErlaubtSenkrecht = t.ErlaubtWaagerecht = t.ErlaubtTausch = alleRegeln ? 1 : 0;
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
