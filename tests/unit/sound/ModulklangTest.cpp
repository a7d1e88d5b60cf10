// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Modulklang.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// A module that is not there is no device: every call stays silent.
TEST(Modulklang, OhneModulKeinGeraetUndStill) {
    Modulklang k("/nicht/da/wupe_klang_sdl.so");
    EXPECT_FALSE(k.GeraetVorhanden());
    k.SpieleEffekt("ton1.wav");
    EXPECT_FALSE(k.StarteMusik("/nicht/da/sound.mid"));
    k.StoppeMusik();
}

// Stopping the music never loads the module: nothing can play before it is
// loaded, and a window that closes early would pay for all its libraries.
// (Before the test that loads it: a module stays loaded in the process.)
TEST(Modulklang, StoppenLaedtDasModulNicht) {
    Modulklang k(WUPE_KLANGMODUL);
    k.StoppeMusik();
    EXPECT_EQ(dlopen(WUPE_KLANGMODUL, RTLD_NOW | RTLD_NOLOAD), nullptr);
}

// The program's module loads and finds SDL's dummy device.
TEST(Modulklang, LaedtDasModulDesProgramms) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Modulklang k(WUPE_KLANGMODUL);
    EXPECT_TRUE(k.GeraetVorhanden());
}

} // namespace
