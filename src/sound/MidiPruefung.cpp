// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiPruefung.h"

#include <atomic>
#include <cstdio>
#include <fluidsynth.h>
#include <memory>
#include <mutex>

namespace {

// Enough lines to see what went wrong; after that the synthesiser is quiet
// for the rest of the run.
constexpr int MeldungsBudget = 20;
std::atomic<int> meldungen{0};

void Meldung(int stufe, const char* text, void*) {
    if (stufe > FLUID_WARN) return;
    const int nr = meldungen.fetch_add(1, std::memory_order_relaxed);
    if (nr < MeldungsBudget) std::fprintf(stderr, "fluidsynth: %s\n", text);
    if (nr == MeldungsBudget) std::fputs("fluidsynth: further messages suppressed\n", stderr);
}

template <class T, void (*Frei)(T*)> struct Loescher {
    void operator()(T* p) const { Frei(p); }
};
using Einstellungen =
    std::unique_ptr<fluid_settings_t, Loescher<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Loescher<fluid_synth_t, delete_fluid_synth>>;
using Spieler = std::unique_ptr<fluid_player_t, Loescher<fluid_player_t, delete_fluid_player>>;

} // namespace

void LeiteSynthMeldungen() {
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        for (int stufe : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(stufe, Meldung, nullptr);
    });
}

bool MidiSpielbar(std::span<const std::uint8_t> daten) {
    if (daten.empty()) return false;
    LeiteSynthMeldungen();
    Einstellungen einstellungen(new_fluid_settings());
    if (!einstellungen) return false;
    // Driven by the samples we ask for, as inside the mixer, and nothing
    // that costs time: no effects, no soundfont, no sound device.
    fluid_settings_setstr(einstellungen.get(), "player.timing-source", "sample");
    fluid_settings_setint(einstellungen.get(), "synth.reverb.active", 0);
    fluid_settings_setint(einstellungen.get(), "synth.chorus.active", 0);
    fluid_settings_setint(einstellungen.get(), "synth.polyphony", 1);
    Synth synth(new_fluid_synth(einstellungen.get()));
    if (!synth) return false;
    Spieler spieler(new_fluid_player(synth.get()));
    if (!spieler) return false;
    if (fluid_player_add_mem(spieler.get(), daten.data(), daten.size()) != FLUID_OK) return false;
    // One pass only: a file that does not load ends the player here instead
    // of being tried again forever.
    fluid_player_set_loop(spieler.get(), 1);
    if (fluid_player_play(spieler.get()) != FLUID_OK) return false;
    // The first block of samples runs the player: it parses the file and
    // sends the events of tick 0.
    float links[64], rechts[64];
    fluid_synth_write_float(synth.get(), 64, links, 0, 1, rechts, 0, 1);
    const bool spielt = fluid_player_get_status(spieler.get()) == FLUID_PLAYER_PLAYING &&
                        fluid_player_get_total_ticks(spieler.get()) > 0;
    fluid_player_stop(spieler.get());
    return spielt;
}
