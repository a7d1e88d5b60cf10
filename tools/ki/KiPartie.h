// SPDX-License-Identifier: GPL-3.0-or-later
// What the computer statistics tools share: the rule sets they play and the
// plain board work of a game without the window.
#pragma once

#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "game/Turnier.h"
#include "game/Zuege.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

struct TRegelsatz {
    const char* Name;
    std::uint8_t Senkrecht, Waagerecht, Tausch;
};

inline constexpr TRegelsatz Regelsaetze[] = {
    {"classic", 0, 0, 0},         {"extended", 1, 1, 1},      {"vertical only", 1, 0, 0},
    {"horizontal only", 0, 1, 0}, {"exchange only", 0, 0, 1},
};

// A record with the start position under the given rules.
inline TTurnier Startstellung(const TRegelsatz& regeln) {
    TTurnier t = LeeresTurnier();
    for (int n = 0; n <= 25; ++n) t.Brett[n] = Startbrett[n];
    t.ErlaubtSenkrecht = regeln.Senkrecht;
    t.ErlaubtWaagerecht = regeln.Waagerecht;
    t.ErlaubtTausch = regeln.Tausch;
    return t;
}

// A move of the stone on `von` (the side's own) to `nach`, as the game makes it.
inline void Ziehe(TTurnier& t, int von, int nach, std::uint8_t /*spieler*/) {
    FuehreZugAus(t, static_cast<std::uint8_t>(von), static_cast<std::uint8_t>(nach));
}

// Whether the step is one of the side's legal moves, by the game's own list.
inline bool IstLegal(const std::vector<TZug>& legal, std::uint8_t von, std::uint8_t nach) {
    return std::find(legal.begin(), legal.end(), TZug{von, nach}) != legal.end();
}

// Makes the side's checked move and keeps the position before it in
// `frueher`; true when the move wins: the other side's home points are
// full or the other side is left without a move.
inline bool ZieheUndGewinnt(TTurnier& t, std::vector<TTurnier>& frueher, std::uint8_t am,
                            std::uint8_t von, std::uint8_t nach) {
    t.AmZug = am;
    frueher.push_back(t);
    FuehreZugAus(t, von, nach);
    TRichtungen r{};
    return HeimBesetzt(t, am) || !KannZiehen(t, static_cast<std::uint8_t>(3 - am), r);
}

// The random mover: one of the side's legal steps, drawn from `gen`; false
// when it has none.
inline bool ZufallsZug(std::mt19937& gen, const TTurnier& t, std::uint8_t am, std::uint8_t& von,
                       std::uint8_t& nach) {
    const auto zuege = LegaleZuege(t, am);
    if (zuege.empty()) return false;
    const TZug z = zuege[gen() % zuege.size()];
    von = z.Von;
    nach = z.Nach;
    return true;
}
