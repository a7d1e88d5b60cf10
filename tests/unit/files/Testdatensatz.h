// SPDX-License-Identifier: GPL-3.0-or-later
// A valid tournament record with every field away from its zero value, the
// reserved and padding bytes and the bytes beyond the names' lengths
// included, so that a byte lost or moved anywhere shows.
#pragma once

#include "game/Brettbild.h"
#include "game/Turnier.h"

#include <cstring>
#include <vector>

inline TTurnier Testdatensatz() {
    TTurnier t = Brettbild("2.2../.1212/21.1./.2.1./1.2.1", "ST");
    Setze(t.Kennung, "WU-PE");
    for (int i = 0; i < 6; ++i) t.Reserviert[i] = static_cast<std::uint8_t>(0xA0 + i);
    std::memset(t.Name1.Zeichen, 'x', sizeof t.Name1.Zeichen);
    std::memset(t.Name2.Zeichen, 'y', sizeof t.Name2.Zeichen);
    Setze(t.Name1, "J\xFCrgen"); // Windows-1252 umlaut
    Setze(t.Name2, "Anna-Maria");
    t.AmZug = 2;
    t.Gegner = 1;
    t.MitZughilfe = 1;
    t.MitTon = 0;
    t.MitMusik = 1;
    t.SpielNr = 7;
    t.Punkte1 = 0x1234;
    t.Punkte2 = 0xFEDC;
    t.Regel = 2;
    t.Zeitmodus = 2;
    for (int i = 0; i < 3; ++i) t.Fuellung[i] = static_cast<std::uint8_t>(0xF0 + i);
    t.Zeitlimit = 300;
    t.Restzeit1 = 125;
    t.Restzeit2 = 40;
    return t;
}

inline std::vector<unsigned char> Bytes(const TTurnier& t) {
    const auto* p = reinterpret_cast<const unsigned char*>(&t);
    return {p, p + sizeof t};
}
