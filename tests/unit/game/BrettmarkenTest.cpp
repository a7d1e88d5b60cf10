// SPDX-License-Identifier: GPL-3.0-or-later
// The board's markers as the flow leaves them after a sequence of inputs:
// selection, move help, the computer's announced move, the hint and the
// keyboard frame, each in the colours of its side.
#include "game/Brettmarken.h"

#include "game/Brettbild.h"
#include "game/Turnierablauf.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// One character per point, rows separated by '/': '.' nothing, S selection,
// Z reachable point, X exchange target, V hinted stone, N hinted target;
// capitals in player 1's colours, small letters in player 2's.
std::string Markenbild(const TBrettmarken& m) {
    std::string s;
    for (int feld = 1; feld <= 25; ++feld) {
        const TFeldmarke& f = m.Feld[feld];
        char c = ".SZXVN"[static_cast<int>(f.Art)];
        if (f.Art != Marke::Keine && f.Farbe == 2)
            c = static_cast<char>(c - 'A' + 'a');
        else if (f.Art != Marke::Keine && f.Farbe != 1)
            c = '?';
        s += c;
        if (feld % 5 == 0 && feld < 25) s += '/';
    }
    return s;
}

struct Fall {
    const char* name;
    int gegner;          // 0 computer, 1 human
    const char* eingabe; // H hint, M<n> click, T tick, Z take back, keys < > ^ v E(nter) X(Esc)
    const char* marken;
    int rahmen;
};

} // namespace

TEST(Brettmarken, NachEingabenFolge) {
    const Fall faelle[] = {
        {"hint for player 1 in red", 0, "H", "...../...../...N./....V/.....", 0},
        {"a selection puts the hint aside", 0, "H M16", "...../...../.Z.../S..../.....", 0},
        {"a click that selects nothing keeps it", 0, "H M13", "...../...../...N./....V/.....", 0},
        {"hint for player 2 in blue", 1, "M16 M12 H", "...../....v/...n./...../.....", 1},
        {"player 2 selects by key: hint gone", 1, "M16 M12 H E", "s..../.z.../...../...../.....",
         1},
        {"a move takes the hint away; the computer announces its own", 0, "H M20 M14",
         "...../s..../.z.../...../.....", 0},
        {"and it does not come back with Esc", 1, "M16 M12 H E X", "...../...../...../...../.....",
         1},
        {"take back takes the hint away", 1, "M16 M12 H Z", "...../...../...../...../.....", 0},
        {"player 1's first key against the computer brings up the frame", 0, "^",
         "...../...../...../...../.....", 21},
        {"player 1 selects by key", 0, "^ E", "...../...../...../.Z.../S....", 21},
        {"player 1 moves by key, the computer answers", 0, "^ E ^ > E",
         "...../s..../.z.../...../.....", 0},
        {"the mouse takes over: no frame", 0, "^ M16", "...../...../.Z.../S..../.....", 0},
        {"between humans player 1 has no keys", 1, "^ E", "...../...../...../...../.....", 0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Spielstand s;
        s.Turnier.Gegner = static_cast<std::uint8_t>(fall.gegner);
        // The computer and the hint give fixed moves of the start position,
        // so the test knows where the markers belong.
        Turnierablauf a{s,
                        [](const TTurnier& t, std::span<const TTurnier>, TRichtungen&,
                           std::uint8_t& von, std::uint8_t& nach) {
                            von = 6;
                            nach = 12;
                            return t.Brett[6] == 2 && t.Brett[12] == 0;
                        },
                        [](const TTurnier&, std::uint8_t spieler, std::span<const TTurnier>,
                           std::uint8_t& von, std::uint8_t& nach) {
                            von = spieler == 1 ? 20 : 10;
                            nach = 14;
                            return true;
                        }};
        a.NeuesTurnier(true, false, true);
        std::istringstream eingabe(fall.eingabe);
        for (std::string e; eingabe >> e;) {
            if (e == "H")
                a.Tipp();
            else if (e == "T")
                a.UhrTimer();
            else if (e == "Z")
                a.Zuruecknehmen();
            else if (e[0] == 'M')
                a.Mausklick(true, static_cast<std::uint8_t>(std::stoi(e.substr(1))));
            else if (e == "<")
                a.TasteGedrueckt(Taste::Links);
            else if (e == ">")
                a.TasteGedrueckt(Taste::Rechts);
            else if (e == "^")
                a.TasteGedrueckt(Taste::Hoch);
            else if (e == "v")
                a.TasteGedrueckt(Taste::Runter);
            else if (e == "E")
                a.TasteGedrueckt(Taste::Enter);
            else if (e == "X")
                a.TasteGedrueckt(Taste::Esc);
            else
                FAIL() << "unknown input " << e;
        }
        const TBrettmarken m = Brettmarken(s);
        EXPECT_EQ(Markenbild(m), fall.marken);
        EXPECT_EQ(m.Rahmen, fall.rahmen);
    }
}
