// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping the running tournament after every move costs: the whole
// atomic write of zuletzt.SAV (temporary file, fsync, rename, fsync of the
// folder), the fsync alone, and what the window's thread pays to hand a
// record to the writer thread. The files go to a folder made in the working
// directory, so the figures are those of the disk the game runs on.
#include "files/Hintergrundsicherung.h"
#include "files/Turnierdatei.h"
#include "game/Brettbild.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class Ordner {
  public:
    Ordner() {
        std::string vorlage = "./wupe-bench-XXXXXX";
        if (::mkdtemp(vorlage.data())) pfad_ = vorlage;
    }
    ~Ordner() {
        std::error_code egal;
        std::filesystem::remove_all(pfad_, egal);
    }
    std::string Datei(const char* name) const { return pfad_ + "/" + name; }

  private:
    std::string pfad_;
};

TTurnier Record() {
    TTurnier t = Brettbild("22222/2...2/.1.../....1/11111", "");
    Setze(t.Kennung, "WU-PE");
    t.AmZug = 2;
    return t;
}

// One save as the writer thread makes it; CPU is the calling thread's.
void SchreibeZuletzt(benchmark::State& state) {
    const Ordner o;
    const TTurnier t = Record();
    for (auto _ : state)
        if (!SchreibeTurnierdatei(o.Datei("zuletzt.SAV"), t)) state.SkipWithError("write failed");
}
BENCHMARK(SchreibeZuletzt)->Unit(benchmark::kMillisecond)->UseRealTime();

// 168 bytes written and flushed to disk, nothing else.
void NurFsync(benchmark::State& state) {
    const Ordner o;
    const TTurnier t = Record();
    const int fd = ::open(o.Datei("f").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (auto _ : state) {
        if (::pwrite(fd, &t, sizeof t, 0) != sizeof t || ::fsync(fd) != 0)
            state.SkipWithError("write failed");
    }
    ::close(fd);
}
BENCHMARK(NurFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's thread after a move: hand the record over and go on. The
// writer works meanwhile; CPU counts the whole process, the writer included,
// and the last write is waited for.
void VormerkenNachZug(benchmark::State& state) {
    const Ordner o;
    TTurnier t = Record();
    Hintergrundsicherung s;
    const std::string pfad = o.Datei("zuletzt.SAV");
    for (auto _ : state) {
        ++t.SpielNr;
        s.Vormerken(pfad, t);
    }
    s.Warte();
}
BENCHMARK(VormerkenNachZug)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A move every 20 ms (faster than anyone plays), each write done before
// the next move. Time is the window thread's hand-over alone; CPU counts
// the whole process over the 20 ms, the writer's write included, so it is
// what a move costs in all.
void ZugAlle20ms(benchmark::State& state) {
    const Ordner o;
    TTurnier t = Record();
    Hintergrundsicherung s;
    const std::string pfad = o.Datei("zuletzt.SAV");
    for (auto _ : state) {
        ++t.SpielNr;
        const auto beginn = std::chrono::steady_clock::now();
        s.Vormerken(pfad, t);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count());
        ::usleep(20000);
    }
    s.Warte();
}
BENCHMARK(ZugAlle20ms)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseManualTime()
    ->Iterations(200);

} // namespace
