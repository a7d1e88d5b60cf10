// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Computerzug.h"

#include "ai/Grundwert.h"
#include "ai/Stellungsregeln.h"
#include "ai/Tauschwerte.h"
#include "game/Tabellen.h"

namespace {

// Lists player 2's stones and gives each legal step its base score. A board
// with more than seven stones of player 2 (never written by this program)
// gets only the first seven scored.
void BewerteGrundzuege(const TTurnier& t, TComputerDaten& daten, TRichtungen& richtungen) {
    int k = 0;
    for (std::uint8_t feld = 1; feld <= 25 && k < 7; ++feld) {
        if (t.Brett[feld] != 2) continue;
        ++k;
        daten.Steinfelder[k] = feld;
        ZugMoeglich(t, feld, 2, richtungen);
        for (int d = 1; d <= 8; ++d)
            daten.Zugwert[k][d] = richtungen[d] == 1 ? Grundwert[feld][d] : 0;
    }
}

void WendeRegelnAn(const TTurnier& t, TComputerDaten& daten) {
    const TLage lage = LageAus(t, daten.Analyse);
    for (int k = 1; k <= 7; ++k) {
        const std::uint8_t feld = daten.Steinfelder[k];
        if (feld == 0) continue;
        auto& wert = daten.Zugwert[k];
        for (int d = 1; d <= 8; ++d)
            if (wert[d] > 0 && Tauschwert[feld][d] != 0 && t.Brett[feld + Richtung[d]] == 1)
                wert[d] = Tauschwert[feld][d];
        for (const auto& regel : Stellungsregeln)
            if (regel.Feld == feld && wert[regel.Richtung] > 0 && regel.Bedingung(lage))
                wert[regel.Richtung] = regel.Wert;
    }
}

} // namespace

bool WaehleComputerZug(const TTurnier& t, TComputerDaten& daten, TRichtungen& richtungen,
                       const std::function<int()>& zufall, std::uint8_t& startfeld,
                       std::uint8_t& zielfeld) {
    AnalyseBrett(t, daten.Analyse, richtungen);
    daten.Steinfelder = {};
    daten.Zugwert = {};
    BewerteGrundzuege(t, daten, richtungen);
    WendeRegelnAn(t, daten);

    std::uint8_t hoechster = 0;
    for (int k = 1; k <= 7; ++k)
        for (int d = 1; d <= 8; ++d)
            if (daten.Zugwert[k][d] > hoechster) hoechster = daten.Zugwert[k][d];
    if (hoechster == 0) return false;

    // Redraw until a best entry comes up, so every best step is equally
    // likely. A number outside 0..55 is folded back rather than trusted.
    int k, d;
    do {
        const int r = (zufall() % 56 + 56) % 56;
        k = r / 8 + 1;
        d = r % 8 + 1;
    } while (daten.Zugwert[k][d] < hoechster);

    startfeld = daten.Steinfelder[k];
    zielfeld = static_cast<std::uint8_t>(startfeld + Richtung[d]);
    return true;
}
