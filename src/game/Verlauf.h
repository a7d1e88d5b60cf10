// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of the running game, kept so they can be taken back: the record
// as it stood before each move. Starts empty at every new game and after a
// load.
#pragma once

#include "game/Turnier.h"

#include <optional>
#include <vector>

struct TVerlauf {
    std::vector<TTurnier> VorZug; // oldest first

    // A new game or a loaded tournament: nothing to take back.
    void Leere() { VorZug.clear(); }

    // Called with the record just before a move is carried out.
    void MerkeVorZug(const TTurnier& vorher) { VorZug.push_back(vorher); }

    // Whether "take back" has anything to undo for the running game.
    bool KannZuruecknehmen(const TTurnier& aktuell) const;

    // What to restore for "take back": between two humans the last move;
    // against the computer the computer's last move together with the
    // player's move before it, or, while the computer's move is only
    // announced, the player's last move. Board, side to move and remaining
    // times come from before that move; everything else stays as `aktuell`
    // has it (an option switched meanwhile stays switched). The moves taken
    // back leave the history. Nothing when there is no such move.
    std::optional<TTurnier> Zuruecknehmen(const TTurnier& aktuell);

  private:
    // Index of the entry to go back to; -1 when there is none.
    long Ziel(const TTurnier& aktuell) const;
};
