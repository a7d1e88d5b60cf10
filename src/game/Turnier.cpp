// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Turnier.h"

#include <cstring>

TTurnier LeeresTurnier() {
    TTurnier t;
    // Brett[0] becomes 0 as well, not Startbrett's -1.
    std::memset(&t, 0, sizeof t);
    return t;
}
