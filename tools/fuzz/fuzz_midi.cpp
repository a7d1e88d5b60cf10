// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness for the music check. Every file the check accepts is
// played the way the game plays it: by SDL2_mixer's FluidSynth, looping,
// then stopped; and by a bare FluidSynth player at a thousand times the
// tempo, so that short pieces come round many times. A hang in either is a
// finding (libFuzzer's -timeout), and so is a looping player that ends.
//
// Run with SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE=/dev/null and
// SDL_DISKAUDIODELAY=0: the mixer then renders as fast as it can.
#define SDL_MAIN_HANDLED
#include "sound/MidiPruefung.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <cstdlib>
#include <fluidsynth.h>

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

bool MixerBereit() {
    static const bool bereit = [] {
        LeiteSynthMeldungen();
        SDL_SetMainReady();
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) return false;
        if (!std::getenv("SDL_SOUNDFONTS")) Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
        return true;
    }();
    return bereit;
}

// Looping never ends the player, and every block of samples returns.
void SpieleSchnell(const std::uint8_t* daten, std::size_t laenge) {
    fluid_settings_t* e = new_fluid_settings();
    fluid_settings_setstr(e, "player.timing-source", "sample");
    fluid_settings_setint(e, "synth.reverb.active", 0);
    fluid_settings_setint(e, "synth.chorus.active", 0);
    fluid_synth_t* synth = new_fluid_synth(e);
    fluid_player_t* spieler = new_fluid_player(synth);
    fluid_player_add_mem(spieler, daten, laenge);
    fluid_player_set_loop(spieler, -1);
    fluid_player_set_tempo(spieler, FLUID_PLAYER_TEMPO_INTERNAL, 1000.0);
    fluid_player_play(spieler);
    float l[64], r[64];
    for (int block = 0; block < 2000; ++block) {
        fluid_synth_write_float(synth, 64, l, 0, 1, r, 0, 1);
        Pruefe(fluid_player_get_status(spieler) == FLUID_PLAYER_PLAYING);
    }
    fluid_player_stop(spieler);
    delete_fluid_player(spieler);
    delete_fluid_synth(synth);
    delete_fluid_settings(e);
}

void SpieleImMixer(const std::uint8_t* daten, std::size_t laenge) {
    Pruefe(MixerBereit());
    Mix_Music* musik = Mix_LoadMUS_RW(SDL_RWFromConstMem(daten, static_cast<int>(laenge)), 1);
    Pruefe(musik != nullptr);
    Pruefe(Mix_PlayMusic(musik, -1) == 0);
    SDL_Delay(20); // about a second of music at full speed
    Mix_HaltMusic();
    Mix_FreeMusic(musik);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge) {
    if (!MidiSpielbar({daten, laenge})) return 0;
    SpieleSchnell(daten, laenge);
    SpieleImMixer(daten, laenge);
    return 0;
}
