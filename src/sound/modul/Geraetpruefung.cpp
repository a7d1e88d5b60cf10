// SPDX-License-Identifier: GPL-3.0-or-later
// Asks for the audio device in a process of its own, so that the program
// maps the sound libraries only once it plays something. Exit code 0: the
// device opens; 1: it does not.
#include "sound/SdlKlang.h"

int main() {
    SdlKlang klang(std::chrono::milliseconds(0));
    return klang.GeraetVorhanden() ? 0 : 1;
}
