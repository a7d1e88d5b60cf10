// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Statustexte.h"

std::string RegelText(const TTurnier& t, const std::string& bisher) {
    switch (t.Regel) {
    case 0:
        return "Spielregeln : Klassisch";
    case 1:
        return "Spielregeln : Erweitert";
    case 2:
        break;
    default:
        return bisher;
    }
    const bool s = t.ErlaubtSenkrecht == 1, w = t.ErlaubtWaagerecht == 1, x = t.ErlaubtTausch == 1;
    std::string text = "Spielregeln : Auswahl (";
    if (s && !w && !x) text += "Senkrecht)";
    if (s && (w || x)) text += "Senkrecht, ";
    if (w && x) text += "Waagerecht, ";
    if (w && !x) text += "Waagerecht) ";
    if (x) text += "Steintausch)";
    return text;
}

std::string PunkteText(const TTurnier& t) {
    return std::to_string(t.Punkte1) + " : " + std::to_string(t.Punkte2);
}
