// Checks a standard MIDI file before it reaches the synthesiser. FluidSynth,
// asked to loop a file it cannot parse or one that lasts zero ticks, spins
// forever inside the audio callback and takes the mixer's lock with it; a
// file refused here is reported like a missing one instead.
#pragma once

#include <cstdint>
#include <span>

// True for a well-formed format 0 or 1 file with ticks per quarter note,
// every track ending in its end-of-track event, and at least one tick long.
bool MidiSpielbar(std::span<const std::uint8_t> daten);
