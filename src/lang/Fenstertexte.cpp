// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Fenstertexte.h"

#include "lang/IniDatei.h"
#include "lang/Sprachen.h"

namespace {

// Built with the German texts on first use, so Wort has something to return before
// SetzeFenstertexte is ever called.
Fenstertexte& Aktuell() {
    static Fenstertexte texte = DeutscheFenstertexte();
    return texte;
}

// The file's "\r" (backslash, r) is a line break of a message box.
std::string Zeilenumbrueche(std::string s) {
    // Searching on from i + 1 steps past the single character just put in place of two.
    for (std::size_t i = s.find("\\r"); i != std::string::npos; i = s.find("\\r", i + 1))
        s.replace(i, 2, "\r");
    return s;
}

} // namespace

Fenstertexte DeutscheFenstertexte() {
    Fenstertexte texte;
    // Position i is also the value of the Ft name, which the static_assert in the header
    // guarantees; Wort relies on it.
    for (std::size_t i = 0; i < Fensterzeilen.size(); ++i)
        texte[i] = std::string(Fensterzeilen[i].Vorgabe);
    return texte;
}

Fenstertexte LiesFenstertexte(const std::string& pfad, const std::string& aktSprache) {
    return LiesFenstertexte(IniDatei::Lade(pfad), aktSprache);
}

Fenstertexte LiesFenstertexte(const IniDatei& datei, const std::string& aktSprache) {
    const std::string_view schluessel = SchluesselFuer(aktSprache);
    Fenstertexte texte;
    for (std::size_t i = 0; i < Fensterzeilen.size(); ++i) {
        const Fensterzeile& z = Fensterzeilen[i];
        texte[i] = Zeilenumbrueche(datei.Wert(z.Sektion, schluessel, z.Vorgabe));
    }
    return texte;
}

Fenstertexte StartFenstertexte(const std::string& pfad) {
    return StartFenstertexte(IniDatei::Lade(pfad));
}

Fenstertexte StartFenstertexte(const IniDatei& datei) {
    const SprachEinstellung e = LiesSprachEinstellung(datei);
    // Either condition overrides the current language named in the file.
    if (e.ZuGross || !SichtbareSprachen(e.Vorhanden).Sichtbar) return DeutscheFenstertexte();
    return LiesFenstertexte(datei, e.Aktuell);
}

// The reference points into the shared array, so the next SetzeFenstertexte changes the text
// behind it; copy it to keep it.
const std::string& Wort(Ft t) {
    return Aktuell()[static_cast<std::size_t>(t)];
}

void SetzeFenstertexte(Fenstertexte texte) {
    Aktuell() = std::move(texte);
}

std::string Fuelle(std::string_view muster, const std::vector<std::string>& werte) {
    std::string s;
    for (std::size_t i = 0; i < muster.size(); ++i) {
        const char c = i + 1 < muster.size() ? muster[i + 1] : '\0';
        // werte.size() serves as "no placeholder here": it fails the n < werte.size() test below.
        // '1' gives index 0.
        const std::size_t n =
            c >= '1' && c <= '9' ? static_cast<std::size_t>(c - '1') : werte.size();
        // "%1 Sek." with the value "30" becomes "30 Sek."; with two values "%3" stays as written.
        // Inserted values are not searched again, so a "%1" inside a name survives.
        if (muster[i] == '%' && n < werte.size()) {
            s += werte[n];
            ++i;
        } else {
            s += muster[i];
        }
    }
    return s;
}
