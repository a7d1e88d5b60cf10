// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Verlauf.h"

#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zugregeln.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

bool GleicheBytes(const TTurnier& a, const TTurnier& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A random game move by move, as the flow makes it: the record before the
// move goes into the history, the clock has run meanwhile, a step swaps two
// cells and the turn changes (with a fresh time per move in mode 1).
struct TZufallsspiel {
    TTurnier T = LeeresTurnier();
    TVerlauf Verlauf;
    std::vector<TTurnier> Vorher; // the test's own copy
    std::mt19937 Gen;

    TZufallsspiel(std::uint8_t gegner, int regeln, unsigned saat) : Gen(saat) {
        Setze(T.Kennung, "WU-PE");
        for (int n = 0; n <= 25; ++n) T.Brett[n] = Startbrett[n];
        T.Gegner = gegner;
        T.ErlaubtSenkrecht = regeln & 1;
        T.ErlaubtWaagerecht = (regeln >> 1) & 1;
        T.ErlaubtTausch = (regeln >> 2) & 1;
        T.Zeitmodus = gegner == 1 ? static_cast<std::uint8_t>(saat % 3) : 0;
        T.Zeitlimit = T.Zeitmodus == 0 ? 0 : 900;
        T.Restzeit1 = T.Restzeit2 = T.Zeitlimit;
        T.SpielNr = static_cast<std::uint8_t>(1 + saat % 2);
        T.AmZug = T.SpielNr % 2 == 1 ? 1 : 2;
    }

    // False when the game has ended.
    bool Zug() {
        std::vector<std::pair<int, int>> schritte;
        TRichtungen r{};
        for (std::uint8_t feld = 1; feld <= 25; ++feld)
            if (T.Brett[feld] == T.AmZug && ZugMoeglich(T, feld, T.AmZug, r))
                for (int d = 1; d <= 8; ++d)
                    if (r[d]) schritte.emplace_back(feld, feld + Richtung[d]);
        if (T.Zeitmodus != 0) (T.AmZug == 1 ? T.Restzeit1 : T.Restzeit2) -= Gen() % 3;
        Verlauf.MerkeVorZug(T);
        Vorher.push_back(T);
        const auto [von, nach] = schritte[Gen() % schritte.size()];
        T.Brett[von] = T.Brett[nach];
        T.Brett[nach] = T.AmZug;
        const std::uint8_t naechster = static_cast<std::uint8_t>(3 - T.AmZug);
        if (GewinntNachZug(T, T.AmZug, r)) return false;
        T.AmZug = naechster;
        if (T.Zeitmodus == 1) (naechster == 1 ? T.Restzeit1 : T.Restzeit2) = T.Zeitlimit;
        return true;
    }
};

// Taking back every move in turn gives each earlier record byte for byte:
// between humans every one of them, against the computer each record
// before a move of player 1 (the computer's reply goes with it), whether
// the game stopped after the computer's move or with its move only
// announced.
TEST(Verlauf, ZuruecknehmenStelltJedenFruherenStandHer) {
    for (std::uint8_t gegner : {0, 1})
        for (int regeln = 0; regeln < 8; ++regeln)
            for (unsigned saat = 1; saat <= 6; ++saat) {
                SCOPED_TRACE("opponent " + std::to_string(gegner) + " rules " +
                             std::to_string(regeln) + " seed " + std::to_string(saat));
                TZufallsspiel spiel(gegner, regeln, saat);
                const int laenge = 1 + static_cast<int>(spiel.Gen() % 60);
                for (int i = 0; i < laenge && spiel.Zug(); ++i) {
                }
                // Keep going until the game has had a move of player 1.
                while (spiel.T.AmZug == 1 && spiel.Zug()) {
                }
                for (int i = static_cast<int>(spiel.Vorher.size()) - 1; i >= 0; --i) {
                    if (gegner == 0 && spiel.Vorher[i].AmZug != 1) continue;
                    ASSERT_TRUE(spiel.Verlauf.KannZuruecknehmen(spiel.T));
                    const auto zurueck = spiel.Verlauf.Zuruecknehmen(spiel.T);
                    ASSERT_TRUE(zurueck.has_value());
                    EXPECT_TRUE(GleicheBytes(*zurueck, spiel.Vorher[i])) << "move " << i;
                    spiel.T = *zurueck;
                }
                EXPECT_FALSE(spiel.Verlauf.KannZuruecknehmen(spiel.T));
                EXPECT_FALSE(spiel.Verlauf.Zuruecknehmen(spiel.T).has_value());
            }
}

// Against the computer: its opening move alone is not taken back, an
// option switched since the move stays switched, and a new game or a load
// empties the history.
TEST(Verlauf, ComputerzugAllein) {
    TZufallsspiel spiel(0, 0, 1); // game 2: the computer opens
    ASSERT_EQ(spiel.T.AmZug, 2);
    spiel.Zug();
    EXPECT_FALSE(spiel.Verlauf.KannZuruecknehmen(spiel.T));
    EXPECT_FALSE(spiel.Verlauf.Zuruecknehmen(spiel.T).has_value());
    EXPECT_EQ(spiel.Verlauf.VorZug.size(), 1u);

    spiel.Zug(); // player 1
    spiel.T.MitTon = 1;
    const auto zurueck = spiel.Verlauf.Zuruecknehmen(spiel.T);
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(zurueck->MitTon, 1);
    EXPECT_EQ(zurueck->AmZug, 1);
    EXPECT_EQ(std::memcmp(zurueck->Brett, spiel.Vorher[1].Brett, sizeof zurueck->Brett), 0);

    spiel.Zug();
    spiel.Verlauf.Leere();
    EXPECT_FALSE(spiel.Verlauf.KannZuruecknehmen(spiel.T));
}

} // namespace
