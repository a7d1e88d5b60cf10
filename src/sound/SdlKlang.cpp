#define SDL_MAIN_HANDLED
#include "sound/SdlKlang.h"

#include "sound/Ersatzklang.h"
#include "sound/MidiPruefung.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <optional>
#include <system_error>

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

SdlKlang::SdlKlang(std::chrono::milliseconds nachlauf) : nachlauf_(nachlauf) {}

SdlKlang::~SdlKlang() {
    {
        std::lock_guard sperre(mutex_);
        ende_ = true;
    }
    wecker_.notify_all();
    if (waechter_.joinable()) waechter_.join();
    Schliesse();
    GibEffekteFrei();
    if (ersatz_) Mix_FreeChunk(ersatz_);
}

bool SdlKlang::GeraetVorhanden() {
    std::lock_guard sperre(mutex_);
    if (offen_) return true;
    if (!Oeffne()) return false;
    // Closing waits for SDL's audio thread to finish its current buffer;
    // leave that to the watcher so that the window is not kept waiting.
    RuheFruehestens(Uhr::now());
    return true;
}

void SdlKlang::SpieleEffekt(const std::string& datei) {
    std::lock_guard sperre(mutex_);
    if (!Oeffne()) return;
    Mix_Chunk* klang = Lade(datei);
    if (!klang) klang = Ersatz();
    auto ende = Uhr::now() + nachlauf_;
    if (klang && Mix_PlayChannel(EffektKanal, klang, 0) == EffektKanal)
        ende += std::chrono::microseconds(klang->alen * 1'000'000LL / BytesJeSekunde);
    RuheFruehestens(ende);
}

bool SdlKlang::StarteMusik(const std::string& pfad) {
    std::lock_guard sperre(mutex_);
    BeendeMusik();
    auto daten = LiesDatei(pfad, MaxMusik);
    if (!daten || !MidiSpielbar(*daten) || !Oeffne()) return false;
    WaehleSoundfont();
    // The bytes that were checked are the bytes that play, even if the file
    // changes meanwhile; they must outlive the music.
    musikDaten_ = std::move(*daten);
    musik_ = Mix_LoadMUS_RW(
        SDL_RWFromConstMem(musikDaten_.data(), static_cast<int>(musikDaten_.size())), 1);
    if (musik_ && Mix_PlayMusic(musik_, -1) == 0) return true;
    BeendeMusik();
    RuheFruehestens(Uhr::now());
    return false;
}

void SdlKlang::StoppeMusik() {
    std::lock_guard sperre(mutex_);
    if (!musik_) return;
    BeendeMusik();
    RuheFruehestens(Uhr::now() + nachlauf_);
}

bool SdlKlang::GeraetOffen() {
    std::lock_guard sperre(mutex_);
    return offen_;
}

bool SdlKlang::Oeffne() {
    if (offen_) return true;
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
    offen_ = true;
    return true;
}

// Closing the device and the audio subsystem ends SDL's threads, so an idle
// program costs no CPU time at all.
void SdlKlang::Schliesse() {
    if (!offen_) return;
    BeendeMusik();
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    offen_ = false;
}

Mix_Chunk* SdlKlang::Lade(const std::string& datei) {
    // The name is resolved now: the working directory may have changed since
    // the last effect.
    std::error_code fehler;
    const auto pfad = std::filesystem::absolute(datei, fehler);
    if (fehler) return nullptr;
    const auto zeit = std::filesystem::last_write_time(pfad, fehler);
    if (fehler) return nullptr;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    if (fehler) return nullptr;

    if (auto it = effekte_.find(pfad); it != effekte_.end()) {
        if (it->second.zeit == zeit && it->second.groesse == groesse) return it->second.klang;
        if (it->second.klang) Mix_FreeChunk(it->second.klang);
        effekte_.erase(it);
    }
    if (effekte_.size() >= MaxEffekte) GibEffekteFrei();
    // A file that does not load is remembered as such, so it is not read
    // again for every click until it changes.
    Mix_Chunk* klang = groesse <= MaxEffekt ? Mix_LoadWAV(pfad.c_str()) : nullptr;
    effekte_[pfad] = Effekt{zeit, groesse, klang};
    return klang;
}

Mix_Chunk* SdlKlang::Ersatz() {
    if (!ersatz_) {
        const auto wav = ErsatzklangWav();
        ersatz_ = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    return ersatz_;
}

void SdlKlang::GibEffekteFrei() {
    for (auto& [pfad, effekt] : effekte_)
        if (effekt.klang) Mix_FreeChunk(effekt.klang);
    effekte_.clear();
}

void SdlKlang::BeendeMusik() {
    if (musik_) {
        Mix_HaltMusic();
        Mix_FreeMusic(musik_);
        musik_ = nullptr;
    }
    musikDaten_.clear();
}

void SdlKlang::RuheFruehestens(Uhr::time_point zeit) {
    ruheAb_ = std::max(ruheAb_, zeit);
    if (!waechter_.joinable()) waechter_ = std::thread(&SdlKlang::Waechter, this);
    wecker_.notify_all();
}

// Closes the device once no effect and no music has played for the grace
// time. Everything it touches is guarded by the same mutex as the calls.
void SdlKlang::Waechter() {
    std::unique_lock sperre(mutex_);
    while (!ende_) {
        if (!offen_ || musik_) {
            wecker_.wait(sperre);
            continue;
        }
        const auto jetzt = Uhr::now();
        if (jetzt < ruheAb_) {
            wecker_.wait_until(sperre, ruheAb_);
            continue;
        }
        if (Mix_Playing(EffektKanal)) {
            ruheAb_ = jetzt + std::chrono::milliseconds(50);
            continue;
        }
        Schliesse();
    }
}

std::unique_ptr<Klang> ErzeugeSdlKlang() {
    return std::make_unique<SdlKlang>();
}
