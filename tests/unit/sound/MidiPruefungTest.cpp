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
    for (int i = bytes - 1; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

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
    Gross(b, static_cast<std::uint32_t>(static_cast<int>(ereignisse.size()) + mehrLaenge), 4);
    b.insert(b.end(), ereignisse.begin(), ereignisse.end());
    return b;
}

Bytes Datei(Bytes kopf, std::initializer_list<Bytes> spuren) {
    for (const auto& s : spuren) kopf.insert(kopf.end(), s.begin(), s.end());
    return kopf;
}

const Bytes Note = {0x00, 0x90, 0x45, 0x70, 0x60, 0x80, 0x45, 0x00};
const Bytes Schluss = {0x00, 0xFF, 0x2F, 0x00};

Bytes Mit(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Fall {
    const char* name;
    Bytes daten;
    bool spielbar;
};

TEST(MidiPruefung, NimmtNurWohlgeformteDateienMitLaengeAn) {
    const Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
    const Fall faelle[] = {
        {"eine Note", Datei(Kopf(0, 1, 96), {Spur(Mit(Note, Schluss))}), true},
        {"laufender Status",
         Datei(Kopf(0, 1, 96),
               {Spur({0x00, 0x90, 0x45, 0x70, 0x60, 0x45, 0x00, 0x00, 0xFF, 0x2F, 0x00})}),
         true},
        {"Format 1 mit Tempospur",
         Datei(Kopf(1, 2, 480), {Spur(Mit(tempo, Schluss)), Spur(Mit(Note, Schluss))}), true},
        {"Systemexklusiv und Programm",
         Datei(Kopf(0, 1, 96),
               {Spur(Mit({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xC0, 0x05}, Mit(Note, Schluss)))}),
         true},
        {"nur Regler, aber Laenge",
         Datei(Kopf(0, 1, 96), {Spur({0x00, 0xB0, 0x07, 0x64, 0x60, 0xFF, 0x2F, 0x00})}), true},

        {"leer", {}, false},
        {"abgebrochener Kopf", Bytes{'M', 'T', 'h', 'd', ' ', 'k', 'a', 'p', 'u', 't', 't'}, false},
        {"keine MIDI-Datei", Mit(Bytes{'R', 'I', 'F', 'F'}, Bytes(40, 0)), false},
        {"Kopflaenge 7", Datei(Kopf(0, 1, 96, 7), {Spur(Mit(Note, Schluss))}), false},
        {"Format 2", Datei(Kopf(2, 1, 96), {Spur(Mit(Note, Schluss))}), false},
        {"Format 0 mit zwei Spuren",
         Datei(Kopf(0, 2, 96), {Spur(Mit(Note, Schluss)), Spur(Mit(Note, Schluss))}), false},
        {"SMPTE-Zeit", Datei(Kopf(0, 1, 0xE728), {Spur(Mit(Note, Schluss))}), false},
        {"Teilung 0", Datei(Kopf(0, 1, 0), {Spur(Mit(Note, Schluss))}), false},
        {"fehlende Spur", Datei(Kopf(1, 2, 96), {Spur(Mit(Note, Schluss))}), false},
        {"null Ticks lang",
         Datei(Kopf(0, 1, 96),
               {Spur({0x00, 0x90, 0x45, 0x70, 0x00, 0x80, 0x45, 0x00, 0x00, 0xFF, 0x2F, 0x00})}),
         false},
        {"nur Spurende", Datei(Kopf(0, 1, 96), {Spur(Schluss)}), false},
        {"ohne Spurende", Datei(Kopf(0, 1, 96), {Spur(Note)}), false},
        {"Spur laenger als Datei", Datei(Kopf(0, 1, 96), {Spur(Mit(Note, Schluss), 10)}), false},
        {"Bytes nach dem Spurende", Datei(Kopf(0, 1, 96), {Spur(Mit(Mit(Note, Schluss), {0x00}))}),
         false},
        {"Datenbyte ueber 127",
         Datei(Kopf(0, 1, 96), {Spur(Mit({0x00, 0x90, 0xC5, 0x70}, Mit(Note, Schluss)))}), false},
        {"laufender Status ohne Status",
         Datei(Kopf(0, 1, 96), {Spur(Mit({0x00, 0x45, 0x70}, Mit(Note, Schluss)))}), false},
        {"laufender Status nach Meta",
         Datei(Kopf(0, 1, 96), {Spur(Mit(Note, Mit(tempo, Mit({0x00, 0x45, 0x70}, Schluss))))}),
         false},
        {"Tempo 0",
         Datei(Kopf(0, 1, 96), {Spur(Mit({0x00, 0xFF, 0x51, 0x03, 0, 0, 0}, Mit(Note, Schluss)))}),
         false},
        {"Tempo mit zwei Bytes",
         Datei(Kopf(0, 1, 96),
               {Spur(Mit({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}, Mit(Note, Schluss)))}),
         false},
        {"Zeit mit fuenf Bytes",
         Datei(Kopf(0, 1, 96),
               {Spur(Mit({0x81, 0x81, 0x81, 0x81, 0x01, 0xC0, 0x00}, Mit(Note, Schluss)))}),
         false},
        {"Systemstatus F4", Datei(Kopf(0, 1, 96), {Spur(Mit({0x00, 0xF4}, Mit(Note, Schluss)))}),
         false},
    };
    for (const auto& f : faelle) EXPECT_EQ(MidiSpielbar(f.daten), f.spielbar) << f.name;
}

} // namespace

namespace {

Bytes LiesAsset(const char* name) {
    const auto pfad = Testdaten("../assets") / name;
    std::ifstream ein(pfad, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(ein), {});
}

std::uint32_t Klein(const Bytes& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<std::size_t>(i));
    return v;
}

// The game's own sound files: the music passes the check above, the effects
// are short 16-bit mono PCM waves.
TEST(MitgelieferteKlaenge, SindSpielbarUndKurz) {
    EXPECT_TRUE(MidiSpielbar(LiesAsset("sound.mid")));
    const std::pair<const char*, double> effekte[] = {
        {"ton1.wav", 1.0}, {"ton2.wav", 1.0}, {"ton3.wav", 2.5}, {"ton4.wav", 2.5}};
    for (const auto& [name, hoechstens] : effekte) {
        SCOPED_TRACE(name);
        const Bytes w = LiesAsset(name);
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
        EXPECT_EQ(Klein(w, 20, 2), 1u); // PCM
        EXPECT_EQ(Klein(w, 22, 2), 1u); // mono
        EXPECT_EQ(Klein(w, 34, 2), 16u);
        const double sekunden = static_cast<double>(Klein(w, 40, 4)) / Klein(w, 28, 4);
        EXPECT_GT(sekunden, 0.05);
        EXPECT_LT(sekunden, hoechstens);
    }
}

} // namespace
