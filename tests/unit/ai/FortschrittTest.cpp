// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Computerspieler.h"
#include "ai/StarkerZug.h"
#include "ai/Stellungswert.h"
#include "ai/Suchstellung.h"
#include "game/Brettbild.h"
#include "game/Spielende.h"
#include "game/Zuege.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr int MattGrenze = 29000;

struct TGewonnen {
    const char* Bild;
    const char* Regeln;
    std::uint8_t Sieger;
    int Abstand; // plies to the win the search proves
};

// Positions in which the search proves a win for the side to move: found
// by ki_endspiel in games of mixed levels (the first two won by leaving the
// other side without a step), the last one by hand.
constexpr TGewonnen Gewonnene[] = {
    {"2...1/.11../.1.1./21122/.2.22", "", 1, 11}, {"22.2./211../22.11/111../..2..", "", 1, 7},
    {"11.11/11.../.2.../2.2.1/.2222", "W", 1, 5}, {"11.../.1.1./1..1./212.2/22.22", "W", 2, 3},
    {"1..../.111./12121/...../22222", "", 2, 3},
};

// Plays the game on from t, the master on `sieger`'s seat against `gegner`
// (null: a random mover drawing from `gen`); the winner, or 0 after `zuege`
// plies.
int SpieleAus(TTurnier t, std::uint8_t sieger, TComputerspieler& meister, TComputerspieler* gegner,
              std::mt19937& gen, int zuege) {
    std::vector<TTurnier> frueher;
    std::uint8_t am = sieger;
    TRichtungen r{};
    for (int zug = 0; zug < zuege; ++zug) {
        std::uint8_t von = 0, nach = 0;
        if (am == sieger || gegner) {
            TComputerspieler& wer = am == sieger ? meister : *gegner;
            EXPECT_TRUE(wer.Waehle(t, am, frueher, von, nach));
        } else {
            const auto alle = LegaleZuege(t, am);
            const TZug z = alle[gen() % alle.size()];
            von = z.Von;
            nach = z.Nach;
        }
        const auto legal = LegaleZuege(t, am);
        EXPECT_NE(std::find(legal.begin(), legal.end(), TZug{von, nach}), legal.end());
        t.AmZug = am;
        frueher.push_back(t);
        FuehreZugAus(t, von, nach);
        if (GewinntNachZug(t, am, r)) return am;
        am = static_cast<std::uint8_t>(3 - am);
    }
    return 0;
}

// The master finishes a won position within the distance the search proves,
// against the strong computer and against random moves alike: it neither
// shuffles nor lets the win slip.
TEST(Meister, VerwandeltBewieseneSiege) {
    TComputerspieler meister(1), stark(2);
    meister.Stufe = Spielstaerke::Meister;
    meister.Meistergrenze = {50000, {}};
    stark.Stufe = Spielstaerke::Stark;
    std::mt19937 gen(3);
    for (const TGewonnen& g : Gewonnene) {
        SCOPED_TRACE(std::string(g.Bild) + " " + g.Regeln);
        const TTurnier t = Brettbild(g.Bild, g.Regeln);
        TStarkeDaten beweis;
        std::uint8_t von = 0, nach = 0;
        ASSERT_TRUE(WaehleStarkenZug(t, g.Sieger, {}, beweis, von, nach, 400000));
        ASSERT_GT(beweis.Wert, MattGrenze) << "the fixture is no proven win";
        ASSERT_EQ(30000 - beweis.Wert, g.Abstand);
        EXPECT_EQ(SpieleAus(t, g.Sieger, meister, &stark, gen, g.Abstand), g.Sieger);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(SpieleAus(t, g.Sieger, meister, nullptr, gen, g.Abstand), g.Sieger);
    }
}

// Once it leads the race the beginner finishes a won race against random
// moves instead of going on spoiling its moves.
TEST(Anfaenger, BeendetGewonnenesRennen) {
    TComputerspieler anfaenger(7);
    anfaenger.Stufe = Spielstaerke::Anfaenger;
    std::mt19937 gen(5);
    for (const TGewonnen& g : std::span(Gewonnene).subspan(2)) {
        SCOPED_TRACE(std::string(g.Bild) + " " + g.Regeln);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(SpieleAus(Brettbild(g.Bild, g.Regeln), g.Sieger, anfaenger, nullptr, gen,
                                g.Abstand + 4),
                      g.Sieger);
    }
}

// The other side's last stone on a point the master must fill: with a way
// out for it the master's judgement thinks better of the position than with
// the stone closed in, though the closing stone stands a row further on;
// under these rules the strong computer's judges alike. Under the classic
// rules player 1's stone on 21 can only step to 17; player 2, holding the
// other six points, has its seventh stone on 17 or on 13.
TEST(Meister, LaesstDemLetztenSteinEinenAusweg) {
    const TSuchstellung zu = SuchstellungAus(Brettbild("11111/1..../...../22..2/12222"), 1);
    const TSuchstellung offen = SuchstellungAus(Brettbild("11111/1..../..2../2...2/12222"), 1);
    const TFelder feld21 = TFelder{1} << 20;
    ASSERT_EQ(Beweglichkeit(zu, 1).Bewegliche & feld21, 0u);
    ASSERT_EQ(Beweglichkeit(offen, 1).Bewegliche & feld21, feld21);
    TRennwege rennwege;
    // From player 2's side, who has just moved.
    EXPECT_GT(-Meisterwert(offen, 2, rennwege), -Meisterwert(zu, 2, rennwege));
    EXPECT_GT(-Stellungswert(offen, 2, rennwege), -Stellungswert(zu, 2, rennwege));
}

// With sideways steps alone only a way off the home points frees one, and
// only the master's stones bar it: player 1's stone on 21 that can step
// sideways onto 22 but not up to 17, held by the master, stays closed in,
// and the master thinks better of standing on 13 instead, a row further
// back though it is. Player 1's own stone on 17 bars no way. The strong
// computer judges so too: under these rules it closed such stones in and
// shuffled instead of winning.
TEST(Meister, ZaehltNurDenWegVonDenHeimfeldern) {
    const TSuchstellung zu = SuchstellungAus(Brettbild("11111/1..../2..../22..2/1.222", "W"), 1);
    const TSuchstellung offen = SuchstellungAus(Brettbild("11111/1..../2.2../2...2/1.222", "W"), 1);
    const TSuchstellung eigener =
        SuchstellungAus(Brettbild("11111/...../2.2../21..2/1.222", "W"), 1);
    const TFelder feld21 = TFelder{1} << 20;
    ASSERT_EQ(Beweglichkeit(zu, 1).Bewegliche & feld21, feld21) << "the sideways step is open";
    EXPECT_EQ(HinausOhneEigene(zu, 1) & feld21, 0u);
    EXPECT_EQ(HinausOhneEigene(offen, 1) & feld21, feld21);
    EXPECT_EQ(HinausOhneEigene(eigener, 1) & feld21, feld21);
    TRennwege rennwege;
    EXPECT_GT(-Meisterwert(offen, 2, rennwege), -Meisterwert(zu, 2, rennwege));
    EXPECT_GT(-Stellungswert(offen, 2, rennwege), -Stellungswert(zu, 2, rennwege));
}

// With straight steps alone the same: player 1's stone on 21 can still step
// up onto 16, its own home point, which frees nothing; with the master's
// seventh stone on 17 that is its only step, with it on 18 the stone can
// leave by 17, and the master thinks better of that.
TEST(Meister, SenkrechtZaehltNurDenWegVonDenHeimfeldern) {
    const TSuchstellung zu = SuchstellungAus(Brettbild("11111/1..../2.2../.2..2/1.222", "S"), 1);
    const TSuchstellung offen = SuchstellungAus(Brettbild("11111/1..../2.2../..2.2/1.222", "S"), 1);
    const TFelder feld21 = TFelder{1} << 20;
    ASSERT_EQ(Beweglichkeit(zu, 1).Bewegliche & feld21, feld21) << "the step up is open";
    EXPECT_EQ(HinausOhneEigene(zu, 1) & feld21, 0u);
    EXPECT_EQ(HinausOhneEigene(offen, 1) & feld21, feld21);
    TRennwege rennwege;
    EXPECT_GT(-Meisterwert(offen, 2, rennwege), -Meisterwert(zu, 2, rennwege));
}

// With one kind of step besides the diagonal ones the master steps onto a
// home point of the other side now when waiting scores the same at its
// horizon. Positions of games against the normal computer in which it used
// to take a step elsewhere that its search valued just as high.
TEST(Meister, SchiebtFortschrittNichtAuf) {
    const struct {
        const char* Bild;
        const char* Regeln;
        std::uint8_t Spieler;
    } faelle[] = {
        {"..11./...11/.12../221.2/.2212", "W", 2}, {"1.1../1.2.1/...../22112/21.22", "W", 2},
        {"...21/..1.1/11.../112.2/222.2", "W", 1}, {"...1./..1.1/1.1.2/2.1.2/22212", "W", 1},
        {".111./...1./.211./2.2.2/212.2", "T", 1}, {"...2./11111/....1/2.222/212..", "T", 1},
        {"...2./11111/....1/2.2.2/212.2", "T", 2}, {"111.2/1.111/22.22/.2.../....2", "S", 1},
        {"11121/1.21./...12/2...2/.2.2.", "S", 1}};
    for (const auto& [bild, regeln, spieler] : faelle) {
        SCOPED_TRACE(std::string(bild) + " " + regeln);
        TTurnier t = Brettbild(bild, regeln);
        t.AmZug = spieler;
        TStarkeDaten daten;
        std::uint8_t von = 0, nach = 0;
        ASSERT_TRUE(
            WaehleStarkenZug(t, spieler, {}, daten, von, nach, 20000, 18, {}, TBewertung::Meister));
        const auto gegner = static_cast<std::uint8_t>(3 - spieler);
        EXPECT_NE(HeimFelder(gegner) & (TFelder{1} << (nach - 1)), 0u)
            << int(von) << "->" << int(nach);
    }
}

} // namespace
