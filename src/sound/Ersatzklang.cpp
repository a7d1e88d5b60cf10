// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Ersatzklang.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

// Builds a two-note chime in memory and returns it as a finished wave file. Glocke adds each note
// into one float buffer, the end is faded, and only then are the samples turned into 16-bit values
// behind a 44-byte header. The Schreibe helpers append to the vector, so the order of calls is the
// file layout.
constexpr int Rate = 44100;

// Lowest byte first on any host, as RIFF wants: 16 becomes 10 00 00 00 in hex.
void Schreibe32(std::vector<std::uint8_t>& d, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) d.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void Schreibe16(std::vector<std::uint8_t>& d, std::uint16_t v) {
    d.push_back(static_cast<std::uint8_t>(v));
    d.push_back(static_cast<std::uint8_t>(v >> 8));
}

// One bell-like note: a sine with a quieter octave partial, a 4 ms attack
// against clicks and an exponential decay.
void Glocke(std::vector<float>& s, double beginn, double frequenz, double staerke) {
    const int start = static_cast<int>(beginn * Rate);
    for (int i = start; i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i - start) / Rate;
        const double an = std::min(1.0, t / 0.004);
        const double w = 2 * std::numbers::pi * frequenz * t;
        const double ton =
            std::sin(w) * std::exp(-t * 9.0) + 0.25 * std::sin(2 * w) * std::exp(-t * 18.0);
        // Added, not assigned: the second note starts at sample 5292 while the first still rings.
        s[i] += static_cast<float>(staerke * an * ton);
    }
}

} // namespace

std::vector<std::uint8_t> ErsatzklangWav() {
    const double dauer = 0.45;
    std::vector<float> s(static_cast<std::size_t>(dauer * Rate), 0.0f);
    Glocke(s, 0.0, 1318.5, 0.30);  // E6
    Glocke(s, 0.12, 1046.5, 0.30); // C6
    // Fade the last 30 ms so the chime never ends in a click.
    const int ausklang = Rate * 30 / 1000;
    // Runs backwards from the last sample, which becomes 0; the buffer must hold at least these
    // 1323 samples.
    for (int i = 0; i < ausklang; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(ausklang);

    const auto daten = static_cast<std::uint32_t>(s.size() * 2);
    std::vector<std::uint8_t> wav;
    wav.reserve(44 + daten);
    for (char c : std::string_view("RIFF")) wav.push_back(static_cast<std::uint8_t>(c));
    // Counts what follows this field: 36 more header bytes plus the samples.
    Schreibe32(wav, 36 + daten);
    for (char c : std::string_view("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
    Schreibe32(wav, 16);
    Schreibe16(wav, 1); // PCM
    Schreibe16(wav, 1); // mono
    Schreibe32(wav, Rate);
    Schreibe32(wav, Rate * 2);
    Schreibe16(wav, 2);
    Schreibe16(wav, 16);
    for (char c : std::string_view("data")) wav.push_back(static_cast<std::uint8_t>(c));
    Schreibe32(wav, daten);
    for (float x : s) {
        // Scaling by 32767 keeps +1.0 within 16 bits.
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767));
        Schreibe16(wav, static_cast<std::uint16_t>(v));
    }
    return wav;
}
