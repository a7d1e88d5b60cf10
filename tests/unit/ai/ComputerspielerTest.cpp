// SPDX-License-Identifier: GPL-3.0-or-later
// The computer player as one type: the level and its name, the table
// computer's draw, the beginner's choice, and a choice on a worker thread
// that can be stopped or dropped.
#include "ai/Computerspieler.h"
#include "ai/Anfaengerzug.h"
#include "game/Brettbild.h"
#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zuege.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

bool Legal(const TTurnier& t, std::uint8_t spieler, std::uint8_t von, std::uint8_t nach) {
    const auto zuege = LegaleZuege(t, spieler);
    return std::find(zuege.begin(), zuege.end(), TZug{von, nach}) != zuege.end();
}

// Which row a cell lies in, 0 at the top.
int Zeile(int feld) {
    return (feld - 1) / 5;
}

// The share of 4,000 beginner's choices on `t` whose step `art(von, nach)`
// picks out; every choice must be legal.
template <typename Art> double AnteilDerWahl(const TTurnier& t, unsigned saat, Art art) {
    TComputerDaten daten;
    std::mt19937 gen(saat);
    int treffer = 0;
    const int anzahl = 4000;
    for (int i = 0; i < anzahl; ++i) {
        TRichtungen r{};
        std::uint8_t von = 0, nach = 0;
        if (!WaehleAnfaengerZug(
                t, {}, daten, r, [&] { return static_cast<int>(gen() % 56); }, von, nach) ||
            !Legal(t, 2, von, nach)) {
            ADD_FAILURE() << "no legal choice: " << int(von) << "->" << int(nach);
            return -1;
        }
        if (art(von, nach)) ++treffer;
    }
    return treffer / double(anzahl);
}

TEST(Computerspieler, StufeUndIhrName) {
    const std::pair<const char*, Spielstaerke> faelle[] = {
        {"Anfaenger", Spielstaerke::Anfaenger},
        {"Normal", Spielstaerke::Normal},
        {"Stark", Spielstaerke::Stark},
        {"Meister", Spielstaerke::Meister},
        {"", Spielstaerke::Normal},
        {"stark", Spielstaerke::Normal},
        {"Meisterin", Spielstaerke::Normal},
    };
    for (const auto& [name, stufe] : faelle) {
        EXPECT_EQ(StaerkeAusName(name), stufe) << name;
        EXPECT_EQ(StaerkeAusName(NameDerStaerke(stufe)), stufe);
    }
    EXPECT_EQ(TComputerspieler(1).Stufe, Spielstaerke::Normal) << "the default";
}

// The draw covers 0..55 evenly: on a board where the seventh stone's last
// direction (the 56th entry) ties for the best score, "Normal" must choose it
// now and then. A draw of 0..54 never would (and with that step alone best,
// the choice would never end).
TEST(Computerspieler, ZiehtVonNullBisFuenfundfuenfzig) {
    TComputerspieler spieler(11);
    std::array<int, 56> anzahl{};
    for (int i = 0; i < 56 * 100; ++i) {
        const int r = spieler.Zufallszahl();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 55);
        ++anzahl[static_cast<std::size_t>(r)];
    }
    for (int n : anzahl) EXPECT_GT(n, 40);

    const TTurnier t = Brettbild("22222/2..../..2../1...1/11111");
    std::map<std::pair<int, int>, int> gewaehlt;
    for (int i = 0; i < 400; ++i) {
        std::uint8_t von = 0, nach = 0;
        ASSERT_TRUE(spieler.Waehle(t, 2, {}, von, nach));
        ++gewaehlt[{von, nach}];
    }
    EXPECT_GT((gewaehlt[{13, 19}]), 0) << "the 56th entry is never drawn";
}

// Each level is the engine it names: "Normal" the table computer with the
// player's own generator, "Stark" the strong search, the master the same
// search with its own limit and its own judgement. The table levels take player 1's seat on the
// board turned half round.
TEST(Computerspieler, JedeStufeIstIhreEngine) {
    const TTurnier t = Brettbild("22.22/2.2.2/...1./1.1../11.11", "SWT");
    TComputerspieler spieler(5);
    std::mt19937 gen(5);
    TComputerDaten tabelle;
    TRichtungen r{};
    std::uint8_t von = 0, nach = 0, v = 0, n = 0;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(spieler.Waehle(t, 2, {}, von, nach));
        ASSERT_TRUE(WaehleComputerZug(
            t, tabelle, r, [&] { return std::uniform_int_distribution<int>(0, 55)(gen); }, v, n));
        EXPECT_EQ(std::make_pair(von, nach), std::make_pair(v, n));
    }
    spieler.Stufe = Spielstaerke::Stark;
    TStarkeDaten stark;
    ASSERT_TRUE(spieler.Waehle(t, 1, {}, von, nach));
    ASSERT_TRUE(WaehleStarkenZug(t, 1, {}, stark, v, n));
    EXPECT_EQ(std::make_pair(von, nach), std::make_pair(v, n));

    spieler.Stufe = Spielstaerke::Meister;
    spieler.Meistergrenze = {300000, 0ms};
    TStarkeDaten meister;
    ASSERT_TRUE(spieler.Waehle(t, 2, {}, von, nach));
    ASSERT_TRUE(WaehleStarkenZug(t, 2, {}, meister, v, n, 300000, 19, {}, TBewertung::Meister));
    EXPECT_EQ(std::make_pair(von, nach), std::make_pair(v, n));

    for (Spielstaerke s : {Spielstaerke::Anfaenger, Spielstaerke::Normal}) {
        spieler.Stufe = s;
        for (int i = 0; i < 50; ++i) {
            ASSERT_TRUE(spieler.Waehle(t, 1, {}, von, nach));
            EXPECT_TRUE(Legal(t, 1, von, nach)) << int(von) << "->" << int(nach);
        }
    }
}

// The beginner takes a win on the spot, never steps back or sideways when
// it spoils a move, and spoils about the share it is meant to.
TEST(Computerspieler, AnfaengerVerdirbtAberGewinnt) {
    TComputerspieler spieler(9);
    spieler.Stufe = Spielstaerke::Anfaenger;
    const TTurnier sieg = Brettbild("11111/1...1/2..../....2/22222", "S");
    for (int i = 0; i < 100; ++i) {
        std::uint8_t von = 0, nach = 0;
        ASSERT_TRUE(spieler.Waehle(sieg, 2, {}, von, nach));
        EXPECT_EQ(std::make_pair(int(von), int(nach)), std::make_pair(11, 16));
    }
    const TTurnier t = Brettbild("22222/2...2/...../1...1/11111", "SWT");
    TComputerDaten daten;
    int verdorben = 0;
    const int zuege = 4000;
    std::mt19937 gen(3);
    for (int i = 0; i < zuege; ++i) {
        TRichtungen r{};
        std::uint8_t von = 0, nach = 0;
        ASSERT_TRUE(WaehleAnfaengerZug(
            t, {}, daten, r, [&] { return static_cast<int>(gen() % 56); }, von, nach));
        ASSERT_TRUE(Legal(t, 2, von, nach));
        // At the start the table's best are the diagonal steps down (10);
        // a spoiled move is a straight step down, never a sideways one.
        const int zeile = (nach - 1) / 5 - (von - 1) / 5;
        EXPECT_EQ(zeile, 1) << int(von) << "->" << int(nach);
        if (nach - von == 5) ++verdorben;
    }
    // Straight steps down are 5 of the 13 forward steps a spoiled move may
    // take (a quarter of all moves when 60 % are spoiled).
    EXPECT_NEAR(verdorben / double(zuege), AnfaengerFehlerProzent / 100.0 * 5 / 12, 0.03);
}

// Under horizontal rules alone a spoiled move may also be a sideways step,
// in the share of the steps it may take; with exchanges besides it may not.
// Never a step back.
TEST(Computerspieler, AnfaengerVerdirbtSeitwaertsNurWaagerecht) {
    struct TFall {
        const char* Regeln;
        double Seitwaerts; // expected share of sideways moves
    };
    // At the start the table's best are the eight diagonal steps down; a
    // spoiled move takes one of the seven others or, under horizontal rules,
    // one of the two sideways steps 6->7 and 10->9.
    for (const TFall& f : {TFall{"W", AnfaengerFehlerProzent / 100.0 * 2 / 9}, TFall{"WT", 0.0}}) {
        SCOPED_TRACE(f.Regeln);
        const TTurnier t = Brettbild("22222/2...2/...../1...1/11111", f.Regeln);
        EXPECT_EQ(AnteilDerWahl(t, 6, [](int von, int nach) { return Zeile(nach) < Zeile(von); }),
                  0.0);
        EXPECT_NEAR(
            AnteilDerWahl(t, 6, [](int von, int nach) { return Zeile(nach) == Zeile(von); }),
            f.Seitwaerts, 0.03);
    }
}

// Where the table's only best step would lead back to a position of the
// game so far, the beginner takes another; without that history its table
// play takes that step whenever it does not spoil the move.
TEST(Computerspieler, AnfaengerGehtNichtImKreis) {
    const TTurnier t = Brettbild("...../.111./21111/....2/22222");
    TTurnier gesehen = t;
    FuehreZugAus(gesehen, 11, 17);
    gesehen.AmZug = 1;
    const std::vector<TTurnier> frueher = {gesehen};
    TComputerspieler spieler(4);
    spieler.Stufe = Spielstaerke::Anfaenger;
    TComputerDaten daten;
    std::mt19937 gen(4);
    int elfSiebzehn = 0;
    for (int i = 0; i < 1000; ++i) {
        std::uint8_t von = 0, nach = 0;
        ASSERT_TRUE(spieler.Waehle(t, 2, frueher, von, nach));
        EXPECT_TRUE(Legal(t, 2, von, nach));
        EXPECT_FALSE(von == 11 && nach == 17) << "back to a position seen before";
        TRichtungen r{};
        ASSERT_TRUE(WaehleAnfaengerZug(
            t, frueher, daten, r, [&] { return static_cast<int>(gen() % 56); }, von, nach));
        EXPECT_FALSE(von == 11 && nach == 17) << "back to a position seen before";
        ASSERT_TRUE(WaehleAnfaengerZug(
            t, {}, daten, r, [&] { return static_cast<int>(gen() % 56); }, von, nach));
        if (von == 11 && nach == 17) ++elfSiebzehn;
    }
    // Under these, the classic rules, unspoiled in three moves of four.
    EXPECT_GT(elfSiebzehn, (100 - AnfaengerFehlerProzentKlassisch) * 1000 / 100 / 2);
}

// Under the classic rules a spoiled move may be any step, also one back up
// the board, in its own share of moves; under any other rules never a step
// back.
TEST(Computerspieler, AnfaengerVerdirbtKlassischMitJedemSchritt) {
    struct TFall {
        const char* Regeln;
        bool Zurueck; // whether spoiled moves may step back
    };
    const char* const brett = "...2./2.2../.2.2./1...1/11111";
    for (const TFall& f : {TFall{"", true}, TFall{"S", false}, TFall{"T", false}}) {
        SCOPED_TRACE(f.Regeln);
        const TTurnier t = Brettbild(brett, f.Regeln);
        const std::vector<TZug> zuege = LegaleZuege(t, 2);
        const auto rueckwaerts = std::count_if(zuege.begin(), zuege.end(),
                                               [](TZug z) { return Zeile(z.Nach) < Zeile(z.Von); });
        ASSERT_GT(rueckwaerts, 0);
        // The table never steps back here; a spoiled move draws among the
        // other steps.
        const double erwartet = f.Zurueck ? AnfaengerFehlerProzentKlassisch / 100.0 *
                                                double(rueckwaerts) / double(zuege.size() - 1)
                                          : 0.0;
        EXPECT_NEAR(AnteilDerWahl(t, 8, [](int von, int nach) { return Zeile(nach) < Zeile(von); }),
                    erwartet, 0.02);
    }
}

// A choice on the worker thread: when the move is due it is stopped and
// gives what it has, a legal step; a dropped one never reports, and the next
// one does.
TEST(Computerspieler, LaufendeSucheWirdGestopptOderVerworfen) {
    TComputerspieler spieler(2);
    spieler.Stufe = Spielstaerke::Meister;
    spieler.Meistergrenze = {}; // no limit: only a stop ends it
    TTurnier t = Brettbild("22222/2...2/...../1...1/11111");
    t.AmZug = 2;
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::uint32_t> gemeldet;
    auto melde = [&](std::uint32_t nr, bool, std::uint8_t, std::uint8_t) {
        std::lock_guard<std::mutex> l(m);
        gemeldet.push_back(nr);
        cv.notify_all();
    };
    spieler.Beginne(1, t, {}, melde);
    std::this_thread::sleep_for(30ms);
    const auto e = spieler.Sofort();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->Nr, 1u);
    EXPECT_TRUE(e->Gefunden);
    EXPECT_TRUE(Legal(t, 2, e->Von, e->Nach));
    EXPECT_FALSE(spieler.Sofort().has_value()) << "nothing runs any more";

    spieler.Beginne(2, t, {}, melde);
    spieler.Verwirf();
    spieler.Beginne(3, t, {}, melde);
    spieler.Beginne(4, t, {}, melde); // drops 3
    spieler.Stufe = Spielstaerke::Normal;
    spieler.Beginne(5, t, {}, melde);
    std::unique_lock<std::mutex> l(m);
    ASSERT_TRUE(cv.wait_for(l, 20s, [&] { return !gemeldet.empty(); }));
    l.unlock();
    std::this_thread::sleep_for(50ms);
    l.lock();
    EXPECT_EQ(gemeldet, std::vector<std::uint32_t>{5});
}

} // namespace
