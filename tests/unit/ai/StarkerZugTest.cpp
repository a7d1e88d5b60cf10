// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/StarkerZug.h"
#include "ai/Suchstellung.h"
#include "game/Brettbild.h"
#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zugregeln.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using TSchrittMenge = std::set<std::pair<int, int>>;

// Player 1 moves up the board, player 2 down.
bool Vorwaerts(std::uint8_t spieler, int von, int nach) {
    return spieler == 1 ? nach < von - 1 : nach > von + 1;
}

TSchrittMenge NachZugtest(const TTurnier& t, std::uint8_t spieler) {
    TSchrittMenge s;
    TRichtungen r{};
    for (std::uint8_t feld = 1; feld <= 25; ++feld)
        if (t.Brett[feld] == spieler && ZugMoeglich(t, feld, spieler, r))
            for (int d = 1; d <= 8; ++d)
                if (r[d]) s.insert({feld, feld + Richtung[d]});
    return s;
}

TSchrittMenge NachSuche(const TSuchstellung& s) {
    TZugliste zuege;
    const int n = Zuege(s, zuege);
    TSchrittMenge m;
    for (int i = 0; i < n; ++i) m.insert({zuege[i].Von, zuege[i].Nach});
    EXPECT_EQ(static_cast<int>(m.size()), n) << "a step listed twice";
    return m;
}

// The search's own step generator against the game's move test, on random
// boards with every flag byte 0, 1 or 2 and now and then a value no stone
// has: the steps, which stones can move, forward or, the side's other stones
// lifted off, off its home points; after each step the running hash equals a
// fresh one.
TEST(Suchstellung, SchritteWieDerZugtest) {
    std::mt19937 gen(5);
    for (int fall = 0; fall < 3000; ++fall) {
        TTurnier t = LeeresTurnier();
        t.Brett[0] = -1;
        for (int feld = 1; feld <= 25; ++feld) {
            const unsigned w = gen() % 40;
            t.Brett[feld] = w < 12 ? 1 : w < 24 ? 2 : w == 39 ? 3 : 0;
        }
        t.ErlaubtSenkrecht = static_cast<std::uint8_t>(gen() % 3);
        t.ErlaubtWaagerecht = static_cast<std::uint8_t>(gen() % 3);
        t.ErlaubtTausch = static_cast<std::uint8_t>(gen() % 3);
        for (std::uint8_t spieler = 1; spieler <= 2; ++spieler) {
            SCOPED_TRACE(Bild(t) + " player " + std::to_string(spieler));
            TSuchstellung s = SuchstellungAus(t, spieler);
            const TSchrittMenge erwartet = NachZugtest(t, spieler);
            ASSERT_EQ(NachSuche(s), erwartet);
            const TBeweglichkeit b = Beweglichkeit(s, spieler);
            EXPECT_EQ(b.Zuege, static_cast<int>(erwartet.size()));
            const auto& heim = spieler == 1 ? HeimSpieler1 : HeimSpieler2;
            TFelder bewegliche = 0, vorwaerts = 0;
            for (const auto& [von, nach] : erwartet) {
                bewegliche |= TFelder{1} << (von - 1);
                if (Vorwaerts(spieler, von, nach)) vorwaerts |= TFelder{1} << (von - 1);
            }
            EXPECT_EQ(b.Bewegliche, bewegliche);
            EXPECT_EQ(b.Vorwaerts, vorwaerts);
            // Steps off his home points with his other stones lifted off, one
            // stone at a time.
            TFelder ohneEigene = 0;
            for (int feld = 1; feld <= 25; ++feld) {
                if (t.Brett[feld] != spieler) continue;
                TTurnier allein = t;
                for (int n = 1; n <= 25; ++n)
                    if (n != feld && allein.Brett[n] == spieler) allein.Brett[n] = 0;
                for (const auto& [von, nach] : NachZugtest(allein, spieler))
                    if (std::find(heim.begin(), heim.end(), nach) == heim.end())
                        ohneEigene |= TFelder{1} << (von - 1);
            }
            EXPECT_EQ(HinausOhneEigene(s, spieler), ohneEigene);
            EXPECT_EQ(VorgaengerHatHeim(s), HeimBesetzt(t, static_cast<std::uint8_t>(3 - spieler)));
            if (erwartet.empty()) continue;
            const auto [von, nach] = *std::next(erwartet.begin(), gen() % erwartet.size());
            Tausche(s, {static_cast<std::uint8_t>(von), static_cast<std::uint8_t>(nach)});
            std::swap(t.Brett[von], t.Brett[nach]);
            EXPECT_EQ(s.Schluessel,
                      SuchstellungAus(t, static_cast<std::uint8_t>(3 - spieler)).Schluessel);
            std::swap(t.Brett[von], t.Brett[nach]);
        }
    }
}

// A position, whose choice it is, and the step expected.
struct TFall {
    const char* Bild;
    const char* Regeln;
    std::uint8_t Spieler;
    int Von, Nach;
};

std::pair<int, int> Wahl(const TFall& f, TStarkeDaten& daten) {
    std::uint8_t von = 0, nach = 0;
    EXPECT_TRUE(WaehleStarkenZug(Brettbild(f.Bild, f.Regeln), f.Spieler, {}, daten, von, nach));
    return {von, nach};
}

// One step wins at once: the seventh home point (straight down, and the
// same turned half round for player 1), or a block that leaves the other
// side without a step. With exchanges the block is no block.
TEST(StarkerZug, GewinntSofortWennEsGeht) {
    const TFall faelle[] = {
        {"11111/1...1/2..../....2/22222", "S", 2, 11, 16},
        {"11111/1..../....1/2...2/22222", "S", 1, 15, 10},
        {"22222/21112/.1.../....1/.1.1.", "", 1, 20, 14},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Bild) + " " + f.Regeln);
        TStarkeDaten daten;
        EXPECT_EQ(Wahl(f, daten), std::make_pair(f.Von, f.Nach));
        EXPECT_GT(daten.Wert, 29000);
    }
    TStarkeDaten daten;
    std::uint8_t von = 0, nach = 0;
    ASSERT_TRUE(
        WaehleStarkenZug(Brettbild("22222/21112/.1.../....1/.1.1.", "T"), 1, {}, daten, von, nach));
    EXPECT_LT(daten.Wert, 29000);
}

TEST(StarkerZug, OhneZugNichts) {
    TStarkeDaten daten;
    std::uint8_t von = 99, nach = 99;
    // Player 2's stones on his home row cannot step under the classic rules
    // once player 1 holds every diagonal target.
    const TTurnier t = Brettbild("22222/21112/.1.1./...../.1.1.");
    EXPECT_FALSE(WaehleStarkenZug(t, 2, {}, daten, von, nach));
    EXPECT_FALSE(WaehleStarkenZug(t, 0, {}, daten, von, nach));
    EXPECT_FALSE(WaehleStarkenZug(t, 3, {}, daten, von, nach));
    EXPECT_EQ(von, 99);
    EXPECT_EQ(nach, 99);
}

// Random games under every rule set: the choice is always a legal step of
// the side asked for, the same on a second call and with fresh data, so a
// choice depends on the position alone.
TEST(StarkerZug, ImmerEinErlaubterSchrittUndWiederholbar) {
    const char* regelsaetze[] = {"", "SWT", "S", "W", "T", "SW", "ST", "WT"};
    std::mt19937 gen(11);
    TStarkeDaten benutzt;
    for (const char* regeln : regelsaetze) {
        TTurnier t = Brettbild("22222/2...2/...../1...1/11111", regeln);
        std::uint8_t am = 1;
        for (int zug = 0; zug < 40; ++zug) {
            SCOPED_TRACE(Bild(t) + " " + regeln + " player " + std::to_string(am));
            std::uint8_t von = 0, nach = 0;
            ASSERT_TRUE(WaehleStarkenZug(t, am, {}, benutzt, von, nach, 3000));
            EXPECT_TRUE(NachZugtest(t, am).count({von, nach}));
            TStarkeDaten frisch;
            std::uint8_t von2 = 0, nach2 = 0;
            ASSERT_TRUE(WaehleStarkenZug(t, am, {}, frisch, von2, nach2, 3000));
            EXPECT_EQ(std::make_pair(von, nach), std::make_pair(von2, nach2));
            EXPECT_EQ(frisch.Knoten, benutzt.Knoten);
            // Half the moves at random, so the games wander.
            if (gen() % 2) {
                const TSchrittMenge alle = NachZugtest(t, am);
                std::tie(von, nach) = *std::next(alle.begin(), gen() % alle.size());
            }
            std::swap(t.Brett[von], t.Brett[nach]);
            const std::uint8_t naechster = static_cast<std::uint8_t>(3 - am);
            TRichtungen r{};
            if (GewinntNachZug(t, am, r)) break;
            am = naechster;
        }
    }
}

// When the budget runs out in an iteration whose every finished step loses
// by force, the master takes a step not yet proven lost. Here player 2 wins
// within six plies after every step of player 1's but 19-25; at 20,000
// positions the master's last iteration proved its old best, 18-12, lost
// and had no time for the rest.
TEST(StarkerZug, SpieltKeinenBewiesenenVerlust) {
    TTurnier t = Brettbild("11111/...../...2./22112/.222.", "S");
    t.AmZug = 1;
    TStarkeDaten daten;
    std::uint8_t von = 0, nach = 0;
    ASSERT_TRUE(WaehleStarkenZug(t, 1, {}, daten, von, nach, 20000, 18, {}, TBewertung::Meister));
    EXPECT_EQ(std::make_pair(int(von), int(nach)), std::make_pair(19, 25));
    EXPECT_GT(daten.Wert, -29000);
}

// A step that would lead back to a position the game has had costs the
// searching side a little, so it takes another way when it has one that
// looks no worse. Not so from the start position: with every enemy stone at
// home and free to step, and the whole race ahead, each way there looks
// worse than that small loss.
TEST(StarkerZug, MeidetFruehereStellungen) {
    const std::pair<const char*, const char*> faelle[] = {{"2.2.2/.1.2./2.1.1/1.2.1/.1.1.", ""},
                                                          {"2.2.2/.1.2./2.1.1/1.2.1/.1.1.", "SWT"},
                                                          {"22.22/2.2.2/.1.1./1...1/11.11", ""},
                                                          {"22.22/2.2.2/.1.1./1...1/11.11", "SWT"}};
    for (const auto& [bild, regeln] : faelle) {
        SCOPED_TRACE(std::string(bild) + " " + regeln);
        const TTurnier t = Brettbild(bild, regeln);
        TStarkeDaten daten;
        std::uint8_t von = 0, nach = 0;
        ASSERT_TRUE(WaehleStarkenZug(t, 1, {}, daten, von, nach, 20000));
        TTurnier danach = t;
        std::swap(danach.Brett[von], danach.Brett[nach]);
        danach.AmZug = 2;
        const std::vector<TTurnier> frueher = {danach};
        std::uint8_t von2 = 0, nach2 = 0;
        ASSERT_TRUE(WaehleStarkenZug(t, 1, frueher, daten, von2, nach2, 20000));
        EXPECT_NE(std::make_pair(von, nach), std::make_pair(von2, nach2));
    }
}

} // namespace

namespace {

// The exact choice at the full budget for a few fixed positions: any change
// to the rules, the evaluation or the search shows here.
TEST(StarkerZug, Goldwerte) {
    const TFall faelle[] = {
        {"22222/2...2/...../1...1/11111", "", 1, 25, 19},
        {"22222/2...2/...../1...1/11111", "", 2, 5, 9},
        {"22222/2...2/...../1...1/11111", "SWT", 1, 22, 17},
        {"22222/2...2/...../1...1/11111", "SWT", 2, 2, 7},
        {"2.2.2/.1.2./2.1.1/1.2.1/.1.1.", "SWT", 2, 5, 10},
        {"22.22/2.2.2/.1.1./1...1/11.11", "T", 1, 25, 19},
        {"1.1.2/2.2../.1.2./12.21/.2211", "W", 2, 5, 9},
        {"22222/2...2/...../11..1/11.11", "W", 2, 10, 14},
        {"12111/...../.2.2./1.1.1/222.2", "T", 2, 23, 17},
    };
    for (const auto& f : faelle) {
        TStarkeDaten daten;
        EXPECT_EQ(Wahl(f, daten), std::make_pair(f.Von, f.Nach))
            << f.Bild << " " << f.Regeln << " player " << int(f.Spieler) << " depth "
            << daten.Tiefe;
    }
}

} // namespace
