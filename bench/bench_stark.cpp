// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one move of the strong computer at its full budget: from the start
// position and mid-game positions, and over every position of a few games,
// each under several rule sets. The budget counts positions, so the cost of
// a move is fixed by the position; what varies is the machine.
#include "ai/Computerspieler.h"
#include "ai/Computerzug.h"
#include "ai/StarkerZug.h"
#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Turnier.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

TTurnier Brett(std::string_view bild, std::string_view regeln) {
    TTurnier t = LeeresTurnier();
    t.Brett[0] = -1;
    int feld = 1;
    for (char c : bild)
        if (c != '/') t.Brett[feld++] = c == '1' ? 1 : c == '2' ? 2 : 0;
    t.ErlaubtSenkrecht = regeln.find('S') != std::string_view::npos;
    t.ErlaubtWaagerecht = regeln.find('W') != std::string_view::npos;
    t.ErlaubtTausch = regeln.find('T') != std::string_view::npos;
    return t;
}

struct TStellung {
    const char* Bild;
    const char* Regeln;
    std::uint8_t Spieler;
};

constexpr TStellung Stellungen[] = {
    {"22222/2...2/...../1...1/11111", "", 2},    {"22222/2...2/...../1...1/11111", "SWT", 2},
    {"22222/2...2/...../1...1/11111", "SWT", 1}, {"2.2.2/.1.2./2.1.1/1.2.1/.1.1.", "SWT", 2},
    {"22.22/2.2.2/.1.1./1...1/11.11", "T", 1},   {"1.1.2/2.2../.1.2./12.21/.2211", "W", 2},
};

void BM_StarkerZug(benchmark::State& state) {
    const auto& s = Stellungen[state.range(0)];
    const TTurnier t = Brett(s.Bild, s.Regeln);
    TStarkeDaten daten;
    for (auto _ : state) {
        std::uint8_t von = 0, nach = 0;
        benchmark::DoNotOptimize(WaehleStarkenZug(t, s.Spieler, {}, daten, von, nach));
    }
    state.SetLabel(std::string(s.Bild) + " " + s.Regeln + " player " + std::to_string(s.Spieler) +
                   " depth " + std::to_string(daten.Tiefe));
}
BENCHMARK(BM_StarkerZug)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

// The hint: the master's search within its budget of positions, on the
// same positions. It answers a key press on the window's thread.
void BM_Tipp(benchmark::State& state) {
    const auto& s = Stellungen[state.range(0)];
    const TTurnier t = Brett(s.Bild, s.Regeln);
    TComputerspieler spieler(1);
    for (auto _ : state) {
        std::uint8_t von = 0, nach = 0;
        benchmark::DoNotOptimize(spieler.Tipp(t, s.Spieler, {}, von, nach));
    }
}
BENCHMARK(BM_Tipp)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

// Every position the strong side meets in games against the normal
// computer (fixed random sequence), one game per rule set, with the game's
// history passed in as the program will.
struct TPartiestellung {
    TTurnier T;
    std::uint8_t Spieler;
    std::vector<TTurnier> Frueher;
};

std::vector<TPartiestellung> Partiestellungen() {
    std::vector<TPartiestellung> alle;
    std::mt19937 gen(3);
    const std::function<int()> zufall = [&] { return static_cast<int>(gen() % 56); };
    for (const char* regeln : {"", "SWT", "S", "W", "T"}) {
        TTurnier t = Brett("22222/2...2/...../1...1/11111", regeln);
        std::vector<TTurnier> frueher;
        TStarkeDaten stark;
        TComputerDaten normal;
        TRichtungen r{};
        std::uint8_t am = 1;
        for (int zug = 0; zug < 120; ++zug) {
            std::uint8_t von = 0, nach = 0;
            if (am == 1) {
                alle.push_back({t, am, frueher});
                WaehleStarkenZug(t, am, frueher, stark, von, nach);
            } else {
                WaehleComputerZug(t, normal, r, zufall, von, nach);
            }
            t.AmZug = am;
            frueher.push_back(t);
            t.Brett[von] = t.Brett[nach];
            t.Brett[nach] = am;
            const std::uint8_t naechster = static_cast<std::uint8_t>(3 - am);
            if (GewinntNachZug(t, am, r)) break;
            am = naechster;
        }
    }
    return alle;
}

// This thread's processor time, so other programs on a busy machine do not
// count against a move.
double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

void BM_StarkeZuegeInPartien(benchmark::State& state) {
    static const std::vector<TPartiestellung> stellungen = Partiestellungen();
    TStarkeDaten daten;
    std::vector<double> ms;
    for (auto _ : state) {
        ms.clear();
        for (const auto& s : stellungen) {
            const double anfang = CpuMs();
            std::uint8_t von = 0, nach = 0;
            benchmark::DoNotOptimize(WaehleStarkenZug(s.T, s.Spieler, s.Frueher, daten, von, nach));
            ms.push_back(CpuMs() - anfang);
        }
    }
    std::sort(ms.begin(), ms.end());
    state.counters["moves"] = static_cast<double>(ms.size());
    state.counters["median_cpu_ms"] = ms[ms.size() / 2];
    state.counters["worst_cpu_ms"] = ms.back();
}
BENCHMARK(BM_StarkeZuegeInPartien)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
