// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettansage.h"

#include "game/Brettmarken.h"
#include "game/Codepage.h"
#include "lang/Fenstertexte.h"

std::string FeldName(int feld) {
    if (feld < 1 || feld > 25) return "";
    // Points count row by row, five to a row: for 8, 7 % 5 = 2 gives C and 7 / 5 = 1 gives 2, so
    // "C2".
    return {char('A' + (feld - 1) % 5), char('1' + (feld - 1) / 5)};
}

std::string FeldAnsage(const Spieldaten& d, int feld) {
    if (feld < 1 || feld > 25) return "";
    const int stein = d.Turnier.Brett[feld];
    std::string s = FeldName(feld) + Wort(stein == 1   ? Ft::FeldRot
                                          : stein == 2 ? Ft::FeldBlau
                                                       : Ft::FeldLeer);
    // A point has one kind of marker, so at most one of the additions below applies.
    const Marke m = Brettmarken(d).Feld[feld].Art;
    if (m == Marke::Ziel || m == Marke::Tauschziel) s += Wort(Ft::FeldZiel);
    if (m == Marke::TippVon) s += ", " + d.TextTippVon;
    if (m == Marke::TippNach) s += ", " + d.TextTippNach;
    return s;
}

std::string AmZugAnsage(const Spieldaten& d) {
    const TTurnier& t = d.Turnier;
    // Names are held in code page 1252 and must become UTF-8 before they join the rest of the
    // sentence.
    if (t.AmZug == 1) return Fuelle(Wort(Ft::AmZugRot), {Cp1252ZuUtf8(Text(t.Name1))});
    if (t.AmZug == 2) return Fuelle(Wort(Ft::AmZugBlau), {Cp1252ZuUtf8(Text(t.Name2))});
    return "";
}

TZugstand ZugstandVon(const Spieldaten& d) {
    TZugstand z;
    const TTurnier& t = d.Turnier;
    for (int i = 0; i < 26; ++i) z.Brett[i] = t.Brett[i];
    z.AmZug = t.AmZug;
    // Wahl and Ziel stay 0 unless player 2 is to move, Gegner is 0 and Startfeld is a real point;
    // Zugansage takes a Wahl of 0 as no announced move.
    if (t.Gegner == 0 && t.AmZug == 2 && d.Startfeld >= 1 && d.Startfeld <= 25) {
        z.Wahl = d.Startfeld;
        z.Ziel = d.Zielfeld;
    }
    // Tells a state that was read from a default-made one, whose empty board must not be compared.
    z.Bekannt = true;
    return z;
}

namespace {

// The one move of `spieler` that leads from `a` to `b`, or {0, 0}.
std::pair<int, int> Zug(const TZugstand& a, const TZugstand& b, int spieler) {
    int von = 0, nach = 0, anders = 0;
    for (int feld = 1; feld <= 25; ++feld) {
        if (a.Brett[feld] == b.Brett[feld]) continue;
        ++anders;
        if (a.Brett[feld] == spieler) von = feld;
        if (b.Brett[feld] == spieler) nach = feld;
    }
    // Exactly two points may differ, and what lay on the target must now lie on the start. Red
    // from A4 to B3 changes 16 from 1 to 0 and 12 from 0 to 1; an exchange with a blue stone
    // leaves 2 on 16 and passes too.
    if (anders != 2 || !von || !nach || b.Brett[von] != a.Brett[nach]) return {0, 0};
    return {von, nach};
}

} // namespace

std::string Zugansage(const TZugstand& vorher, const Spieldaten& d) {
    const TZugstand jetzt = ZugstandVon(d);
    std::string s;
    const auto satz = [&s](const std::string& teil) { s += (s.empty() ? "" : " ") + teil; };
    if (vorher.Bekannt) {
        // The mover is whoever had the turn before, as the turn may have passed on since.
        const auto [von, nach] = Zug(vorher, jetzt, vorher.AmZug);
        if (von)
            satz(Fuelle(Wort(vorher.AmZug == 1 ? Ft::RotZieht : Ft::BlauZieht),
                        {FeldName(von), FeldName(nach)}));
    }
    // A new announced move replaces the turn sentence, and an unchanged one adds nothing.
    // Otherwise the turn is named when it changed or when a move was just reported.
    if (jetzt.Wahl && (jetzt.Wahl != vorher.Wahl || jetzt.Ziel != vorher.Ziel))
        satz(Fuelle(Wort(Ft::ComputerZieht), {FeldName(jetzt.Wahl), FeldName(jetzt.Ziel)}));
    else if (!jetzt.Wahl && (jetzt.AmZug != vorher.AmZug || !s.empty()))
        satz(AmZugAnsage(d) + ".");
    return s;
}
