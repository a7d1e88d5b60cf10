// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Brettmarken.h"

#include "game/Tabellen.h"

#include <cstdlib>

namespace {

bool AufBrett(int feld) {
    return feld >= 1 && feld <= 25;
}

// Whether two cells touch; guards against a stale direction that would
// wrap from one row into the next.
bool Nachbarn(int a, int b) {
    return AufBrett(a) && AufBrett(b) && a != b && std::abs((a - 1) / 5 - (b - 1) / 5) <= 1 &&
           std::abs((a - 1) % 5 - (b - 1) % 5) <= 1;
}

void MarkiereZiel(TBrettmarken& m, const TTurnier& t, int ziel, std::uint8_t farbe) {
    m.Feld[ziel] = {t.Brett[ziel] == 0 ? Marke::Ziel : Marke::Tauschziel, farbe};
}

} // namespace

std::uint8_t Tastaturspieler(const Spielstand& s) {
    if (s.Turnier.Gegner == 1) return 2;
    return s.Tastatur1 ? 1 : 0;
}

TBrettmarken Brettmarken(const Spielstand& s) {
    TBrettmarken m;
    const TTurnier& t = s.Turnier;
    if (t.AmZug != 1 && t.AmZug != 2) return m;
    const std::uint8_t am = t.AmZug;
    const int start = s.Startfeld;
    if (AufBrett(start)) {
        m.Feld[start] = {Marke::Auswahl, am};
        if (t.Gegner == 0 && am == 2) {
            // The computer's move waits for the clock. Richtungen belongs to
            // whatever stone it tested last, so test the chosen one afresh and
            // show only the chosen target, as announced.
            TRichtungen erlaubt;
            ZugMoeglich(t, s.Startfeld, 2, erlaubt);
            for (int r = 1; r <= 8; ++r)
                if (erlaubt[r] == 1 && start + Richtung[r] == s.Zielfeld)
                    MarkiereZiel(m, t, s.Zielfeld, am);
        } else if (t.MitZughilfe == 1) {
            for (int r = 1; r <= 8; ++r) {
                const int ziel = start + Richtung[r];
                if (s.Richtungen[r] == 1 && Nachbarn(start, ziel)) MarkiereZiel(m, t, ziel, am);
            }
        }
    }
    // The hint is for the side to move; the flow drops it with a selection.
    if (Nachbarn(s.TippVon, s.TippNach)) {
        m.Feld[s.TippVon] = {Marke::TippVon, am};
        m.Feld[s.TippNach] = {Marke::TippNach, am};
    }
    if (Tastaturspieler(s) == am && AufBrett(s.Cursorfeld)) m.Rahmen = s.Cursorfeld;
    return m;
}
