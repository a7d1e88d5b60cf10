// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the sound tests: small wave and MIDI files written on the spot,
// and a reader for what SDL's disk driver records (raw S16LE stereo 44100 Hz,
// written in real time while the device is open).
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace aufnahme {

constexpr int Rate = 44100;
constexpr double BytesJeSekunde = Rate * 4.0;

inline void Schreibe(std::vector<char>& d, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) d.push_back(static_cast<char>(v >> (8 * i)));
}

// A mono 16-bit sine tone at half amplitude.
inline void SchreibeTon(const std::filesystem::path& pfad, double frequenz, double sekunden) {
    const auto n = static_cast<std::uint32_t>(sekunden * Rate);
    std::vector<char> d;
    d.insert(d.end(), {'R', 'I', 'F', 'F'});
    Schreibe(d, 36 + 2 * n, 4);
    d.insert(d.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Schreibe(d, 16, 4);
    Schreibe(d, 1, 2);
    Schreibe(d, 1, 2);
    Schreibe(d, Rate, 4);
    Schreibe(d, Rate * 2, 4);
    Schreibe(d, 2, 2);
    Schreibe(d, 16, 2);
    d.insert(d.end(), {'d', 'a', 't', 'a'});
    Schreibe(d, 2 * n, 4);
    for (std::uint32_t i = 0; i < n; ++i) {
        const double x = 0.5 * std::sin(2 * std::numbers::pi * frequenz * i / Rate);
        Schreibe(d, static_cast<std::uint16_t>(static_cast<std::int16_t>(x * 32767)), 2);
    }
    std::ofstream(pfad, std::ios::binary).write(d.data(), static_cast<std::streamsize>(d.size()));
}

// One short piano note at the start of a 0.6 s piece, without reverb, so
// every pass of the loop begins with a clear onset.
inline constexpr double MidiSchleife = 0.6;

inline void SchreibeMidi(const std::filesystem::path& pfad) {
    const unsigned char spur[] = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // 120 beats per minute
        0x00, 0xC0, 0x00,                         // piano
        0x00, 0xB0, 0x5B, 0x00,                   // no reverb
        0x00, 0xB0, 0x5D, 0x00,                   // no chorus
        0x00, 0x90, 0x45, 0x70,                   // A4 on
        0x14, 0x80, 0x45, 0x00,                   // off after 0.1 s
        0x64, 0xFF, 0x2F, 0x00,                   // end at 0.6 s
    };
    std::vector<char> d = {'M', 'T', 'h', 'd', 0, 0,   0, 6,
                           0,   0,   0,   1,   0, 100, // 100 ticks a beat: 5 ms each
                           'M', 'T', 'r', 'k', 0, 0,   0, static_cast<char>(sizeof spur)};
    d.insert(d.end(), std::begin(spur), std::end(spur));
    std::ofstream(pfad, std::ios::binary).write(d.data(), static_cast<std::streamsize>(d.size()));
}

// The recording of the disk driver.
class Band {
  public:
    explicit Band(std::filesystem::path datei) : datei_(std::move(datei)) {}

    // Seconds recorded so far.
    double Laenge() const {
        std::error_code f;
        const auto g = std::filesystem::file_size(datei_, f);
        return f ? 0.0 : static_cast<double>(g) / BytesJeSekunde;
    }

    // Waits until `sekunden` have been recorded; false after 5 s of waiting.
    bool WarteBis(double sekunden) const {
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (Laenge() < sekunden) {
            if (std::chrono::steady_clock::now() > frist) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // The left channel between two points in seconds.
    std::vector<std::int16_t> Links(double von, double bis) const {
        std::ifstream ein(datei_, std::ios::binary);
        const auto a = static_cast<std::streamoff>(von * Rate) * 4;
        const auto n = static_cast<std::size_t>((bis - von) * Rate);
        std::vector<std::int16_t> roh(2 * n);
        ein.seekg(a);
        ein.read(reinterpret_cast<char*>(roh.data()), static_cast<std::streamsize>(roh.size() * 2));
        std::vector<std::int16_t> links(static_cast<std::size_t>(ein.gcount() / 4));
        for (std::size_t i = 0; i < links.size(); ++i) links[i] = roh[2 * i];
        return links;
    }

    double Pegel(double von, double bis) const {
        const auto s = Links(von, bis);
        double summe = 0;
        for (auto x : s) summe += static_cast<double>(x) * x;
        return s.empty() ? 0.0 : std::sqrt(summe / static_cast<double>(s.size()));
    }

    bool Still(double von, double bis) const { return Pegel(von, bis) < 30; }

    // The frequency of a plain tone, from its zero crossings.
    double Frequenz(double von, double bis) const {
        const auto s = Links(von, bis);
        int wechsel = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            if ((s[i - 1] < 0) != (s[i] < 0)) ++wechsel;
        return wechsel / (2.0 * (bis - von));
    }

    // Where the level rises from quiet to loud, in 5 ms steps.
    std::vector<double> Einsaetze(double von, double bis, double laut) const {
        std::vector<double> e;
        bool leise = true;
        for (double t = von; t + 0.005 <= bis; t += 0.005) {
            const double p = Pegel(t, t + 0.005);
            if (leise && p > laut) e.push_back(t);
            if (p > laut) leise = false;
            if (p < laut / 8) leise = true;
        }
        return e;
    }

  private:
    std::filesystem::path datei_;
};

} // namespace aufnahme
