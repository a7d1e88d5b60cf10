// SPDX-License-Identifier: GPL-3.0-or-later
#define SDL_MAIN_HANDLED
#include "sound/SdlKlang.h"

#include "sound/Ersatzklang.h"
#include "sound/MidiPruefung.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// The mixer always runs in this one format (no changes allowed when the
// device is opened), so chunks loaded once stay valid across reopening.
constexpr int Rate = 44100;
constexpr int Kanaele = 2;
constexpr long long BytesJeSekunde = Rate * Kanaele * 2;
// Frames mixed at a time: 23 ms, short enough for a click to follow the
// mouse at once, long enough for FluidSynth on a busy machine.
constexpr int Puffer = 1024;
constexpr int EffektKanal = 0;
// A handful of effects in a handful of folders; beyond that something odd
// is going on and the cache starts afresh.
constexpr std::size_t MaxEffekte = 16;
// Far beyond any effect or background music; keeps a wrong file from
// filling memory and stalling the click that asked for it.
constexpr std::uintmax_t MaxEffekt = 16u << 20;
constexpr std::uintmax_t MaxMusik = 16u << 20;
constexpr const char* TimGm6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// ALSA prints a page of errors when there is no sound card; the failed open
// already tells us all we need.
void StilleAlsa(const char*, int, const char*, int, const char*, ...) {}

void AlsaMeldungenAus() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using Setzer = int (*)(Handler);
    if (void* setzer = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<Setzer>(setzer)(StilleAlsa);
}

// SDL picks the dummy and disk drivers only when asked for them by name;
// check it anyway, since they pretend a device that nobody hears.
bool TreiberGewollt() {
    const char* treiber = SDL_GetCurrentAudioDriver();
    if (!treiber) return false;
    if (std::strcmp(treiber, "dummy") != 0 && std::strcmp(treiber, "disk") != 0) return true;
    const char* wahl = std::getenv("SDL_AUDIODRIVER");
    return wahl && std::strstr(wahl, treiber);
}

using Uhr = std::chrono::steady_clock;

// Debian's SDL2_mixer guesses soundfont paths that the timgm6mb-soundfont
// package does not install; name its font unless the user chose one.
void WaehleSoundfont() {
    if (std::getenv("SDL_SOUNDFONTS")) return;
    std::error_code fehler;
    if (std::filesystem::exists(TimGm6mb, fehler)) Mix_SetSoundFonts(TimGm6mb);
}

std::optional<std::vector<std::uint8_t>> LiesDatei(const std::string& pfad, std::uintmax_t grenze) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(pfad, fehler)) return std::nullopt;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler || groesse > grenze) return std::nullopt;
    std::vector<std::uint8_t> daten(groesse);
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein.read(reinterpret_cast<char*>(daten.data()), static_cast<std::streamsize>(groesse)))
        return std::nullopt;
    return daten;
}

} // namespace

struct SdlKlang::Zustand {
    explicit Zustand(std::chrono::milliseconds n) : nachlauf(n) {}

    // Hands a job to the sound thread.
    void Gib(std::function<void()> auftrag) {
        {
            std::lock_guard sperre(mutex);
            auftraege.push_back(std::move(auftrag));
        }
        wecker.notify_all();
    }

    // A job whose answer the caller waits for, at most `geduld`; none when
    // the sound thread does not get to it in time.
    template <class T>
    std::optional<T> Frage(std::chrono::milliseconds geduld, std::function<T()> frage) {
        auto versprechen = std::make_shared<std::promise<T>>();
        auto antwort = versprechen->get_future();
        Gib([versprechen, frage = std::move(frage)] { versprechen->set_value(frage()); });
        if (antwort.wait_for(geduld) != std::future_status::ready) return std::nullopt;
        return antwort.get();
    }

    void Schleife();
    bool Oeffne();
    void Schliesse();
    void Effekt(const std::filesystem::path& pfad);
    bool Musik(std::vector<std::uint8_t> daten);
    Mix_Chunk* Lade(const std::filesystem::path& pfad);
    Mix_Chunk* Ersatz();
    void GibEffekteFrei();
    void BeendeMusik();
    void RuheFruehestens(Uhr::time_point zeit) { ruheAb = std::max(ruheAb, zeit); }

    const std::chrono::milliseconds nachlauf;

    // Shared between the callers and the sound thread.
    std::mutex mutex;
    std::condition_variable wecker;
    std::deque<std::function<void()>> auftraege;
    bool ende = false;
    std::promise<void> fertig;

    // The sound thread's own.
    struct Geladen {
        std::filesystem::file_time_type zeit;
        std::uintmax_t groesse = 0;
        Mix_Chunk* klang = nullptr; // null: the file could not be read
    };
    bool offen = false;
    Uhr::time_point ruheAb{};
    std::map<std::filesystem::path, Geladen> effekte;
    Mix_Chunk* ersatz = nullptr;
    _Mix_Music* musik = nullptr;
    std::vector<std::uint8_t> musikDaten;
};

// Runs the jobs in order and closes the device once no effect and no music
// has played for the grace time. SDL is called outside the lock, so a caller
// handing in a job never waits for SDL.
void SdlKlang::Zustand::Schleife() {
    std::unique_lock sperre(mutex);
    while (true) {
        if (!auftraege.empty()) {
            auto auftrag = std::move(auftraege.front());
            auftraege.pop_front();
            sperre.unlock();
            auftrag();
            sperre.lock();
            continue;
        }
        if (ende) break;
        if (!offen || musik) {
            wecker.wait(sperre);
            continue;
        }
        const auto jetzt = Uhr::now();
        if (jetzt < ruheAb) {
            wecker.wait_until(sperre, ruheAb);
            continue;
        }
        sperre.unlock();
        if (Mix_Playing(EffektKanal))
            ruheAb = jetzt + std::chrono::milliseconds(50);
        else
            Schliesse();
        sperre.lock();
    }
    sperre.unlock();
    Schliesse();
    GibEffekteFrei();
    if (ersatz) Mix_FreeChunk(ersatz);
    fertig.set_value();
}

SdlKlang::SdlKlang(std::chrono::milliseconds nachlauf)
    : SdlKlang(nachlauf, StandardGeduld, MidiSpielbar) {}

SdlKlang::SdlKlang(std::chrono::milliseconds nachlauf, std::chrono::milliseconds geduld,
                   Musikpruefung pruefung)
    : z_(std::make_shared<Zustand>(nachlauf)), geduld_(geduld), pruefung_(std::move(pruefung)) {
    faden_ = std::thread([z = z_] { z->Schleife(); });
}

// A sound thread stuck inside SDL is left behind rather than waited for; it
// keeps its own share of the state.
SdlKlang::~SdlKlang() {
    auto fertig = z_->fertig.get_future();
    {
        std::lock_guard sperre(z_->mutex);
        z_->ende = true;
    }
    z_->wecker.notify_all();
    if (fertig.wait_for(geduld_) == std::future_status::ready)
        faden_.join();
    else
        faden_.detach();
}

bool SdlKlang::GeraetVorhanden() {
    Zustand* z = z_.get();
    return z_
        ->Frage<bool>(geduld_,
                      [z] {
                          if (z->offen) return true;
                          if (!z->Oeffne()) return false;
                          // Closing waits for SDL's audio thread to finish its current
                          // buffer; the sound thread does that when it is idle.
                          z->RuheFruehestens(Uhr::now());
                          return true;
                      })
        .value_or(false);
}

void SdlKlang::SpieleEffekt(const std::string& datei) {
    // The name is resolved now: the working directory may change before the
    // sound thread gets to it.
    std::error_code fehler;
    auto pfad = std::filesystem::absolute(datei, fehler);
    if (fehler) pfad.clear();
    Zustand* z = z_.get();
    z_->Gib([z, pfad] { z->Effekt(pfad); });
}

bool SdlKlang::StarteMusik(const std::string& pfad) {
    Zustand* z = z_.get();
    z_->Gib([z] { z->BeendeMusik(); });
    auto daten = LiesDatei(pfad, MaxMusik);
    if (!daten || !pruefung_(*daten)) return false;
    // A start that comes too late for its caller, who has reported a failure
    // by then, must not play after all.
    auto abgesagt = std::make_shared<std::atomic<bool>>(false);
    auto gestartet = z_->Frage<bool>(
        geduld_, [z, abgesagt, d = std::make_shared<std::vector<std::uint8_t>>(std::move(*daten))] {
            return !*abgesagt && z->Musik(std::move(*d));
        });
    if (gestartet) return *gestartet;
    *abgesagt = true;
    StoppeMusik();
    return false;
}

void SdlKlang::StoppeMusik() {
    Zustand* z = z_.get();
    z_->Gib([z] {
        if (!z->musik) return;
        z->BeendeMusik();
        z->RuheFruehestens(Uhr::now() + z->nachlauf);
    });
}

bool SdlKlang::GeraetOffen() {
    Zustand* z = z_.get();
    return z_->Frage<bool>(geduld_, [z] { return z->offen; }).value_or(true);
}

bool SdlKlang::Zustand::Oeffne() {
    if (offen) return true;
    LeiteSynthMeldungen();
    SDL_SetMainReady();
    // Otherwise SDL catches SIGINT and SIGTERM for an event queue that nobody
    // reads, and the program could no longer be ended by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    AlsaMeldungenAus();
    if (!TreiberGewollt() ||
        Mix_OpenAudioDevice(Rate, AUDIO_S16SYS, Kanaele, Puffer, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    Mix_ReserveChannels(1);
    offen = true;
    return true;
}

// Closing the device and the audio subsystem ends SDL's threads, so an idle
// program costs no CPU time at all.
void SdlKlang::Zustand::Schliesse() {
    if (!offen) return;
    BeendeMusik();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    offen = false;
}

void SdlKlang::Zustand::Effekt(const std::filesystem::path& pfad) {
    if (!Oeffne()) return;
    Mix_Chunk* klang = pfad.empty() ? nullptr : Lade(pfad);
    if (!klang) klang = Ersatz();
    auto ende = Uhr::now() + nachlauf;
    if (klang && Mix_PlayChannel(EffektKanal, klang, 0) == EffektKanal)
        ende += std::chrono::microseconds(klang->alen * 1'000'000LL / BytesJeSekunde);
    RuheFruehestens(ende);
}

bool SdlKlang::Zustand::Musik(std::vector<std::uint8_t> daten) {
    BeendeMusik();
    if (!Oeffne()) return false;
    WaehleSoundfont();
    // The bytes that were checked are the bytes that play, even if the file
    // changes meanwhile; they must outlive the music.
    musikDaten = std::move(daten);
    musik = Mix_LoadMUS_RW(
        SDL_RWFromConstMem(musikDaten.data(), static_cast<int>(musikDaten.size())), 1);
    if (musik && Mix_PlayMusic(musik, -1) == 0) return true;
    BeendeMusik();
    RuheFruehestens(Uhr::now());
    return false;
}

Mix_Chunk* SdlKlang::Zustand::Lade(const std::filesystem::path& pfad) {
    std::error_code fehler;
    const auto zeit = std::filesystem::last_write_time(pfad, fehler);
    if (fehler) return nullptr;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler) return nullptr;

    if (auto it = effekte.find(pfad); it != effekte.end()) {
        if (it->second.zeit == zeit && it->second.groesse == groesse) return it->second.klang;
        if (it->second.klang) Mix_FreeChunk(it->second.klang);
        effekte.erase(it);
    }
    if (effekte.size() >= MaxEffekte) GibEffekteFrei();
    // A file that does not load is remembered as such, so it is not read
    // again for every click until it changes.
    Mix_Chunk* klang = groesse <= MaxEffekt ? Mix_LoadWAV(pfad.c_str()) : nullptr;
    effekte[pfad] = Geladen{zeit, groesse, klang};
    return klang;
}

Mix_Chunk* SdlKlang::Zustand::Ersatz() {
    if (!ersatz) {
        const auto wav = ErsatzklangWav();
        ersatz = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    return ersatz;
}

void SdlKlang::Zustand::GibEffekteFrei() {
    for (auto& [pfad, effekt] : effekte)
        if (effekt.klang) Mix_FreeChunk(effekt.klang);
    effekte.clear();
}

void SdlKlang::Zustand::BeendeMusik() {
    if (musik) {
        Mix_HaltMusic();
        Mix_FreeMusic(musik);
        musik = nullptr;
    }
    musikDaten.clear();
}
