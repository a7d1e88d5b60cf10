// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SdlKlang.h"
#include "Aufnahme.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using aufnahme::Band;

namespace {

// Every test works in a folder of its own, which is also the working
// directory, and puts the driver's recording there.
class KlangTest : public ::testing::Test {
  protected:
    void SetUp() override {
        vorher_ = fs::current_path();
        fs::current_path(ordner_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (ordner_ / "band.raw").c_str(), 1);
    }

    void TearDown() override {
        fs::current_path(vorher_);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    Band band() const { return Band(ordner_ / "band.raw"); }

    fs::path vorher_;
    TempOrdner temp_;
    const fs::path ordner_ = temp_.Pfad();
};

TEST_F(KlangTest, EffektErklingtUndEinNeuerSchneidetDenAltenAb) {
    aufnahme::SchreibeTon("lang.wav", 440, 1.0);
    aufnahme::SchreibeTon("kurz.wav", 1760, 0.15);
    SdlKlang klang(10s);
    const Band b = band();

    klang.SpieleEffekt("lang.wav");
    ASSERT_TRUE(b.WarteBis(0.3));
    EXPECT_NEAR(b.Frequenz(0.1, 0.25), 440, 10);

    const double schnitt = b.Laenge();
    klang.SpieleEffekt("kurz.wav");
    ASSERT_TRUE(b.WarteBis(schnitt + 0.6));
    EXPECT_NEAR(b.Frequenz(schnitt + 0.07, schnitt + 0.12), 1760, 30);
    // Once the short effect is over nothing is left: the long one has not
    // gone on beside it.
    EXPECT_TRUE(b.Still(schnitt + 0.25, schnitt + 0.6));
}

TEST_F(KlangTest, FehlendeOderKaputteDateiSpieltDenErsatzklang) {
    std::ofstream("kaputt.wav") << "RIFF? nein";
    fs::create_directory("ordner.wav");
    SdlKlang klang(10s);
    const Band b = band();

    for (const char* datei : {"fehlt.wav", "kaputt.wav", "ordner.wav"}) {
        SCOPED_TRACE(datei);
        const double start = b.Laenge();
        klang.SpieleEffekt(datei);
        ASSERT_TRUE(b.WarteBis(start + 0.7));
        EXPECT_FALSE(b.Still(start + 0.05, start + 0.3));
        EXPECT_TRUE(b.Still(start + 0.6, start + 0.7));
    }
}

TEST_F(KlangTest, DateiWirdImArbeitsverzeichnisDesAugenblicksGesucht) {
    fs::create_directory("a");
    fs::create_directory("b");
    aufnahme::SchreibeTon("a/ton.wav", 440, 0.15);
    aufnahme::SchreibeTon("b/ton.wav", 880, 0.15);
    SdlKlang klang(10s);
    const Band b = band();

    auto spiele = [&](const char* verzeichnis) {
        fs::current_path(ordner_ / verzeichnis);
        const double start = b.Laenge();
        klang.SpieleEffekt("ton.wav");
        EXPECT_TRUE(b.WarteBis(start + 0.2));
        return b.Frequenz(start + 0.07, start + 0.12);
    };
    EXPECT_NEAR(spiele("a"), 440, 15);
    EXPECT_NEAR(spiele("b"), 880, 15);

    // A file replaced since its last use is read again.
    aufnahme::SchreibeTon(ordner_ / "b/ton.wav", 1320, 0.15);
    fs::last_write_time(ordner_ / "b/ton.wav", fs::file_time_type::clock::now() + 5s);
    EXPECT_NEAR(spiele("b"), 1320, 20);
}

TEST_F(KlangTest, MusikWiederholtSichVomAnfangUndHaeltSofortAn) {
    aufnahme::SchreibeMidi("musik.mid");
    SdlKlang klang(10s);
    const Band b = band();

    ASSERT_TRUE(klang.StarteMusik((ordner_ / "musik.mid").string()));
    ASSERT_TRUE(b.WarteBis(0.1));
    const double beginn = b.Laenge();
    ASSERT_TRUE(b.WarteBis(beginn + 1.5));

    const auto einsaetze = b.Einsaetze(beginn - 0.1, beginn + 1.5, 800);
    ASSERT_GE(einsaetze.size(), 3u);
    for (std::size_t i = 1; i < einsaetze.size(); ++i)
        EXPECT_NEAR(einsaetze[i] - einsaetze[i - 1], aufnahme::MidiSchleife, 0.02);

    klang.StoppeMusik();
    const double halt = b.Laenge();
    // Longer than one pass: a restart would show.
    ASSERT_TRUE(b.WarteBis(halt + 0.8));
    EXPECT_TRUE(b.Still(halt + 0.07, halt + 0.8));
}

TEST_F(KlangTest, MusikOhneLesbareDateiStartetNicht) {
    std::ofstream("kaputt.mid") << "MThd kaputt";
    std::ofstream("leer.mid");
    // Well formed but zero ticks long: the synthesiser would loop it forever.
    const char stumm[] = "MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xFF\x2F\0";
    std::ofstream("stumm.mid", std::ios::binary).write(stumm, sizeof stumm - 1);
    SdlKlang klang;
    for (const char* datei : {"fehlt.mid", "kaputt.mid", "leer.mid", "stumm.mid"}) {
        SCOPED_TRACE(datei);
        EXPECT_FALSE(klang.StarteMusik((ordner_ / datei).string()));
    }
    klang.StoppeMusik();
}

// Should a file ever get past the check that the synthesiser loops on
// without end, the audio thread hangs, but no call of the window waits for
// it for long, and the synthesiser's complaints stay a few lines.
TEST_F(KlangTest, HaengenderSynthesizerHaeltNiemandenAuf) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const unsigned char haengt[] = {
        0x4d, 0x54, 0x68, 0x64, 0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x00, 0x01, 0x01, 0xe0,
        0x4d, 0x54, 0x72, 0x6b, 0x00, 0x00, 0x00, 0x14, 0x00, 0xff, 0x59, 0x03, 0x00, 0x00,
        0x01, 0x00, 0x90, 0x3c, 0x60, 0x83, 0x60, 0x80, 0x3c, 0x00, 0x00, 0xff, 0x2f, 0x00};
    std::ofstream("haengt.mid", std::ios::binary)
        .write(reinterpret_cast<const char*>(haengt), sizeof haengt);
    aufnahme::SchreibeMidi("gut.mid");
    aufnahme::SchreibeTon("ton.wav", 440, 0.05);

    ::testing::internal::CaptureStderr();
    {
        SdlKlang klang(10s, 3s, [](auto) { return true; });
        ASSERT_TRUE(klang.StarteMusik((ordner_ / "haengt.mid").string()));
        std::this_thread::sleep_for(300ms); // the audio thread is lost by now
        klang.SpieleEffekt("ton.wav");
        klang.StoppeMusik();
        EXPECT_FALSE(klang.StarteMusik((ordner_ / "gut.mid").string()));
    }
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    EXPECT_LT(std::count(fehler.begin(), fehler.end(), '\n'), 30) << fehler.substr(0, 2000);
}

TEST(SdlKlangGeraet, NurEinGeoeffneterTreiberGiltAlsGeraet) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(SdlKlang().GeraetVorhanden());

    setenv("SDL_AUDIODRIVER", "keiner", 1);
    SdlKlang ohne;
    EXPECT_FALSE(ohne.GeraetVorhanden());
    ohne.SpieleEffekt("ton1.wav");
    EXPECT_FALSE(ohne.StarteMusik("sound.mid"));
    EXPECT_FALSE(ohne.GeraetOffen());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The device is closed again when nothing plays, so an idle program keeps no
// audio thread busy.
TEST_F(KlangTest, GeraetSchliesstSichNurWennNichtsMehrSpielt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    aufnahme::SchreibeTon("ton.wav", 440, 0.05);
    aufnahme::SchreibeMidi("musik.mid");
    SdlKlang klang(20ms);
    auto schliesstSich = [&] {
        const auto frist = std::chrono::steady_clock::now() + 3s;
        while (klang.GeraetOffen() && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(5ms);
        return !klang.GeraetOffen();
    };

    EXPECT_TRUE(klang.GeraetVorhanden());
    EXPECT_TRUE(schliesstSich());

    klang.SpieleEffekt("ton.wav");
    EXPECT_TRUE(klang.GeraetOffen());
    EXPECT_TRUE(schliesstSich());

    ASSERT_TRUE(klang.StarteMusik((ordner_ / "musik.mid").string()));
    klang.SpieleEffekt("ton.wav");
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(klang.GeraetOffen());
    klang.StoppeMusik();
    EXPECT_TRUE(schliesstSich());
}

} // namespace
