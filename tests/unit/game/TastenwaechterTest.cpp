// SPDX-License-Identifier: GPL-3.0-or-later
// The repeats of a key pressed in a dialog do not reach the board.
#include "game/Tastenwaechter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Each step: D<key> press, R<key> repeat, L<key> release, V the window lost
// the keyboard; the answer lists what the board acted on.
TEST(Tastenwaechter, NurWiederholungenEigenerTasten) {
    struct Fall {
        const char* schritte;
        const char* erwartet;
    } faelle[] = {
        {"D13 R13 R13 L13", "13 13 13"},
        {"R13 R13 L13", ""},          // pressed in the dialog that closed
        {"R13 L13 D13 R13", "13 13"}, // a fresh press is the board's again
        {"D13 L13 R13", "13"},
        {"D13 V R13", "13"}, // released in a dialog: later repeats are the dialog's
        {"D13 R40 D40 R40 R13", "13 40 40 13"},
    };
    for (const Fall& f : faelle) {
        TTastenwaechter w;
        std::istringstream schritte(f.schritte);
        std::string gesehen;
        for (std::string s; schritte >> s;) {
            const int taste = s.size() > 1 ? std::stoi(s.substr(1)) : 0;
            if (s[0] == 'V')
                w.Vergiss();
            else if (s[0] == 'L')
                w.Los(taste, false);
            else if (w.Druck(taste, s[0] == 'R'))
                gesehen += (gesehen.empty() ? "" : " ") + std::to_string(taste);
        }
        EXPECT_EQ(gesehen, f.erwartet) << f.schritte;
    }
}
