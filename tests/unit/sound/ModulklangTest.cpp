// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Modulklang.h"
#include "TempOrdner.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Whether the program's module is loaded in this process. A loaded module
// stays, so the tests that must not load it come first.
bool ModulGeladen() {
    return dlopen(WUPE_KLANGMODUL, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

// A module that is not there is no device: every call stays silent.
TEST(Modulklang, OhneModulKeinGeraetUndStill) {
    Modulklang k("/nicht/da/wupe_klang_sdl.so");
    EXPECT_FALSE(k.GeraetVorhanden());
    k.SpieleEffekt("ton1.wav");
    EXPECT_FALSE(k.StarteMusik("/nicht/da/sound.mid"));
    k.StoppeMusik();
}

// The device program answers by its exit code, without the module in the
// program: SDL's dummy driver opens, a driver that does not exist does not.
// Stopping the music never loads the module either: nothing can play before
// it is loaded, and a window that closes early would pay for its libraries.
TEST(Modulklang, DasPruefprogrammAntwortetOhneDasModul) {
    const struct {
        const char* treiber;
        bool da;
    } faelle[] = {{"dummy", true}, {"keiner", false}};
    for (const auto& f : faelle) {
        setenv("SDL_AUDIODRIVER", f.treiber, 1);
        Modulklang k(WUPE_KLANGMODUL, WUPE_GERAETPRUEFUNG);
        EXPECT_EQ(k.GeraetVorhanden(), f.da) << f.treiber;
        k.StoppeMusik();
    }
    EXPECT_FALSE(ModulGeladen());
}

// While the first effect loads the module, the device question waits for
// the module instead of starting the device program, which would load the
// same libraries a second time.
TEST(Modulklang, WaehrendDesLadensAntwortetDasModul) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempOrdner t;
    const std::string zeuge = t.Datei("gefragt");
    t.Schreibe("pruefer.sh", "#!/bin/sh\ntouch '" + zeuge + "'\nexit 1\n");
    ASSERT_EQ(chmod(t.Datei("pruefer.sh").c_str(), 0755), 0);
    Modulklang k(WUPE_KLANGMODUL, t.Datei("pruefer.sh"));
    k.SpieleEffekt("ton1.wav");
    EXPECT_TRUE(k.GeraetVorhanden());
    EXPECT_FALSE(std::filesystem::exists(zeuge)) << "the device program was started";
}

// Without the device program the module itself is asked; the first effect
// loads the module.
TEST(Modulklang, LaedtDasModulDesProgramms) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        Modulklang k(WUPE_KLANGMODUL, WUPE_GERAETPRUEFUNG);
        k.SpieleEffekt("ton1.wav");
    }
    EXPECT_TRUE(ModulGeladen());
    Modulklang k(WUPE_KLANGMODUL, "/nicht/da/wupe_geraet");
    EXPECT_TRUE(k.GeraetVorhanden());
}

} // namespace
