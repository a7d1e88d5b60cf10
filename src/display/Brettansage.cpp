// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettansage.h"

#include "game/Brettmarken.h"
#include "game/Codepage.h"

std::string FeldName(int feld) {
    if (feld < 1 || feld > 25) return "";
    return {char('A' + (feld - 1) % 5), char('1' + (feld - 1) / 5)};
}

std::string FeldAnsage(const Spieldaten& d, int feld) {
    if (feld < 1 || feld > 25) return "";
    const int stein = d.Turnier.Brett[feld];
    std::string s = FeldName(feld) + (stein == 1   ? ", roter Stein"
                                      : stein == 2 ? ", blauer Stein"
                                                   : ", leer");
    const Marke m = Brettmarken(d).Feld[feld].Art;
    if (m == Marke::Ziel || m == Marke::Tauschziel) s += ", Zugziel";
    return s;
}

std::string AmZugAnsage(const Spieldaten& d) {
    const TTurnier& t = d.Turnier;
    if (t.AmZug == 1) return "Am Zug: " + Cp1252ZuUtf8(Text(t.Name1)) + " (rot)";
    if (t.AmZug == 2) return "Am Zug: " + Cp1252ZuUtf8(Text(t.Name2)) + " (blau)";
    return "";
}
