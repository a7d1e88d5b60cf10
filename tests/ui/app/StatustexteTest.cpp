// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Statustexte.h"

#include <gtest/gtest.h>

namespace {

TEST(Statustexte, RegelnFuerJedenSatzUndJedeAuswahl) {
    struct Fall {
        std::uint8_t regel, s, w, t;
        const char* text;
    } faelle[] = {
        {0, 1, 1, 1, "Spielregeln : Klassisch"},
        {1, 0, 0, 0, "Spielregeln : Erweitert"},
        {2, 1, 0, 0, "Spielregeln : Auswahl (Senkrecht)"},
        {2, 0, 1, 0, "Spielregeln : Auswahl (Waagerecht) "},
        {2, 0, 0, 1, "Spielregeln : Auswahl (Steintausch)"},
        {2, 1, 1, 0, "Spielregeln : Auswahl (Senkrecht, Waagerecht) "},
        {2, 1, 0, 1, "Spielregeln : Auswahl (Senkrecht, Steintausch)"},
        {2, 0, 1, 1, "Spielregeln : Auswahl (Waagerecht, Steintausch)"},
        {2, 1, 1, 1, "Spielregeln : Auswahl (Senkrecht, Waagerecht, Steintausch)"},
        {2, 0, 0, 0, "Spielregeln : Auswahl ("},
        {2, 2, 2, 2, "Spielregeln : Auswahl ("}, // only 1 counts as allowed
        {7, 1, 1, 1, "vorher"},
    };
    for (const auto& f : faelle) {
        TTurnier t = LeeresTurnier();
        t.Regel = f.regel;
        t.ErlaubtSenkrecht = f.s;
        t.ErlaubtWaagerecht = f.w;
        t.ErlaubtTausch = f.t;
        EXPECT_EQ(RegelText(t, "vorher"), f.text);
    }
}

TEST(Statustexte, PunkteOhneVorzeichenBis65535) {
    TTurnier t = LeeresTurnier();
    EXPECT_EQ(PunkteText(t), "0 : 0");
    // The largest unsigned 16-bit value; read as signed 16-bit it would print as -1.
    t.Punkte1 = 65535;
    t.Punkte2 = 12;
    EXPECT_EQ(PunkteText(t), "65535 : 12");
}

} // namespace
