// SPDX-License-Identifier: GPL-3.0-or-later
#include "KiHilfe.h"
#include "game/Brettbild.h"
#include "game/Spielende.h"
#include "game/Zuege.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

namespace {

using TSchritte = std::map<std::pair<int, int>, int>;

// A fixed sequence that runs through all of 0..55 before repeating, so every
// choice ends and golden values stay the same on every platform.
struct TFesteFolge {
    int x = 0;
    int Aufrufe = 0;
    int operator()() {
        ++Aufrufe;
        x = (29 * x + 1) % 56;
        return x;
    }
};

TEST(Computerzug, StartstellungBietetDieErwartetenSchritte) {
    const TSchritte schraegRunter = {{{1, 7}, 10}, {{2, 8}, 10}, {{3, 7}, 10},  {{3, 9}, 10},
                                     {{4, 8}, 10}, {{5, 9}, 10}, {{6, 12}, 10}, {{10, 14}, 10}};
    TSchritte erweitert = schraegRunter;
    erweitert.insert({{{2, 7}, 8},
                      {{3, 8}, 8},
                      {{4, 9}, 8},
                      {{6, 11}, 8},
                      {{10, 15}, 8},
                      {{6, 7}, 3},
                      {{10, 9}, 3}});
    EXPECT_EQ(Schritte(Bewerte(Brettbild("22222/2...2/...../1...1/11111"))), schraegRunter);
    EXPECT_EQ(Schritte(Bewerte(Brettbild("22222/2...2/...../1...1/11111", "SWT"))), erweitert);
}

// With six stones on player 1's home points and 16 free, the straight step
// 11 -> 16 is the single best wherever player 1 stands; without straight
// steps 11 -> 17 takes its place.
TEST(Computerzug, ElfNachSechzehnIstDerEinzigBesteZug) {
    const char* bilder[] = {
        "11111/1...1/2..../....2/22222",
        "...../.111./21111/....2/22222",
        "11.1./..1../21.../..1.2/22222",
    };
    struct {
        const char* Regeln;
        int Ziel;
    } const regeln[] = {{"S", 16}, {"SW", 16}, {"SWT", 16}, {"", 17}, {"WT", 17}};
    std::mt19937 gen(7);
    for (const char* bild : bilder)
        for (const auto& r : regeln) {
            SCOPED_TRACE(std::string(bild) + " " + r.Regeln);
            const TTurnier t = Brettbild(bild, r.Regeln);
            for (int i = 0; i < 20; ++i) {
                TComputerDaten daten;
                TRichtungen richtungen{};
                std::uint8_t start = 0, ziel = 0;
                ASSERT_TRUE(WaehleComputerZug(
                    t, daten, richtungen, [&] { return static_cast<int>(gen() % 56); }, start,
                    ziel));
                EXPECT_EQ(start, 11);
                EXPECT_EQ(ziel, r.Ziel);
            }
        }
}

TEST(Computerzug, OhneLegalenZugWirdNichtsGewaehlt) {
    const char* bilder[] = {
        "...../...../...../11111/22222", // every step up is blocked
        "11111/1...1/...../...../.....", // player 2 has no stone at all
        "22222/22222/22222/22222/22222", // nothing free
        "22222/22111/111../....2/.....", // only an eighth stone, never scored, could move
    };
    for (const char* bild : bilder) {
        SCOPED_TRACE(bild);
        TComputerDaten daten;
        TRichtungen richtungen{};
        std::uint8_t start = 77, ziel = 88;
        int aufrufe = 0;
        EXPECT_FALSE(WaehleComputerZug(
            Brettbild(bild), daten, richtungen, [&] { return aufrufe++ % 56; }, start, ziel));
        EXPECT_EQ(start, 77);
        EXPECT_EQ(ziel, 88);
        EXPECT_EQ(aufrufe, 0);
    }
}

// Boards no game could produce, with any numbers in the cells, more than
// seven stones of player 2 or a generator that leaves its range: the choice
// stays a legal step of a stone of player 2.
TEST(Computerzug, UnsinnigeBretterGebenEinenLegalenZugOderKeinen) {
    std::mt19937 gen(11);
    const std::int32_t inhalte[] = {0, 1, 2, 2, 3, -1, -7, 1000000, INT32_MIN, INT32_MAX};
    int gewaehlt = 0;
    for (int i = 0; i < 2000; ++i) {
        TTurnier t = LeeresTurnier();
        for (auto& feld : t.Brett) feld = inhalte[gen() % std::size(inhalte)];
        t.ErlaubtSenkrecht = static_cast<std::uint8_t>(gen() % 3);
        t.ErlaubtWaagerecht = static_cast<std::uint8_t>(gen() % 3);
        t.ErlaubtTausch = static_cast<std::uint8_t>(gen() % 3);
        TComputerDaten daten;
        TRichtungen richtungen{};
        std::uint8_t start = 0, ziel = 0;
        const bool zug = WaehleComputerZug(
            t, daten, richtungen, [&] { return static_cast<int>(gen()) - 1000; }, start, ziel);
        int steine = 0;
        for (int feld = 1; feld <= 25; ++feld) steine += t.Brett[feld] == 2;
        // Only the first seven stones are scored, so a move of an eighth may go unseen.
        if (steine <= 7) {
            EXPECT_EQ(zug, KannZiehen(t, 2, richtungen)) << Bild(t);
        }
        if (!zug) continue;
        ++gewaehlt;
        ASSERT_GE(start, 1);
        ASSERT_LE(start, 25);
        EXPECT_EQ(t.Brett[start], 2);
        ASSERT_TRUE(ZugMoeglich(t, start, 2, richtungen));
        bool erreichbar = false;
        for (int d = 1; d <= 8; ++d)
            if (richtungen[d] && start + Richtung[d] == ziel) erreichbar = true;
        EXPECT_TRUE(erreichbar) << Bild(t) << " " << int(start) << "->" << int(ziel);
    }
    EXPECT_GT(gewaehlt, 1000);
}

// Every best step is drawn equally often, the others never, however many
// redraws the lower entries cost.
TEST(Computerzug, BesteZuegeSindGleichWahrscheinlich) {
    struct {
        const char* Bild;
        const char* Regeln;
    } const faelle[] = {
        {"22222/2...2/...../1...1/11111", ""},    // eight best steps, nothing else
        {"22222/2...2/...../1...1/11111", "SWT"}, // the same, among weaker ones
        {"22222/22.../...../...../.....", "SW"},  // six stones, entry 56 (7 -> 13) among them
    };
    std::mt19937 gen(2024);
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Bild) + " " + f.Regeln);
        const TTurnier t = Brettbild(f.Bild, f.Regeln);
        const TSchritte alle = Schritte(Bewerte(t));
        int beste = 0;
        for (const auto& [schritt, wert] : alle) beste = std::max(beste, wert);
        std::map<std::pair<int, int>, int> gezaehlt;
        const int n = 40000;
        for (int i = 0; i < n; ++i) {
            TComputerDaten daten;
            TRichtungen richtungen{};
            std::uint8_t start = 0, ziel = 0;
            ASSERT_TRUE(WaehleComputerZug(
                t, daten, richtungen, [&] { return static_cast<int>(gen() % 56); }, start, ziel));
            ++gezaehlt[{start, ziel}];
        }
        int anzahlBeste = 0;
        for (const auto& [schritt, wert] : alle) anzahlBeste += wert == beste;
        ASSERT_GE(anzahlBeste, 2);
        EXPECT_EQ(gezaehlt.size(), static_cast<std::size_t>(anzahlBeste));
        const double erwartet = double(n) / anzahlBeste;
        for (const auto& [schritt, anzahl] : gezaehlt) {
            EXPECT_EQ(alle.at(schritt), beste) << schritt.first << "->" << schritt.second;
            // About 5 standard deviations; the seed is fixed, so this never flickers.
            EXPECT_NEAR(anzahl, erwartet, erwartet * 0.06)
                << schritt.first << "->" << schritt.second;
        }
    }
}

// Golden values: the exact choices for fixed positions and the fixed draw
// sequence. Any change in the rules, the tables or the draw shows up here.
TEST(Computerzug, FesteStellungenGebenFesteWahl) {
    struct {
        const char* Bild;
        const char* Regeln;
        int Start, Ziel, Aufrufe;
    } const faelle[] = {
        {"22222/2...2/...../1...1/11111", "", 6, 12, 19},
        {"22222/2...2/...../1...1/11111", "SWT", 6, 12, 19},
        {"2...2/...2./..2../2.1.2/....2", "SW", 13, 19, 3},
        {"11111/1...1/2..../....2/22222", "S", 11, 16, 34},
        {"2.2.2/.1.2./2.1.1/1.2.1/.1.1.", "SWT", 18, 23, 18},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Bild) + " " + f.Regeln);
        TFesteFolge folge;
        TComputerDaten daten;
        TRichtungen richtungen{};
        std::uint8_t start = 0, ziel = 0;
        ASSERT_TRUE(WaehleComputerZug(Brettbild(f.Bild, f.Regeln), daten, richtungen,
                                      std::ref(folge), start, ziel));
        EXPECT_EQ(start, f.Start);
        EXPECT_EQ(ziel, f.Ziel);
        EXPECT_EQ(folge.Aufrufe, f.Aufrufe);
    }
}

// Thirty plies from the start, the computer opening against a player 1 who
// always makes his first legal step, one draw sequence for the whole game.
TEST(Computerzug, FestePartieGibtFesteZugfolge) {
    struct {
        const char* Regeln;
        const char* Zuege;
    } const faelle[] = {
        {"", "6-12 20-14 3-7 14-8 12-18 8-12 5-9 12-6 9-13 6-12 2-8 12-6 13-17 6-2 7-13 2-6 "
             "13-19 6-2 8-12 2-6 1-7 6-2 7-13 2-6 4-8 6-2 10-14 2-6 14-20 6-2"},
        {"SWT", "6-12 16-11 12-16 11-6 3-7 6-7 5-9 7-3 1-7 3-7 9-13 7-1 3-9 1-7 13-17 7-1 6-12 "
                "1-6 12-18 6-1 4-8 1-6 9-13 6-1 8-14 1-6 13-19 6-1 2-6 1-2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Regeln);
        TTurnier t = Brettbild("22222/2...2/...../1...1/11111", f.Regeln);
        TFesteFolge folge;
        TComputerDaten daten;
        TRichtungen richtungen{};
        std::string zuege;
        std::uint8_t am = 2;
        for (int ply = 0; ply < 30; ++ply, am = static_cast<std::uint8_t>(3 - am)) {
            std::uint8_t von = 0, nach = 0;
            if (am == 2) {
                ASSERT_TRUE(WaehleComputerZug(t, daten, richtungen, std::ref(folge), von, nach));
            } else {
                const auto zuege1 = LegaleZuege(t, 1);
                ASSERT_FALSE(zuege1.empty());
                von = zuege1[0].Von;
                nach = zuege1[0].Nach;
            }
            FuehreZugAus(t, von, nach);
            zuege += (zuege.empty() ? "" : " ") + std::to_string(von) + "-" + std::to_string(nach);
        }
        EXPECT_EQ(zuege, f.Zuege);
    }
}

} // namespace
