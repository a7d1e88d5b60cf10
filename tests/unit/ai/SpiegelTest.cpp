// SPDX-License-Identifier: GPL-3.0-or-later
// The scores are mirror-symmetric about the middle column: a board and its
// mirror image must get mirrored scores. Over many positions this catches a
// mistyped entry in the base table, the exchange scores or the position rules,
// as long as the sample reaches it; the test checks that it reaches them all.
#include "KiHilfe.h"
#include "ai/Stellungsregeln.h"
#include "ai/Tauschwerte.h"
#include "game/Brettbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr int SpiegelRichtung[9] = {0, 3, 2, 1, 5, 4, 8, 7, 6};

int SpiegelFeld(int feld) {
    const int zeile = (feld - 1) / 5, spalte = (feld - 1) % 5;
    return zeile * 5 + (4 - spalte) + 1;
}

TTurnier Spiegel(const TTurnier& t) {
    TTurnier s = t;
    for (int feld = 1; feld <= 25; ++feld) s.Brett[SpiegelFeld(feld)] = t.Brett[feld];
    return s;
}

using TWerte = std::array<std::array<int, 9>, 26>;

// Scores by source cell and direction, so that boards whose stones come in
// another order can be compared.
TWerte NachFeld(const TComputerDaten& daten) {
    TWerte w{};
    for (int k = 1; k <= 7; ++k)
        for (int d = 1; d <= 8; ++d) w[daten.Steinfelder[k]][d] = daten.Zugwert[k][d];
    return w;
}

// Seven stones each. Uniform placements seldom give the crowded bottom
// rows that most rules look at, so most boards crowd player 2 onto player
// 1's side, or put six of his stones on player 1's home points and the
// seventh on a cell whose rules ask for exactly that.
TTurnier Zufallsbrett(std::mt19937& gen) {
    TTurnier t = Brettbild("...../...../...../...../.....");
    auto setze = [&](int wert, int anzahl, int von, int bis, bool nurHeim1 = false) {
        std::vector<int> frei;
        for (int f = von; f <= bis; ++f)
            if (t.Brett[f] == 0 && (!nurHeim1 || f == 16 || f >= 20)) frei.push_back(f);
        std::shuffle(frei.begin(), frei.end(), gen);
        const int n = std::min(anzahl, static_cast<int>(frei.size()));
        for (int i = 0; i < n; ++i) t.Brett[frei[i]] = wert;
        return n;
    };
    switch (gen() % 3) {
    case 0:
        setze(2, 7, 1, 25);
        setze(1, 7, 1, 25);
        break;
    case 1:
        setze(2, 5, 16, 25);
        setze(2, 2, 11, 25);
        setze(1, 4, 12, 25);
        setze(1, 3, 1, 25);
        break;
    default: {
        setze(2, 6, 16, 25, true);
        constexpr int regelfelder[] = {7, 8, 9, 12, 13, 14, 17, 18, 19};
        t.Brett[regelfelder[gen() % 9]] = 2;
        int einsen = setze(1, static_cast<int>(gen() % 2), 16, 25, true);
        einsen += setze(1, 3, 11, 19);
        setze(1, 7 - einsen, 1, 25);
    }
    }
    return t;
}

TEST(Spiegelbild, GespiegeltesBrettGibtGespiegelteWerte) {
    std::mt19937 gen(99);
    std::set<int> regelnGetroffen;
    std::set<std::pair<int, int>> tauschGetroffen;
    for (int i = 0; i < 8000; ++i) {
        TTurnier t = Zufallsbrett(gen);
        for (int flags = 0; flags < 8; ++flags) {
            t.ErlaubtSenkrecht = flags & 1;
            t.ErlaubtWaagerecht = (flags >> 1) & 1;
            t.ErlaubtTausch = (flags >> 2) & 1;
            const TComputerDaten daten = Bewerte(t);
            const TComputerDaten gespiegelt = Bewerte(Spiegel(t));
            const TWerte w = NachFeld(daten), s = NachFeld(gespiegelt);
            for (int feld = 1; feld <= 25; ++feld)
                for (int d = 1; d <= 8; ++d)
                    if (w[feld][d] != s[SpiegelFeld(feld)][SpiegelRichtung[d]])
                        FAIL() << Bild(t) << " flags " << flags << ": from " << feld
                               << " direction " << d << " scores " << w[feld][d] << ", mirrored "
                               << s[SpiegelFeld(feld)][SpiegelRichtung[d]];
            for (int p = 1; p <= 2; ++p) {
                EXPECT_EQ(daten.Analyse[p].Vorwaerts, gespiegelt.Analyse[p].Vorwaerts);
                EXPECT_EQ(daten.Analyse[p].BlockiertImHeim, gespiegelt.Analyse[p].BlockiertImHeim);
            }

            // Which table rows this board puts to work.
            const TLage lage = LageAus(t, daten.Analyse);
            for (std::size_t r = 0; r < Stellungsregeln.size(); ++r) {
                const auto& regel = Stellungsregeln[r];
                if (w[regel.Feld][regel.Richtung] > 0 && t.Brett[regel.Feld] == 2 &&
                    regel.Bedingung(lage))
                    regelnGetroffen.insert(static_cast<int>(r));
            }
            for (const auto& tw : Tauschwerte)
                if (w[tw.Feld][tw.Richtung] > 0 && t.Brett[tw.Feld] == 2 && t.Brett[tw.Ziel] == 1)
                    tauschGetroffen.insert({tw.Feld, tw.Richtung});
        }
    }
    for (std::size_t r = 0; r < Stellungsregeln.size(); ++r)
        EXPECT_TRUE(regelnGetroffen.count(static_cast<int>(r)))
            << "no sample board reaches the rule for " << int(Stellungsregeln[r].Feld) << " -> "
            << int(Stellungsregeln[r].Ziel) << " scoring " << int(Stellungsregeln[r].Wert);
    for (const auto& tw : Tauschwerte)
        EXPECT_TRUE(tauschGetroffen.count({tw.Feld, tw.Richtung}))
            << "no sample board reaches the exchange " << int(tw.Feld) << " -> " << int(tw.Ziel);
}

} // namespace
