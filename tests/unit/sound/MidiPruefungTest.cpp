// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/MidiPruefung.h"
#include "Testdaten.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends a big-endian number of `bytes` bytes.
void Gross(Bytes& b, std::uint32_t v, int bytes) {
    // Starts with the highest byte: 480 in two bytes becomes 0x01, 0xE0.
    for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// laenge changes only the length field. Six data bytes follow whatever it says, so passing 7 gives
// a header that contradicts itself.
Bytes Kopf(int format, int spuren, int teilung, std::uint32_t laenge = 6) {
    Bytes b = {'M', 'T', 'h', 'd'};
    Gross(b, laenge, 4);
    Gross(b, format, 2);
    Gross(b, spuren, 2);
    Gross(b, teilung, 2);
    return b;
}

// A track chunk; `mehrLaenge` makes its length field claim more than it holds.
Bytes Spur(const Bytes& ereignisse, int mehrLaenge = 0) {
    Bytes b = {'M', 'T', 'r', 'k'};
    // The field counts the event bytes alone, without the eight bytes of tag and length.
    Gross(b, static_cast<std::uint32_t>(static_cast<int>(ereignisse.size()) + mehrLaenge), 4);
    b.insert(b.end(), ereignisse.begin(), ereignisse.end());
    return b;
}

// Does not compare the tracks with the number in the header, so a case can announce two and supply
// one.
Bytes Datei(Bytes kopf, std::initializer_list<Bytes> spuren) {
    for (const auto& s : spuren) kopf.insert(kopf.end(), s.begin(), s.end());
    return kopf;
}

// Each event starts with its delay in ticks. The 0x60 before the note-off is 96 ticks, which gives
// the track a length above zero.
const Bytes Note = {0x00, 0x90, 0x45, 0x70, 0x60, 0x80, 0x45, 0x00};
const Bytes Schluss = {0x00, 0xFF, 0x2F, 0x00};

// Takes a by value and appends to that copy, so the shared constants Note and Schluss stay
// unchanged.
Bytes Mit(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Fall {
    const char* name;
    Bytes daten;
    bool spielbar;
};

// What the synthesiser itself refuses, or would loop without end, is
// refused; among them the meta events of a fixed length that FluidSynth
// will not read at any other length.
TEST(MidiPruefung, NimmtNurWasDerSynthesizerSpielt) {
    const Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
    // Puts the event before a note and track end that are playable on their own, so the verdict
    // depends on the event alone.
    auto vorNote = [](Bytes ereignis) {
        return Datei(Kopf(0, 1, 96), {Spur(Mit(ereignis, Mit(Note, Schluss)))});
    };
    // The accepted cases come first. With running status, the second 0x45 has no status byte of
    // its own and reuses 0x90; its velocity of 0 ends the note. A track needs no note, only a
    // length: the controller case passes with 96 ticks, while a note with all delays at zero is
    // refused. A delay may take at most four bytes, so the fifth in the last case breaks the rule.
    const Fall faelle[] = {
        {"eine Note", Datei(Kopf(0, 1, 96), {Spur(Mit(Note, Schluss))}), true},
        {"laufender Status",
         Datei(Kopf(0, 1, 96),
               {Spur({0x00, 0x90, 0x45, 0x70, 0x60, 0x45, 0x00, 0x00, 0xFF, 0x2F, 0x00})}),
         true},
        {"Format 1 mit Tempospur",
         Datei(Kopf(1, 2, 480), {Spur(Mit(tempo, Schluss)), Spur(Mit(Note, Schluss))}), true},
        {"Systemexklusiv und Programm", vorNote({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xC0, 0x05}),
         true},
        {"nur Regler, aber Laenge",
         Datei(Kopf(0, 1, 96), {Spur({0x00, 0xB0, 0x07, 0x64, 0x60, 0xFF, 0x2F, 0x00})}), true},
        {"Tonart mit zwei Bytes", vorNote({0x00, 0xFF, 0x59, 0x02, 0x00, 0x00}), true},
        {"Takt mit vier Bytes", vorNote({0x00, 0xFF, 0x58, 0x04, 4, 2, 24, 8}), true},

        {"Tonart mit drei Bytes", vorNote({0x00, 0xFF, 0x59, 0x03, 0x00, 0x00, 0x01}), false},
        {"Takt mit drei Bytes", vorNote({0x00, 0xFF, 0x58, 0x03, 4, 2, 24}), false},
        {"SMPTE-Versatz mit vier Bytes", vorNote({0x00, 0xFF, 0x54, 0x04, 0, 0, 0, 0}), false},
        {"Escape F7", vorNote({0x00, 0xF7, 0x01, 0xF8}), false},
        {"leer", {}, false},
        {"abgebrochener Kopf", Bytes{'M', 'T', 'h', 'd', ' ', 'k', 'a', 'p', 'u', 't', 't'}, false},
        {"keine MIDI-Datei", Mit(Bytes{'R', 'I', 'F', 'F'}, Bytes(40, 0)), false},
        {"Kopflaenge 7", Datei(Kopf(0, 1, 96, 7), {Spur(Mit(Note, Schluss))}), false},
        {"SMPTE-Zeit", Datei(Kopf(0, 1, 0xE728), {Spur(Mit(Note, Schluss))}), false},
        {"fehlende Spur", Datei(Kopf(1, 2, 96), {Spur(Mit(Note, Schluss))}), false},
        {"keine Spur", Datei(Kopf(1, 0, 96), {}), false},
        {"null Ticks lang",
         Datei(Kopf(0, 1, 96),
               {Spur({0x00, 0x90, 0x45, 0x70, 0x00, 0x80, 0x45, 0x00, 0x00, 0xFF, 0x2F, 0x00})}),
         false},
        {"leere Spur", Datei(Kopf(0, 1, 96), {Spur({})}), false},
        {"laufender Status ohne Status", vorNote({0x00, 0x45, 0x70}), false},
        {"Zeit mit fuenf Bytes", vorNote({0x81, 0x81, 0x81, 0x81, 0x01, 0xC0, 0x00}), false},
    };
    for (const auto& f : faelle) EXPECT_EQ(MidiSpielbar(f.daten), f.spielbar) << f.name;
}

// The smallest file that froze the game: a key signature of three bytes.
TEST(MidiPruefung, ZweiundvierzigBytes) {
    const Bytes datei = {0x4d, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00,
                         0x01, 0x01, 0xe0, 0x4d, 0x54, 0x72, 0x6b, 0x00, 0x00, 0x00, 0x14,
                         0x00, 0xff, 0x59, 0x03, 0x00, 0x00, 0x01, 0x00, 0x90, 0x3c, 0x60,
                         0x83, 0x60, 0x80, 0x3c, 0x00, 0x00, 0xff, 0x2f, 0x00};
    // Guards the table itself: if a byte were lost in editing, the file would be refused as
    // damaged and the check below would pass for the wrong reason.
    ASSERT_EQ(datei.size(), 42u);
    EXPECT_FALSE(MidiSpielbar(datei));
}

} // namespace

namespace {

// A file that cannot be opened gives an empty vector. The tests then fail, as an empty file is not
// playable and is too short for a wave header.
Bytes LiesAsset(const char* name) {
    const auto pfad = Testdaten("../assets") / name;
    std::ifstream ein(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(ein), {});
}

// The counterpart of Gross for the little-endian numbers in a wave file: 0x44, 0xAC reads as
// 0xAC44, or 44100. at() throws if the field lies beyond the end.
std::uint32_t Klein(const Bytes& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// The game's own sound files: the music passes the check above, the effects
// are short 16-bit mono PCM waves.
TEST(MitgelieferteKlaenge, SindSpielbarUndKurz) {
    EXPECT_TRUE(MidiSpielbar(LiesAsset("sound.mid")));
    // The number is the upper limit in seconds for each effect.
    const std::pair<const char*, double> effekte[] = {
        {"ton1.wav", 1.0}, {"ton2.wav", 1.0}, {"ton3.wav", 2.5}, {"ton4.wav", 2.5}};
    for (const auto& [name, hoechstens] : effekte) {
        SCOPED_TRACE(name);
        const Bytes w = LiesAsset(name);
        // The last field read below covers bytes 40 to 43, so 44 bytes must be there before going
        // on.
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
        // The fixed offsets presume the plain layout, with the format chunk first and the data
        // chunk directly behind it.
        EXPECT_EQ(Klein(w, 20, 2), 1u); // PCM
        EXPECT_EQ(Klein(w, 22, 2), 1u); // mono
        EXPECT_EQ(Klein(w, 34, 2), 16u);
        // Data size divided by bytes per second: 88200 bytes at 88200 per second last 1.0 s. The
        // cast keeps the division from dropping the fraction, which would turn sounds under a
        // second into 0.
        const double sekunden = static_cast<double>(Klein(w, 40, 4)) / Klein(w, 28, 4);
        EXPECT_GT(sekunden, 0.05);
        EXPECT_LT(sekunden, hoechstens);
    }
}

} // namespace
