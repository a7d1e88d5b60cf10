// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of the sound back end: the cost of the device check at start-up,
// the delay from an effect call until its sound leaves the mixer, the CPU
// time of an idle program and of the background music. The delay and CPU
// figures use SDL's disk driver, which mixes in real time like a sound card.
#include "sound/SdlKlang.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;

namespace {

double ProzessCpuSekunden() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

int Threads() {
    return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/task"), {}));
}

// A folder of its own as working directory, holding a 50 ms tone.
struct Ordner {
    Ordner() {
        std::string muster = (fs::temp_directory_path() / "wupe-bench-XXXXXX").string();
        pfad = mkdtemp(muster.data());
        vorher = fs::current_path();
        fs::current_path(pfad);
        const int n = 2205;
        std::vector<char> d(44 + 2 * n);
        auto setze = [&](int at, std::uint32_t v, int bytes) {
            for (int i = 0; i < bytes; ++i) d[at + i] = static_cast<char>(v >> (8 * i));
        };
        std::memcpy(d.data(), "RIFF\0\0\0\0WAVEfmt ", 16);
        setze(4, 36 + 2 * n, 4);
        setze(16, 16, 4);
        setze(20, 1, 2);
        setze(22, 1, 2);
        setze(24, 44100, 4);
        setze(28, 88200, 4);
        setze(32, 2, 2);
        setze(34, 16, 2);
        std::memcpy(d.data() + 36, "data", 4);
        setze(40, 2 * n, 4);
        for (int i = 0; i < n; ++i)
            setze(44 + 2 * i,
                  static_cast<std::uint16_t>(static_cast<std::int16_t>(
                      16000 * std::sin(2 * std::numbers::pi * 880 * i / 44100))),
                  2);
        std::ofstream("ton.wav", std::ios::binary)
            .write(d.data(), static_cast<std::streamsize>(d.size()));
    }
    ~Ordner() {
        fs::current_path(vorher);
        fs::remove_all(pfad);
    }
    fs::path pfad, vorher;
};

void DiskTreiber(const fs::path& datei) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", datei.c_str(), 1);
}

// Runs with whatever SDL_AUDIODRIVER says; on a machine without a sound card
// and without the variable this is the failing ALSA path.
void BM_GeraetVorhanden(benchmark::State& state) {
    bool da = false;
    for (auto _ : state) {
        auto klang = std::make_unique<SdlKlang>();
        da = klang->GeraetVorhanden();
        // Closing happens later, in the background or at the end of the program.
        state.PauseTiming();
        klang.reset();
        state.ResumeTiming();
    }
    state.SetLabel(da ? "Geraet vorhanden" : "kein Geraet");
}
BENCHMARK(BM_GeraetVorhanden)->Unit(benchmark::kMillisecond)->Iterations(50);

// First sample of sound at or after byte `ab` of the recording, -1 if none yet.
long long ErsterKlang(const fs::path& datei, long long ab) {
    std::ifstream ein(datei, std::ios::binary);
    ein.seekg(ab);
    std::vector<std::int16_t> s(4096);
    long long pos = ab;
    while (ein.read(reinterpret_cast<char*>(s.data()), 8192) || ein.gcount() > 0) {
        const auto n = ein.gcount() / 2;
        for (long long i = 0; i < n; ++i)
            if (std::abs(s[i]) > 100) return pos + 2 * i;
        pos += ein.gcount();
        ein.clear();
    }
    return -1;
}

// Time from the call until the buffer holding the start of the effect has
// been written; `offen` = 1 with the device still open from an earlier
// effect, 0 when the call has to open it.
void BM_EffektVerzoegerung(benchmark::State& state) {
    const bool offen = state.range(0) == 1;
    Ordner ordner;
    const fs::path band = ordner.pfad / "band.raw";
    DiskTreiber(band);
    SdlKlang klang(offen ? std::chrono::milliseconds(60'000) : std::chrono::milliseconds(0));
    if (offen) klang.SpieleEffekt("ton.wav");
    double imBand = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(150ms);
        while (!offen && klang.GeraetOffen()) std::this_thread::sleep_for(1ms);
        std::error_code f;
        const long long ab = offen ? static_cast<long long>(fs::file_size(band, f)) : 0;
        state.ResumeTiming();

        const auto t0 = Uhr::now();
        klang.SpieleEffekt("ton.wav");
        long long erster;
        while ((erster = ErsterKlang(band, ab)) < 0) std::this_thread::sleep_for(100us);
        state.SetIterationTime(std::chrono::duration<double>(Uhr::now() - t0).count());
        imBand += static_cast<double>(erster - ab) / (44100.0 * 4);
    }
    state.counters["ms_im_Band"] =
        benchmark::Counter(imBand * 1000, benchmark::Counter::kAvgIterations);
    unsetenv("SDL_DISKAUDIOFILE");
}
BENCHMARK(BM_EffektVerzoegerung)
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Ten idle seconds after the start-up check and one effect.
void BM_LeerlaufZehnSekunden(benchmark::State& state) {
    Ordner ordner;
    DiskTreiber("/dev/null");
    SdlKlang klang(100ms);
    for (auto _ : state) {
        klang.GeraetVorhanden();
        klang.SpieleEffekt("ton.wav");
        while (klang.GeraetOffen()) std::this_thread::sleep_for(10ms);
        const double cpu0 = ProzessCpuSekunden();
        std::this_thread::sleep_for(10s);
        state.counters["cpu_ms"] = (ProzessCpuSekunden() - cpu0) * 1000;
        state.counters["threads"] = Threads();
    }
}
BENCHMARK(BM_LeerlaufZehnSekunden)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The game's music for 20 s, scaled to one minute of music.
void BM_MusikCpuJeMinute(benchmark::State& state) {
    const fs::path musik = fs::path(__FILE__).parent_path().parent_path() / "assets" / "sound.mid";
    DiskTreiber("/dev/null");
    SdlKlang klang;
    for (auto _ : state) {
        const double cpu0 = ProzessCpuSekunden();
        const auto t0 = Uhr::now();
        if (!klang.StarteMusik(musik.string())) {
            state.SkipWithError("sound.mid not playable");
            return;
        }
        std::this_thread::sleep_for(20s);
        klang.StoppeMusik();
        const double sekunden = std::chrono::duration<double>(Uhr::now() - t0).count();
        state.counters["cpu_s_je_Minute"] = (ProzessCpuSekunden() - cpu0) * 60 / sekunden;
    }
}
BENCHMARK(BM_MusikCpuJeMinute)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
