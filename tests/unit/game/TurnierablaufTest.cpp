// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament flow from board pictures, without a window: turn change,
// every way a game ends, the score, the starting players, both clock modes,
// the computer's announced move and the keyboard cursor.
#include "game/Turnierablauf.h"

#include "game/Brettbild.h"
#include "game/Tabellen.h"
#include "game/Zuege.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class Ablauf : public ::testing::Test {
  protected:
    Spielstand S;
    // The computer takes its first legal move, so a test knows which.
    Turnierablauf A{S, [](const TTurnier& t, std::span<const TTurnier>, TRichtungen&,
                          std::uint8_t& von, std::uint8_t& nach) {
                        const auto zuege = LegaleZuege(t, 2);
                        if (zuege.empty()) return false;
                        von = zuege[0].Von;
                        nach = zuege[0].Nach;
                        return true;
                    }};

    void Stelle(const char* bild, std::uint8_t amZug, const char* regeln = "") {
        const TTurnier b = Brettbild(bild, regeln);
        for (int i = 0; i < 26; ++i) S.Turnier.Brett[i] = b.Brett[i];
        S.Turnier.ErlaubtSenkrecht = b.ErlaubtSenkrecht;
        S.Turnier.ErlaubtWaagerecht = b.ErlaubtWaagerecht;
        S.Turnier.ErlaubtTausch = b.ErlaubtTausch;
        S.Turnier.AmZug = amZug;
    }
    // Two humans, and a new tournament as the settings dialog begins it.
    void ZweiMenschen(std::uint8_t modus, std::int32_t limit) {
        S.Turnier.Gegner = 1;
        S.Turnier.Zeitmodus = modus;
        S.Turnier.Zeitlimit = limit;
        A.NeuesTurnier(true, false, true);
    }
    Folgen Ziehe(std::uint8_t von, std::uint8_t nach) {
        const std::uint8_t am = S.Turnier.AmZug;
        A.WaehleOderZiehe(von, am);
        EXPECT_EQ(S.Startfeld, von)
            << "no stone of " << int(am) << " that can move on " << int(von);
        return A.WaehleOderZiehe(nach, am);
    }
};

TEST_F(Ablauf, ZugWechseltDenSpielerOderGewinnt) {
    struct Wechsel {
        const char* bild;
        std::uint8_t mover; // who has just moved
        int sieger;         // 0: the turn passes
    } wechsel[] = {
        {"11111/1...1/2.2.2/2...2/.2.2.", 1, 1},
        // Six of seven home points are not yet a win.
        {"11111/1...2/2.2.2/2...1/.2.2.", 1, 0},
        {".1.1./1...1/1.1.1/2...2/22222", 2, 2},
        // The other side cannot move (classic rules).
        {"22222/21112/.1.1./...../1...1", 1, 1},
        {"2...2/...../.2.2./12221/11111", 2, 2},
        {"22222/2...2/...../1...1/11111", 1, 0},
        {"22222/2...2/...../1...1/11111", 2, 0},
    };
    for (const auto& w : wechsel) {
        SCOPED_TRACE(w.bild);
        Stelle(w.bild, w.mover);
        S.Turnier.Gegner = 1;
        S.Turnier.Punkte1 = S.Turnier.Punkte2 = 0;
        S.Startfeld = 7;
        A.UhrLaeuft = true;
        const Folgen f = A.SpielerWechsel();
        EXPECT_EQ(f.Sieger, w.sieger);
        EXPECT_EQ(S.Turnier.Punkte1, w.sieger == 1 ? 1 : 0);
        EXPECT_EQ(S.Turnier.Punkte2, w.sieger == 2 ? 1 : 0);
        EXPECT_EQ(f.PunkteNeu, w.sieger != 0);
        EXPECT_TRUE(f.Neuzeichnen);
        if (w.sieger) {
            EXPECT_EQ(f.Uhr, Uhrbefehl::Stoppen);
            EXPECT_FALSE(A.UhrLaeuft);
            EXPECT_EQ(S.Turnier.AmZug, w.mover);
        } else {
            // The clock runs on through the change of turn.
            EXPECT_EQ(f.Uhr, Uhrbefehl::Lassen);
            EXPECT_TRUE(A.UhrLaeuft);
            EXPECT_EQ(S.Turnier.AmZug, 3 - w.mover);
            EXPECT_TRUE(f.AmZugNeu);
            EXPECT_EQ(S.Startfeld, 0);
        }
    }
}

TEST_F(Ablauf, EinZugPerMausUndTastatur) {
    // Player 1 moves onto 10, his seventh home point, and wins at once.
    Stelle("11111/1..../2.2.1/2.2.2/.2.2.", 1, "S");
    S.Turnier.Gegner = 1;
    Folgen f = Ziehe(15, 10);
    EXPECT_EQ(Bild(S.Turnier), "11111/1...1/2.2../2.2.2/.2.2.");
    EXPECT_EQ(f.Sieger, 1);
    EXPECT_STREQ(f.Effekt, TonZug);
    // Player 2 at the keyboard: select, move; the cursor stays on the target.
    Stelle("22222/2...2/...../1...1/11111", 2);
    S.Cursorfeld = 2;
    f = A.TasteGedrueckt(Taste::Enter);
    EXPECT_STREQ(f.Effekt, TonAuswahl);
    for (int taste : {Taste::Runter, Taste::Rechts}) A.TasteGedrueckt(taste);
    f = A.TasteGedrueckt(Taste::Leertaste);
    EXPECT_EQ(Bild(S.Turnier), "2.222/2.2.2/...../1...1/11111");
    EXPECT_EQ(S.Turnier.AmZug, 1);
    EXPECT_EQ(S.Cursorfeld, 8);
    EXPECT_STREQ(f.Effekt, TonZug);
    EXPECT_TRUE(f.AmZugNeu);
}

TEST_F(Ablauf, AuswahlNurVonEigenenBeweglichenSteinen) {
    S.Turnier.Gegner = 1;
    A.NextGame();
    struct Fall {
        std::uint8_t feld;
        bool linkeTaste;
        std::uint8_t startfeld; // selected afterwards
        const char* effekt;
    } faelle[] = {
        {22, true, 22, TonAuswahl}, {22, true, 0, nullptr}, // the same stone again drops it
        {3, true, 0, nullptr},      {13, true, 0, nullptr},
        {0, true, 0, nullptr},      {22, false, 0, nullptr},
        {21, true, 21, TonAuswahl}, {13, true, 0, nullptr}, // unreachable: dropped
    };
    for (const auto& f : faelle) {
        const Folgen e = A.Mausklick(f.linkeTaste, f.feld);
        EXPECT_EQ(S.Startfeld, f.startfeld) << int(f.feld);
        EXPECT_STREQ(e.Effekt, f.effekt) << int(f.feld);
    }
    EXPECT_EQ(Bild(S.Turnier), "22222/2...2/...../1...1/11111");
    // Nothing for player 1 while player 2 is to move, nothing by keys for player 1.
    S.Turnier.AmZug = 2;
    A.Mausklick(true, 7);
    EXPECT_EQ(S.Startfeld, 0);
}

TEST_F(Ablauf, PunkteBleibenBei65535Stehen) {
    struct Fall {
        std::uint16_t vorher1, vorher2;
        std::uint8_t sieger;
        std::uint16_t nachher1, nachher2;
    } faelle[] = {
        {0, 0, 1, 1, 0},         {65534, 7, 1, 65535, 7},         {65535, 7, 1, 65535, 7},
        {3, 65535, 2, 3, 65535}, {65535, 65534, 2, 65535, 65535},
    };
    for (const auto& f : faelle) {
        S.Turnier.Punkte1 = f.vorher1;
        S.Turnier.Punkte2 = f.vorher2;
        const Folgen e = A.SpielEnde(f.sieger);
        EXPECT_EQ(S.Turnier.Punkte1, f.nachher1) << f.vorher1;
        EXPECT_EQ(S.Turnier.Punkte2, f.nachher2) << f.vorher2;
        EXPECT_EQ(e.Sieger, f.sieger);
    }
}

TEST_F(Ablauf, BeginnerWechselnVonSpielZuSpiel) {
    struct Fall {
        std::uint8_t spielNr; // the count before, as a load may have left it
        std::vector<int> beginner;
    } faelle[] = {
        {0, {1, 2, 1, 2}},
        {5, {2, 1, 2, 1}},
        // The byte wraps after 255 games; the turn still alternates.
        {253, {2, 1, 2, 1}},
    };
    for (const auto& f : faelle) {
        S.Turnier.Gegner = 1;
        S.Turnier.SpielNr = f.spielNr;
        std::vector<int> beginner;
        for (std::size_t spiel = 0; spiel < f.beginner.size(); ++spiel) {
            Stelle("11111/1...1/2.2.2/2...2/.2.2.", 1);
            A.NextGame();
            beginner.push_back(S.Turnier.AmZug);
            EXPECT_EQ(Bild(S.Turnier), "22222/2...2/...../1...1/11111");
            EXPECT_EQ(S.Turnier.Brett[0], -1);
            EXPECT_EQ(S.Cursorfeld, 1);
        }
        EXPECT_EQ(beginner, f.beginner) << int(f.spielNr);
    }
}

TEST_F(Ablauf, ZugeitProZugUndProSpiel) {
    for (std::uint8_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        ZweiMenschen(modus, 30);
        // Any first click starts the clock, even beside the stones.
        EXPECT_EQ(A.Mausklick(true, 0).Uhr, Uhrbefehl::Starten);
        EXPECT_TRUE(A.UhrLaeuft);
        EXPECT_EQ(A.Mausklick(true, 13).Uhr, Uhrbefehl::Lassen);
        A.UhrTimer();
        A.UhrTimer();
        EXPECT_EQ(S.Turnier.Restzeit1, 28);
        S.Turnier.Restzeit2 = 12; // what player 2 has left from an earlier turn
        Ziehe(21, 17);
        ASSERT_EQ(S.Turnier.AmZug, 2);
        EXPECT_EQ(S.Turnier.Restzeit2, modus == 1 ? 30 : 12);
        EXPECT_EQ(S.Turnier.Restzeit1, 28);
        // The label of the side whose turn begins shows its time at once.
        const Zuganzeige z = ZuganzeigeVon(S.Turnier);
        EXPECT_EQ(z.Zeitlabel, 2);
        EXPECT_EQ(z.Sekunden, modus == 1 ? 30 : 12);
        EXPECT_TRUE(A.UhrLaeuft);
    }
}

TEST_F(Ablauf, ZeitAblaufGibtDemAnderenDenPunkt) {
    for (std::uint8_t amZug : {1, 2}) {
        SCOPED_TRACE(amZug);
        ZweiMenschen(1, 10);
        if (amZug == 2) A.NextGame();
        ASSERT_EQ(S.Turnier.AmZug, amZug);
        A.TasteGedrueckt(Taste::Enter); // starts the clock when player 2 is to move
        A.Mausklick(true, 0);
        ASSERT_TRUE(A.UhrLaeuft);
        for (int tick = 1; tick <= 10; ++tick) {
            const Folgen f = A.UhrTimer();
            EXPECT_TRUE(f.ZeitNeu);
            EXPECT_EQ(ZuganzeigeVon(S.Turnier).Sekunden, 10 - tick);
        }
        const Folgen f = A.UhrTimer(); // tick 11
        EXPECT_EQ(f.Sieger, 3 - amZug);
        EXPECT_EQ(f.Uhr, Uhrbefehl::Stoppen);
        EXPECT_EQ(S.Turnier.Punkte1, amZug == 2 ? 1 : 0);
        EXPECT_EQ(S.Turnier.Punkte2, amZug == 1 ? 1 : 0);
    }
}

TEST_F(Ablauf, ComputerzugWirdVomNaechstenTickAusgefuehrt) {
    S.Turnier.Gegner = 0;
    S.Turnier.SpielNr = 1;
    Folgen f = A.NextGame(); // game 2: the computer opens
    ASSERT_EQ(S.Turnier.AmZug, 2);
    EXPECT_EQ(f.Uhr, Uhrbefehl::Neustarten);
    EXPECT_TRUE(A.UhrLaeuft);
    EXPECT_EQ(S.Startfeld, 1);
    EXPECT_EQ(S.Zielfeld, 7);
    // While the move is shown, clicks change nothing.
    A.Mausklick(true, 22);
    A.Mausklick(false, 22);
    EXPECT_EQ(S.Startfeld, 1);
    EXPECT_EQ(Bild(S.Turnier), "22222/2...2/...../1...1/11111");
    f = A.UhrTimer();
    EXPECT_EQ(Bild(S.Turnier), ".2222/22..2/...../1...1/11111");
    EXPECT_STREQ(f.Effekt, TonZug);
    EXPECT_EQ(f.Uhr, Uhrbefehl::Stoppen);
    EXPECT_FALSE(A.UhrLaeuft);
    EXPECT_EQ(S.Turnier.AmZug, 1);
    EXPECT_EQ(S.Startfeld, 0);
    // Player 1's move hands over to the computer, which announces its next.
    A.Mausklick(true, 21);
    f = A.Mausklick(true, 17);
    EXPECT_EQ(f.Uhr, Uhrbefehl::Neustarten);
    EXPECT_EQ(S.Turnier.AmZug, 2);
    EXPECT_NE(S.Startfeld, 0);
    // A tick without an announced move only stops the clock.
    S.Startfeld = 0;
    f = A.UhrTimer();
    EXPECT_EQ(f.Uhr, Uhrbefehl::Stoppen);
    EXPECT_EQ(S.Turnier.AmZug, 2);
    // Then any click, even the right button, sets the computer off again.
    f = A.Mausklick(false, 0);
    EXPECT_EQ(f.Uhr, Uhrbefehl::Neustarten);
    EXPECT_NE(S.Startfeld, 0);
}

TEST_F(Ablauf, CursorLaeuftInZeileUndSpalteRundum) {
    S.Turnier.Gegner = 1;
    S.Turnier.AmZug = 2;
    struct Fall {
        int von, taste, nach;
    } faelle[] = {
        {1, Taste::Links, 5},         {1, Taste::Hoch, 21},
        {25, Taste::Rechts, 21},      {25, Taste::Runter, 5},
        {13, Taste::Links, 12},       {13, Taste::Hoch, 8},
        {13, Taste::Rechts, 14},      {13, Taste::Runter, 18},
        {13, Taste::Ziffer4, 12},     {13, Taste::Ziffer5, 8},
        {13, Taste::Ziffer6, 14},     {13, Taste::Ziffer2, 18},
        {13, Taste::Ziffer0 + 8, 13}, {13, 65, 13},
        {5, Taste::Rechts, 1},        {21, Taste::Links, 25},
        {3, Taste::Ziffer5, 23},      {23, Taste::Ziffer2, 3},
    };
    for (const auto& f : faelle) {
        S.Cursorfeld = static_cast<std::uint8_t>(f.von);
        EXPECT_TRUE(A.TasteGedrueckt(f.taste).Neuzeichnen);
        EXPECT_EQ(S.Cursorfeld, f.nach) << f.von << " key " << f.taste;
    }
    // Keys are player 2's, and only between two humans.
    for (auto [gegner, am] : {std::pair{1, 1}, std::pair{0, 2}}) {
        S.Turnier.Gegner = static_cast<std::uint8_t>(gegner);
        S.Turnier.AmZug = static_cast<std::uint8_t>(am);
        S.Cursorfeld = 13;
        EXPECT_FALSE(A.TasteGedrueckt(Taste::Links).Neuzeichnen);
        EXPECT_EQ(S.Cursorfeld, 13);
    }
}

TEST_F(Ablauf, EnterAufFremdemOderLeeremFeldStartetNurDieUhr) {
    ZweiMenschen(2, 300);
    S.Turnier.AmZug = 2;
    for (std::uint8_t feld : {22, 13, 7}) {
        S.Cursorfeld = feld;
        A.TasteGedrueckt(Taste::Enter);
        EXPECT_EQ(S.Startfeld, 0) << int(feld);
    }
    EXPECT_TRUE(A.UhrLaeuft);
    S.Cursorfeld = 2;
    A.TasteGedrueckt(Taste::Enter);
    EXPECT_EQ(S.Startfeld, 2);
    A.TasteGedrueckt(Taste::Esc);
    EXPECT_EQ(S.Startfeld, 0);
}

TEST_F(Ablauf, NeuesUndGeladenesTurnier) {
    S.Turnier.Punkte1 = 4;
    S.Turnier.SpielNr = 7;
    S.Turnier.Zeitmodus = 2;
    S.Turnier.Zeitlimit = 300;
    Folgen f = A.NeuesTurnier(false, true, true);
    EXPECT_EQ(Text(S.Turnier.Kennung), "WU-PE");
    EXPECT_EQ(S.Turnier.SpielNr, 1);
    EXPECT_EQ(S.Turnier.Punkte1, 0);
    EXPECT_EQ(S.Turnier.Restzeit2, 300);
    EXPECT_EQ(S.Turnier.MitTon, 0);
    EXPECT_EQ(S.Turnier.MitMusik, 1);
    EXPECT_TRUE(f.LeistenNeu);
    // A load keeps the saved times per game and resets them per move.
    for (std::uint8_t modus : {1, 2}) {
        S.Turnier.Zeitmodus = modus;
        S.Turnier.Restzeit1 = 125;
        S.Startfeld = 7;
        S.Cursorfeld = 13;
        A.UhrLaeuft = true;
        f = A.NachDemLaden();
        EXPECT_EQ(S.Turnier.Restzeit1, modus == 1 ? 300 : 125);
        EXPECT_EQ(S.Startfeld, 0);
        EXPECT_EQ(S.Cursorfeld, 1);
        EXPECT_EQ(f.Uhr, Uhrbefehl::Stoppen);
        EXPECT_FALSE(A.UhrLaeuft);
    }
}

// Every step that changes the record kept on quitting asks for it to be
// kept at once; the clock's seconds, selections, the cursor and hints do not.
TEST_F(Ablauf, SichernNachJederAenderungDesTurniers) {
    struct Schritt {
        const char* was;
        std::function<Folgen()> tue;
        bool sichern;
    };
    const std::vector<Schritt> schritte = {
        {"new tournament, humans, 10 s per move",
         [&] {
             S.Turnier.Gegner = 1;
             S.Turnier.Zeitmodus = 1;
             S.Turnier.Zeitlimit = 10;
             return A.NeuesTurnier(true, false, true);
         },
         true},
        {"selection", [&] { return A.WaehleOderZiehe(16, 1); }, false},
        {"a second of thinking time", [&] { return A.UhrTimer(); }, false},
        {"dropping the selection", [&] { return A.WaehleOderZiehe(16, 1); }, false},
        {"selection again", [&] { return A.WaehleOderZiehe(16, 1); }, false},
        {"the move 16-12", [&] { return A.WaehleOderZiehe(12, 1); }, true},
        {"cursor key", [&] { return A.TasteGedrueckt(Taste::Rechts); }, false},
        {"hint", [&] { return A.Tipp(); }, false},
        {"take-back", [&] { return A.Zuruecknehmen(); }, true},
        {"player 1's time runs out",
         [&] {
             A.WaehleOderZiehe(16, 1);
             Folgen f;
             for (int tick = 0; tick <= 10 && !f.Sieger; ++tick) f.Dazu(A.UhrTimer());
             EXPECT_EQ(f.Sieger, 2);
             return f;
         },
         true},
        {"next game", [&] { return A.NextGame(); }, false},
        {"loaded tournament", [&] { return A.NachDemLaden(); }, true},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.was);
        EXPECT_EQ(s.tue().Sichern, s.sichern);
    }
    // The computer's announced move counts when the tick makes it.
    S.Turnier.Gegner = 0;
    S.Turnier.SpielNr = 1;
    EXPECT_FALSE(A.NextGame().Sichern) << "announced";
    EXPECT_TRUE(A.UhrTimer().Sichern) << "made";
}

TEST(Zuganzeige, BalkenUndZeitDesSpielersAmZug) {
    struct Fall {
        std::uint8_t amZug, zeitmodus;
        Zuganzeige erwartet;
    } faelle[] = {
        {1, 0, {1, 0, 0}},  {2, 0, {2, 0, 0}},  {1, 1, {1, 1, 41}},
        {2, 1, {2, 2, 42}}, {2, 2, {2, 2, 42}}, {0, 1, {0, 0, 0}},
    };
    for (const auto& f : faelle) {
        TTurnier t = LeeresTurnier();
        t.AmZug = f.amZug;
        t.Zeitmodus = f.zeitmodus;
        t.Restzeit1 = 41;
        t.Restzeit2 = 42;
        const Zuganzeige z = ZuganzeigeVon(t);
        EXPECT_EQ(z.Balken, f.erwartet.Balken) << int(f.amZug) << " mode " << int(f.zeitmodus);
        EXPECT_EQ(z.Zeitlabel, f.erwartet.Zeitlabel)
            << int(f.amZug) << " mode " << int(f.zeitmodus);
        EXPECT_EQ(z.Sekunden, f.erwartet.Sekunden) << int(f.amZug) << " mode " << int(f.zeitmodus);
    }
}

TEST(SiegerName, ComputerHeisstImmerDerComputer) {
    TTurnier t = LeeresTurnier();
    Setze(t.Name1, "Anna");
    Setze(t.Name2, "Bernd");
    struct Fall {
        std::uint8_t gegner, sieger;
        const char* name;
    } faelle[] = {{0, 1, "Anna"}, {0, 2, "der Computer"}, {1, 2, "Bernd"}, {1, 1, "Anna"}};
    for (const auto& f : faelle) {
        t.Gegner = f.gegner;
        EXPECT_EQ(SiegerName(t, f.sieger), f.name);
    }
}

} // namespace
