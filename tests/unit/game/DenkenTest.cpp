// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's choice asked for and answered later: the clock starts with
// the turn, the move waits for the answer, and an answer that is no longer
// awaited (after take back, a new game, a load, a new tournament) changes
// nothing.
#include "game/Brettbild.h"
#include "game/Tabellen.h"
#include "game/Turnierablauf.h"
#include "game/Zuege.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class Denken : public ::testing::Test {
  protected:
    Spielstand S;
    Turnierablauf A{S, {}};

    void SetUp() override {
        S.Turnier.Gegner = 0;
        A.NeuesTurnier(true, false, true);
    }
    // Player 1's first legal move by mouse; returns what the window is told.
    Folgen Spiele() {
        const TZug z = LegaleZuege(S.Turnier, 1).front();
        A.Mausklick(true, z.Von);
        return A.Mausklick(true, z.Nach);
    }
    TZug Antwort() const { return LegaleZuege(S.Turnier, 2).front(); }
};

TEST_F(Denken, ZugKommtMitDerAntwortUndDemTakt) {
    const Folgen f = Spiele();
    ASSERT_TRUE(A.Denkt);
    EXPECT_EQ(f.Denken, A.Denkauftrag);
    EXPECT_EQ(f.Uhr, Uhrbefehl::Neustarten) << "the second starts with the turn";
    EXPECT_TRUE(A.UhrLaeuft);
    // A tick before the answer: nothing moves, the clock goes on.
    const TTurnier vorher = S.Turnier;
    EXPECT_EQ(A.UhrTimer().Uhr, Uhrbefehl::Lassen);
    EXPECT_EQ(Bild(S.Turnier), Bild(vorher));
    EXPECT_TRUE(A.UhrLaeuft);
    // Another click while it thinks starts nothing new.
    EXPECT_EQ(A.Mausklick(true, 0).Denken, 0u);

    const TZug z = Antwort();
    const Folgen g = A.ZugGewaehlt(f.Denken, true, z.Von, z.Nach);
    EXPECT_TRUE(g.Neuzeichnen);
    EXPECT_EQ(S.Startfeld, z.Von);
    EXPECT_EQ(S.Zielfeld, z.Nach);
    EXPECT_FALSE(A.Denkt);
    // A second answer to the same choice is stale.
    EXPECT_FALSE(A.ZugGewaehlt(f.Denken, true, 1, 7).Neuzeichnen);
    A.UhrTimer();
    EXPECT_EQ(S.Turnier.AmZug, 1);
    EXPECT_EQ(S.Turnier.Brett[z.Nach], 2);
}

TEST_F(Denken, VerworfeneAntwortAendertNichts) {
    const std::pair<const char*, std::function<void(Turnierablauf&)>> wege[] = {
        {"take back", [](Turnierablauf& a) { a.Zuruecknehmen(); }},
        {"next game", [](Turnierablauf& a) { a.NextGame(); }},
        {"load", [](Turnierablauf& a) { a.NachDemLaden(); }},
        {"new tournament", [](Turnierablauf& a) { a.NeuesTurnier(true, false, true); }},
    };
    for (const auto& [name, weg] : wege) {
        SCOPED_TRACE(name);
        SetUp();
        const std::uint32_t nr = Spiele().Denken;
        ASSERT_NE(nr, 0u);
        const TZug z = Antwort();
        weg(A);
        const TTurnier danach = S.Turnier;
        const Folgen f = A.ZugGewaehlt(nr, true, z.Von, z.Nach);
        EXPECT_FALSE(f.Neuzeichnen);
        EXPECT_EQ(S.Startfeld, 0);
        if (!A.Denkt) A.UhrTimer();
        EXPECT_EQ(Bild(S.Turnier), Bild(danach));
    }
}

} // namespace
