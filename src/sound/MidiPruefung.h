// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a MIDI file before it reaches the synthesiser. FluidSynth, asked to
// loop a file it cannot parse (or one without a single event), parses it
// again and again inside the audio callback without end, and the mixer's
// lock goes with it. No second parser can be trusted to agree with
// FluidSynth on every file, so the check asks FluidSynth itself: it loads
// the file into a private player, without a sound device, exactly as the
// mixer's player will.
#pragma once

#include <cstdint>
#include <span>

// True when FluidSynth loads the file, starts playing it and finds it at
// least one tick long; only then does looping it go on normally.
bool MidiSpielbar(std::span<const std::uint8_t> daten);

// Sends FluidSynth's messages through a small budget instead of straight to
// stderr, where a file that fails in a loop would write megabytes a second.
// Called before any use of the synthesiser; later calls do nothing.
void LeiteSynthMeldungen();
