// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Rennweg.h"

#include "game/Tabellen.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr int Unerreichbar = 40;
constexpr std::size_t Eintraege = 1u << 14;

// Steps between two cells (0-based) on an empty board, for each of the four
// combinations of the straight (bit 0) and sideways (bit 1) flags.
using TAbstaende = std::array<std::array<std::array<std::uint8_t, 25>, 25>, 4>;

constexpr TAbstaende Abstaende = [] {
    TAbstaende a{};
    for (int art = 0; art < 4; ++art)
        for (int von = 0; von < 25; ++von) {
            auto& d = a[art][von];
            d.fill(Unerreichbar);
            d[von] = 0;
            std::array<int, 25> schlange{};
            int kopf = 0, ende = 0;
            schlange[ende++] = von;
            while (kopf < ende) {
                const int feld = schlange[kopf++];
                for (int r = 1; r <= 8; ++r) {
                    if (!RichtungErlaubt(art & 1, art & 2, r)) continue;
                    // The offset split into rows and columns: -6..-4 one row
                    // up, 4..6 one row down.
                    const int dz = Richtung[r] < -1 ? -1 : Richtung[r] > 1 ? 1 : 0;
                    const int z = feld / 5 + dz, s = feld % 5 + Richtung[r] - 5 * dz;
                    if (z < 0 || z > 4 || s < 0 || s > 4 || d[z * 5 + s] != Unerreichbar) continue;
                    d[z * 5 + s] = static_cast<std::uint8_t>(d[feld] + 1);
                    schlange[ende++] = z * 5 + s;
                }
            }
        }
    return a;
}();

} // namespace

int Rennweg(TFelder steine, TFelder ziele, bool senkrecht, bool waagerecht) {
    const auto& abstand = Abstaende[(senkrecht ? 1 : 0) | (waagerecht ? 2 : 0)];
    // A stone on a target stays there: sending it on and another stone to
    // its place is never shorter, step counts being distances.
    const TFelder fest = steine & ziele;
    steine &= ~fest;
    ziele &= ~fest;
    std::array<int, 7> stein{}, ziel{};
    int n = 0, k = 0;
    for (; steine != 0 && n < 7; steine &= steine - 1) stein[n++] = std::countr_zero(steine);
    for (; ziele != 0 && k < 7; ziele &= ziele - 1) ziel[k++] = std::countr_zero(ziele);
    if (n > k) n = k; // surplus stones have nowhere to go and cost nothing
    // Stones in cell order take targets one by one; belegt[m] is the least
    // cost of the first popcount(m) stones standing on the targets in m.
    std::array<int, 128> belegt;
    belegt.fill(Unerreichbar * 8);
    belegt[0] = 0;
    int bester = n == 0 ? 0 : Unerreichbar * 8;
    for (unsigned m = 0; m < (1u << k); ++m) {
        const int i = std::popcount(m);
        if (i == n) {
            bester = std::min(bester, belegt[m]);
            continue;
        }
        for (int j = 0; j < k; ++j)
            if (!(m & (1u << j))) {
                int& w = belegt[m | (1u << j)];
                w = std::min(w, belegt[m] + abstand[stein[i]][ziel[j]]);
            }
    }
    return bester;
}

int TRennwege::Von(const TSuchstellung& s, std::uint8_t spieler) {
    if (Tabelle.empty()) Tabelle.resize(Eintraege);
    const std::uint32_t schluessel =
        (s.Steine[spieler] & 0x1FFFFFFu) | (spieler == 2 ? 1u << 25 : 0u) |
        (s.Senkrecht ? 1u << 26 : 0u) | (s.Waagerecht ? 1u << 27 : 0u) | (1u << 31);
    TEintrag& e = Tabelle[(schluessel * 0x9E3779B1u) >> (32 - std::countr_zero(Eintraege))];
    if (e.Schluessel != schluessel)
        e = {schluessel,
             Rennweg(s.Steine[spieler], HeimFelder(static_cast<std::uint8_t>(3 - spieler)),
                     s.Senkrecht, s.Waagerecht)};
    return e.Wert;
}
