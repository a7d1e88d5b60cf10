// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Statustexte.h"

#include "lang/Fenstertexte.h"

// Builds the rules and score captions from the tournament record without touching a widget. Rule
// set 2 leaves the switch and has its caption joined from fragments.
std::string RegelText(const TTurnier& t, const std::string& bisher) {
    switch (t.Regel) {
    case 0:
        return Wort(Ft::RegelnKlassisch);
    case 1:
        return Wort(Ft::RegelnErweitert);
    case 2:
        break;
    default:
        return bisher;
    }
    const bool s = t.ErlaubtSenkrecht == 1, w = t.ErlaubtWaagerecht == 1, x = t.ErlaubtTausch == 1;
    std::string text = Wort(Ft::RegelnAuswahl);
    if (s && !w && !x) text += Wort(Ft::RegelSenkrechtAllein);
    // Senkrecht with Steintausch but no Waagerecht takes this joining fragment, passes both
    // Waagerecht lines and ends with RegelSteintausch.
    if (s && (w || x)) text += Wort(Ft::RegelSenkrechtUnd);
    if (w && x) text += Wort(Ft::RegelWaagerechtUnd);
    if (w && !x) text += Wort(Ft::RegelWaagerechtEnde);
    if (x) text += Wort(Ft::RegelSteintausch);
    return text;
}

std::string PunkteText(const TTurnier& t) {
    return std::to_string(t.Punkte1) + " : " + std::to_string(t.Punkte2);
}
