// SPDX-License-Identifier: GPL-3.0-or-later
// The running tournament: the game's state, and beside it what the program
// around the game needs to know.
#pragma once

#include "game/Turnier.h"
#include "game/Zugregeln.h"

#include <cstdint>
#include <string>

// The record and the game's variables beside it; the tournament flow works
// on it. A test builds a fresh one.
struct Spielstand {
    TTurnier Turnier = LeeresTurnier();
    std::uint8_t Startfeld = 0;  // selected stone, 0 = none
    std::uint8_t Zielfeld = 0;   // target of the move being made
    std::uint8_t Cursorfeld = 0; // keyboard cursor of the player at the keys
    TRichtungen Richtungen{};    // answer of the last move test
    std::uint8_t TippVon = 0;    // a hinted move, 0 = none
    std::uint8_t TippNach = 0;
    // Player 1 plays against the computer with the keys (he has used one
    // since his last click on the board): the keyboard frame is his.
    bool Tastatur1 = false;
};

// The game's state together with what only the window and its dialogs use.
// One instance, owned by the main window and passed by reference to the
// dialogs.
struct Spieldaten : Spielstand {
    bool SoundKarte = false;     // a real audio output device exists
    bool VonCD = false;          // started from an optical disc
    std::int32_t HauptLinks = 0; // main window position when the settings
    std::int32_t HauptOben = 0;  // dialog was last opened
    std::string AktSprache;      // UTF-8
    std::string TextZurueck = "Zurück zum Spiel";
    // What a screen reader says on the two points of a hint, UTF-8.
    std::string TextTippVon = "Tipp: von";
    std::string TextTippNach = "Tipp: nach";
    // Folder of the last file chosen in any file dialog; empty until then.
    // The working directory itself never moves.
    std::string LetzterOrdner;
    // A file was chosen in a file dialog of this run.
    bool DateiGewaehlt = false;
};

// Whether sound effects are heard: a device and the record's switch, the
// one truth behind the menu's tick.
inline bool EffekteAn(const Spieldaten& d) {
    return d.SoundKarte && d.Turnier.MitTon == 1;
}
