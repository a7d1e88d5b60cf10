#include "sound/MidiPruefung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Kopf(int format, int spuren, int teilung, std::uint8_t laenge = 6) {
    return {'M',
            'T',
            'h',
            'd',
            0,
            0,
            0,
            laenge,
            0,
            static_cast<std::uint8_t>(format),
            0,
            static_cast<std::uint8_t>(spuren),
            static_cast<std::uint8_t>(teilung >> 8),
            static_cast<std::uint8_t>(teilung)};
}

Bytes Spur(const Bytes& ereignisse, int mehrLaenge = 0) {
    const auto n = static_cast<std::uint32_t>(static_cast<int>(ereignisse.size()) + mehrLaenge);
    Bytes b = {'M',
               'T',
               'r',
               'k',
               static_cast<std::uint8_t>(n >> 24),
               static_cast<std::uint8_t>(n >> 16),
               static_cast<std::uint8_t>(n >> 8),
               static_cast<std::uint8_t>(n)};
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
