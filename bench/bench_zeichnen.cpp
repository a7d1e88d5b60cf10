// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of composing the board and of drawing the artwork at start-up.
#include "display/Bilder.h"
#include "display/Spielfeld.h"
#include "game/Tabellen.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// The start position with a stone selected, its hints and the keyboard
// frame: everything a paint can draw.
Spieldaten VollesBrett() {
    Spieldaten d;
    for (int n = 0; n <= 25; ++n) d.Turnier.Brett[n] = Startbrett[n];
    d.Turnier.AmZug = 2;
    d.Turnier.Gegner = 1;
    d.Turnier.MitZughilfe = 1;
    d.Turnier.ErlaubtSenkrecht = d.Turnier.ErlaubtWaagerecht = d.Turnier.ErlaubtTausch = 1;
    d.Startfeld = 6;
    d.Cursorfeld = 7;
    ZugMoeglich(d.Turnier, d.Startfeld, 2, d.Richtungen);
    return d;
}

void BM_SpielfeldPaint(benchmark::State& state) {
    const Bilder b = Bilder::Laden(int(state.range(0)));
    const Spieldaten d = VollesBrett();
    // The window's buffer: a picture of the board's size that outlives the paints.
    QImage fenster(b.Original.size(), QImage::Format_RGB32);
    fenster.setDevicePixelRatio(b.Original.devicePixelRatio());
    for (auto _ : state) {
        QPainter p(&fenster);
        SpielfeldPaint(p, b, d);
        p.end();
        benchmark::DoNotOptimize(fenster.constBits());
    }
}
BENCHMARK(BM_SpielfeldPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_BilderLaden(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Bilder::Laden(int(state.range(0))));
}
BENCHMARK(BM_BilderLaden)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ProgrammIcon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ProgrammIcon());
}
BENCHMARK(BM_ProgrammIcon)->Unit(benchmark::kMillisecond);

} // namespace

// Fonts and pixmaps need a GUI application; no window is opened.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
