// SPDX-License-Identifier: GPL-3.0-or-later
// Which key events belong to the board. A key held down repeats; when it was
// pressed in a dialog that then closed (Enter on "Ja", Esc), its repeats
// arrive at the main window, and would select or move there. The board takes
// a repeat only of a key that went down while its window was active.
#pragma once

#include <set>

struct TTastenwaechter {
    // Keys that went down in the window and are still held.
    std::set<int> Unten;

    // A key went down (`wiederholt`: the repeat of a held key); true when the
    // board is to act on it.
    bool Druck(int taste, bool wiederholt) {
        if (!wiederholt) Unten.insert(taste);
        return Unten.count(taste) != 0;
    }
    void Los(int taste, bool wiederholt) {
        if (!wiederholt) Unten.erase(taste);
    }
    // The window lost the keyboard to a dialog or another program: what is
    // let go there is never seen here.
    void Vergiss() { Unten.clear(); }
};
