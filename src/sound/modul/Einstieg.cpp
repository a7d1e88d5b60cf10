// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the SDL2_mixer sound module.
#include "sound/Modulklang.h"
#include "sound/SdlKlang.h"

extern "C" __attribute__((visibility("default"))) Klang* wupe_erzeuge_klang() {
    return new SdlKlang();
}
