// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Zugregeln.h"
#include "game/Brettbild.h"
#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Zuege.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// The rules written a second time, in rows and columns instead of cell
// arithmetic, so that a wrong edge test or offset in the real one shows.
struct Schritt {
    int Zeile, Spalte;
};
constexpr Schritt Schritte[9] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                 {0, 1}, {1, -1},  {1, 0},  {1, 1}};

// The eleven cells that are nobody's home point.
constexpr auto Neutral = [] {
    std::array<bool, 26> n{};
    for (int feld : {7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19}) n[feld] = true;
    return n;
}();

// Target cell of direction d from `feld`, or 0 when the step leaves the board.
int Nachbar(int feld, int d) {
    int z = (feld - 1) / 5 + Schritte[d].Zeile, s = (feld - 1) % 5 + Schritte[d].Spalte;
    return z < 0 || z > 4 || s < 0 || s > 4 ? 0 : z * 5 + s + 1;
}

TRichtungen Erwartet(const TTurnier& t, int feld, int spieler) {
    TRichtungen r{};
    for (int d = 1; d <= 8; ++d) {
        int ziel = Nachbar(feld, d);
        if (ziel == 0) continue;
        if (Schritte[d].Spalte == 0 && t.ErlaubtSenkrecht != 1) continue;
        if (Schritte[d].Zeile == 0 && t.ErlaubtWaagerecht != 1) continue;
        int inhalt = t.Brett[ziel];
        r[d] = inhalt == 0 || (inhalt != spieler && t.ErlaubtTausch == 1 && Neutral[ziel]);
    }
    return r;
}

// Directions as a digit string ("136"), for readable tables and messages.
std::string Ziffern(const TRichtungen& r) {
    std::string s;
    for (int d = 1; d <= 8; ++d)
        if (r[d]) s += static_cast<char>('0' + d);
    return s;
}

std::string Frage(const TTurnier& t, int feld, int spieler, bool& ergebnis) {
    TRichtungen r;
    r.fill(9); // stale contents must not survive the call
    ergebnis =
        ZugMoeglich(t, static_cast<std::uint8_t>(feld), static_cast<std::uint8_t>(spieler), r);
    EXPECT_EQ(r[0], 0);
    return Ziffern(r);
}

} // namespace

TEST(ZugMoeglich, FaelleAusTabelle) {
    struct Fall {
        const char* bild;
        const char* regeln;
        int feld, spieler;
        const char* richtungen;
    };
    const char* start = "22222/2...2/...../1...1/11111";
    const Fall faelle[] = {
        // start position, classic rules
        {start, "", 21, 1, "3"},
        {start, "", 22, 1, "3"}, // 16 is his own stone
        {start, "", 23, 1, "13"},
        {start, "", 16, 1, "3"},
        {start, "", 1, 2, "8"},
        {start, "", 6, 2, "8"},
        // start position, extended rules: the bottom row has nothing sideways
        {start, "SWT", 22, 1, "23"},
        {start, "SWT", 16, 1, "235"},
        // a lone stone in the middle
        {"...../...../..1../...../.....", "", 13, 1, "1368"},
        {"...../...../..1../...../.....", "S", 13, 1, "123678"},
        {"...../...../..1../...../.....", "W", 13, 1, "134568"},
        {"...../...../..1../...../.....", "SWT", 13, 1, "12345678"},
        // edges: only steps that stay on the board, no wrap into the next row
        {"....1/...../...../...../.....", "SWT", 5, 1, "467"},
        {"...../1..../...../...../.....", "SWT", 6, 1, "23578"},
        {"...../....1/...../...../.....", "SWT", 10, 1, "12467"},
        {"...../...../...../1..../.....", "SWT", 16, 1, "23578"},
        {"...../...../...../...../1....", "SWT", 21, 1, "235"},
        {"...../...../...../...../....1", "SWT", 25, 1, "124"},
        // blocked: false, and nothing of the stale answer is left
        {"1..../.1.../...../...../.....", "", 1, 1, ""},
        {"1..../.2.../...../...../.....", "", 1, 1, ""},
        // the same neighbour is an exchange candidate for the other side
        {"2..../.1.../...../...../.....", "T", 1, 2, "8"},
        {"2..../.1.../...../...../.....", "T", 7, 1, "368"},
        // exchange onto a home point never, onto cell 13 from every side
        {"..2../..1../...../...../.....", "SWT", 8, 1, "1345678"},
        {"...../.111./.121./.111./.....", "SWT", 13, 2, "12345678"},
        {"...../.111./.121./.111./.....", "SW", 13, 2, ""},
        {"...../.111./.121./.111./.....", "T", 13, 2, "1368"},
    };
    for (const auto& f : faelle) {
        TTurnier t = Brettbild(f.bild, f.regeln);
        bool ergebnis;
        std::string r = Frage(t, f.feld, f.spieler, ergebnis);
        EXPECT_EQ(r, f.richtungen) << f.bild << " " << f.regeln << " cell " << f.feld;
        EXPECT_EQ(ergebnis, !r.empty()) << f.bild << " " << f.regeln << " cell " << f.feld;
    }
}

TEST(ZugMoeglich, NurEinsZaehltAlsGesetzt) {
    struct Fall {
        std::uint8_t s, w, t;
        const char* richtungen;
    };
    // 13 with all eight neighbours enemy stones on non-home points, except the
    // one right above (8), which stays empty to show the vertical flag.
    const Fall faelle[] = {
        {0, 0, 0, ""}, {1, 0, 0, "2"},        {2, 0, 0, ""}, {0, 0, 1, "1368"},
        {0, 0, 2, ""}, {1, 1, 1, "12345678"}, {2, 2, 2, ""}, {255, 1, 1, "134568"},
    };
    for (const auto& f : faelle) {
        TTurnier t = Brettbild("...../.2.2./.212./.222./.....");
        t.ErlaubtSenkrecht = f.s;
        t.ErlaubtWaagerecht = f.w;
        t.ErlaubtTausch = f.t;
        bool ergebnis;
        EXPECT_EQ(Frage(t, 13, 1, ergebnis), f.richtungen)
            << "S=" << int(f.s) << " W=" << int(f.w) << " T=" << int(f.t);
    }
}

// Every direction exchanges onto exactly the non-home cells it can reach;
// a neighbour of the mover's own colour never is a target.
TEST(ZugMoeglich, TauschZieleJeRichtung) {
    const std::set<int> erwartet[9] = {
        {},
        {7, 8, 9, 11, 12, 13, 14, 17, 18, 19},
        {7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19},
        {7, 8, 9, 12, 13, 14, 15, 17, 18, 19},
        {7, 8, 9, 11, 12, 13, 14, 17, 18, 19},
        {7, 8, 9, 12, 13, 14, 15, 17, 18, 19},
        {7, 8, 9, 11, 12, 13, 14, 17, 18, 19},
        {7, 8, 9, 11, 12, 13, 14, 15, 17, 18, 19},
        {7, 8, 9, 12, 13, 14, 15, 17, 18, 19},
    };
    for (int spieler = 1; spieler <= 2; ++spieler) {
        std::set<int> gefunden[9];
        for (int quelle = 1; quelle <= 25; ++quelle) {
            for (int d = 1; d <= 8; ++d) {
                int ziel = Nachbar(quelle, d);
                if (ziel == 0) continue;
                for (int nachbar : {spieler, 3 - spieler}) {
                    TTurnier t = Brettbild("...../...../...../...../.....", "SWT");
                    t.Brett[quelle] = spieler;
                    t.Brett[ziel] = nachbar;
                    TRichtungen r;
                    ZugMoeglich(t, static_cast<std::uint8_t>(quelle),
                                static_cast<std::uint8_t>(spieler), r);
                    if (nachbar == spieler)
                        EXPECT_EQ(r[d], 0) << "own stone on " << ziel << " from " << quelle;
                    else if (r[d])
                        gefunden[d].insert(ziel);
                }
            }
        }
        for (int d = 1; d <= 8; ++d)
            EXPECT_EQ(gefunden[d], erwartet[d]) << "direction " << d << " player " << spieler;
    }
}

TEST(ZugMoeglich, ZelleAusserhalbGibtNichts) {
    TTurnier t = Brettbild("22222/2...2/...../1...1/11111", "SWT");
    for (int feld : {0, 26, 255}) {
        bool ergebnis = true;
        EXPECT_EQ(Frage(t, feld, 1, ergebnis), "") << feld;
        EXPECT_FALSE(ergebnis);
    }
}

// Random games under every rule set: the move test agrees with the rules
// written in rows and columns for every stone of both sides, the mobility
// test agrees with it, and making its moves keeps the board whole. Random
// play hardly ever ends a game within some hundred moves, so each game is
// cut off after a fixed number of moves.
TEST(ZugMoeglich, ZufallsspieleUnterAllenRegeln) {
    std::mt19937 zufall(20240611);
    std::vector<std::pair<int, int>> moeglich;
    long zuege = 0;
    for (int regeln = 0; regeln < 8; ++regeln) {
        for (int partie = 0; partie < 500; ++partie) {
            TTurnier t = Brettbild("22222/2...2/...../1...1/11111");
            t.ErlaubtSenkrecht = regeln & 1;
            t.ErlaubtWaagerecht = (regeln >> 1) & 1;
            t.ErlaubtTausch = (regeln >> 2) & 1;
            std::uint8_t am = static_cast<std::uint8_t>(1 + partie % 2);
            for (int zug = 0; zug < 60; ++zug, ++zuege) {
                moeglich.clear();
                for (int feld = 1; feld <= 25; ++feld) {
                    int besitzer = t.Brett[feld];
                    if (besitzer != 1 && besitzer != 2) continue;
                    TRichtungen r;
                    bool ja = ZugMoeglich(t, static_cast<std::uint8_t>(feld),
                                          static_cast<std::uint8_t>(besitzer), r);
                    ASSERT_EQ(r, Erwartet(t, feld, besitzer))
                        << Bild(t) << " rules " << regeln << " cell " << feld;
                    ASSERT_EQ(ja, std::count(r.begin(), r.end(), 1) > 0);
                    if (besitzer != am) continue;
                    for (int d = 1; d <= 8; ++d)
                        if (r[d]) moeglich.push_back({feld, d});
                }
                TRichtungen r;
                ASSERT_EQ(KannZiehen(t, am, r), !moeglich.empty()) << Bild(t);
                ASSERT_EQ(LegaleZuege(t, am).size(), moeglich.size()) << Bild(t);
                if (moeglich.empty()) break;

                auto [quelle, d] = moeglich[zufall() % moeglich.size()];
                int ziel = quelle + Richtung[d];
                ASSERT_EQ(ziel, Nachbar(quelle, d)) << quelle << " direction " << d;
                ASSERT_TRUE(FuehreZugAus(t, static_cast<std::uint8_t>(quelle),
                                         static_cast<std::uint8_t>(ziel)));

                ASSERT_EQ(t.Brett[0], -1);
                ASSERT_EQ(std::count(t.Brett + 1, t.Brett + 26, 1), 7) << Bild(t);
                ASSERT_EQ(std::count(t.Brett + 1, t.Brett + 26, 2), 7) << Bild(t);
                ASSERT_EQ(std::count(t.Brett + 1, t.Brett + 26, 0), 11) << Bild(t);
                if (HeimBesetzt(t, am)) break;
                am = static_cast<std::uint8_t>(3 - am);
            }
        }
    }
    // Random play needs some hundred moves to end a game; with this seed none
    // ends early, so an early end would be a wrong win or block verdict.
    EXPECT_EQ(zuege, 8 * 500 * 60);
}
