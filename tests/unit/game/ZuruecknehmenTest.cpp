// SPDX-License-Identifier: GPL-3.0-or-later
// Take back, the hint and what the program keeps when it ends, played through
// the flow's own input steps.
#include "game/Turnierablauf.h"

#include "game/Brettbild.h"
#include "game/Tabellen.h"
#include "game/Zuege.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// The first legal move of a side, so a test knows which one is made.
bool ErsterZug(const TTurnier& t, std::uint8_t spieler, std::uint8_t& von, std::uint8_t& nach) {
    const auto zuege = LegaleZuege(t, spieler);
    if (zuege.empty()) return false;
    von = zuege[0].Von;
    nach = zuege[0].Nach;
    return true;
}

// Board, side to move and both times: what a take-back restores.
bool GleicheStellung(const TTurnier& a, const TTurnier& b) {
    return std::equal(std::begin(a.Brett), std::end(a.Brett), std::begin(b.Brett)) &&
           a.AmZug == b.AmZug && a.Restzeit1 == b.Restzeit1 && a.Restzeit2 == b.Restzeit2;
}

class Zuruecknehmen : public ::testing::Test {
  protected:
    Spielstand S;
    Turnierablauf A{S,
                    [](const TTurnier& t, std::span<const TTurnier>, TRichtungen&,
                       std::uint8_t& von,
                       std::uint8_t& nach) { return ErsterZug(t, 2, von, nach); },
                    // The hint proposes the last legal move, unlike the computer.
                    [](const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier>,
                       std::uint8_t& von, std::uint8_t& nach) {
                        const auto zuege = LegaleZuege(t, spieler);
                        if (zuege.empty()) return false;
                        von = zuege.back().Von;
                        nach = zuege.back().Nach;
                        return true;
                    }};

    void Beginne(std::uint8_t gegner, std::uint8_t zeitmodus) {
        S.Turnier.Gegner = gegner;
        S.Turnier.Zeitmodus = zeitmodus;
        S.Turnier.Zeitlimit = zeitmodus ? 30 : 0;
        A.NeuesTurnier(true, false, true);
    }
    // The side to move makes its first legal move through its own input:
    // the mouse for player 1 (which also sets off the computer), the
    // keyboard's steps for a human player 2.
    Folgen Spiele() {
        std::uint8_t von = 0, nach = 0;
        const std::uint8_t am = S.Turnier.AmZug;
        EXPECT_TRUE(ErsterZug(S.Turnier, am, von, nach));
        if (am == 1) {
            A.Mausklick(true, von);
            return A.Mausklick(true, nach);
        }
        A.WaehleOderZiehe(von, 2);
        return A.WaehleOderZiehe(nach, 2);
    }
};

TEST_F(Zuruecknehmen, StelltDieStellungVorDemZugWiederHer) {
    struct Fall {
        const char* name;
        std::uint8_t gegner, zeitmodus;
        int zuegeVorher;   // moves made before the one to return to
        int zuegeDanach;   // moves made after it (a computer move counts once the clock ticked)
        bool angekuendigt; // the computer's move is announced, not made
    } faelle[] = {
        {"computer, its move made", 0, 0, 0, 1, false},
        {"computer, its move announced", 0, 0, 0, 0, true},
        {"computer, later in the game", 0, 0, 2, 1, false},
        {"humans, clock per game", 1, 2, 1, 0, false},
        {"humans, clock per move", 1, 1, 2, 0, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Beginne(fall.gegner, fall.zeitmodus);
        for (int i = 0; i < fall.zuegeVorher; ++i) {
            Spiele();
            if (fall.gegner == 0) A.UhrTimer(); // the computer's answer
            if (fall.gegner == 1) A.UhrTimer(); // a second of thinking
        }
        const TTurnier vorher = S.Turnier;
        Spiele();
        for (int i = 0; i < fall.zuegeDanach; ++i) A.UhrTimer();
        ASSERT_EQ(fall.angekuendigt, S.Startfeld != 0 && A.UhrLaeuft);
        ASSERT_TRUE(A.KannZuruecknehmen());

        const Folgen f = A.Zuruecknehmen();
        EXPECT_TRUE(GleicheStellung(S.Turnier, vorher));
        EXPECT_TRUE(f.AmZugNeu && f.Neuzeichnen);
        EXPECT_EQ(S.Startfeld, 0);
        if (fall.gegner == 0) {
            EXPECT_FALSE(A.UhrLaeuft);
            EXPECT_EQ(f.Uhr, Uhrbefehl::Stoppen);
            // A cancelled announcement is not made by a late tick.
            A.UhrTimer();
            EXPECT_TRUE(GleicheStellung(S.Turnier, vorher));
        } else {
            EXPECT_EQ(f.Uhr, Uhrbefehl::Lassen);
        }
        EXPECT_EQ(A.KannZuruecknehmen(), fall.zuegeVorher > 0);
    }
}

TEST_F(Zuruecknehmen, NurWaehrendEinSpielLaeuft) {
    Beginne(1, 0);
    EXPECT_FALSE(A.KannZuruecknehmen());
    Spiele();
    EXPECT_TRUE(A.KannZuruecknehmen());

    // A won game is over; the next one starts without history.
    A.SpielEnde(1);
    EXPECT_FALSE(A.KannZuruecknehmen());
    EXPECT_EQ(A.Zuruecknehmen().Neuzeichnen, false);
    A.NextGame();
    EXPECT_FALSE(A.KannZuruecknehmen());
    Spiele();
    EXPECT_TRUE(A.KannZuruecknehmen());

    // A load starts without history, as does a new tournament.
    A.NachDemLaden();
    EXPECT_FALSE(A.KannZuruecknehmen());
    Spiele();
    A.NeuesTurnier(true, false, true);
    EXPECT_FALSE(A.KannZuruecknehmen());

    // Against the computer its opening move alone is nothing to take back.
    Beginne(0, 0);
    A.NextGame(); // game 2: the computer begins
    A.UhrTimer();
    EXPECT_EQ(S.Turnier.AmZug, 1);
    EXPECT_FALSE(A.KannZuruecknehmen());
}

TEST_F(Zuruecknehmen, TippMarkiertOhneZuZiehen) {
    struct Fall {
        std::uint8_t gegner, amZug;
        bool tipp;
    } faelle[] = {{0, 1, true}, {0, 2, false}, {1, 1, true}, {1, 2, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << int(fall.gegner) << " " << int(fall.amZug));
        Beginne(fall.gegner, 0);
        S.Turnier.AmZug = fall.amZug;
        const TTurnier vorher = S.Turnier;
        EXPECT_EQ(A.KannTipp(), fall.tipp);
        const Folgen f = A.Tipp();
        EXPECT_EQ(std::memcmp(&S.Turnier, &vorher, sizeof vorher), 0);
        EXPECT_EQ(f.Neuzeichnen, fall.tipp);
        const auto zuege = LegaleZuege(vorher, fall.amZug);
        EXPECT_EQ(S.TippVon, fall.tipp ? zuege.back().Von : 0);
        EXPECT_EQ(S.TippNach, fall.tipp ? zuege.back().Nach : 0);
        EXPECT_EQ(S.Startfeld, 0);
        EXPECT_FALSE(A.KannZuruecknehmen());
    }
    // The marks go with the next move; no hint once the game is won.
    Beginne(1, 0);
    A.Tipp();
    Spiele();
    EXPECT_EQ(S.TippVon, 0);
    EXPECT_EQ(S.TippNach, 0);
    A.SpielEnde(2);
    EXPECT_FALSE(A.KannTipp());
}

TEST_F(Zuruecknehmen, SicherungBeimBeenden) {
    EXPECT_FALSE(A.Sicherung()) << "nothing begun yet";
    Beginne(0, 0);
    Spiele();
    A.UhrTimer();
    auto t = A.Sicherung();
    ASSERT_TRUE(t);
    EXPECT_EQ(std::memcmp(&*t, &S.Turnier, sizeof *t), 0);

    // A won game is kept as the next game, its point counted.
    S.Turnier.Brett[1] = 1;
    A.SpielEnde(1);
    t = A.Sicherung();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Punkte1, 1);
    EXPECT_EQ(t->SpielNr, 2);
    EXPECT_EQ(t->AmZug, 2);
    EXPECT_TRUE(std::equal(std::begin(t->Brett), std::end(t->Brett), std::begin(Startbrett)));
    EXPECT_EQ(S.Turnier.SpielNr, 1) << "the running record stays as it is";

    S.Turnier = Brettbild("22222/2...2/...../1...1/11111");
    A.NachDemLaden();
    EXPECT_TRUE(A.Sicherung());
}

} // namespace
