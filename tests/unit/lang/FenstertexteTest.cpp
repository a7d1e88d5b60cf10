// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts as the shipped language file gives them, and as an
// older file without them does.
#include "lang/Fenstertexte.h"
#include "TempOrdner.h"
#include "Testdaten.h"
#include "game/Codepage.h"
#include "lang/IniDatei.h"
#include "lang/Sprachen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

namespace {

const std::string Geliefert = Testdaten("../assets/sprache.ini").string();

std::vector<std::string> Platzhalter(const std::string& s) {
    std::vector<std::string> p;
    const std::regex muster("%[1-9]");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), muster); it != std::sregex_iterator();
         ++it)
        p.push_back(it->str());
    std::sort(p.begin(), p.end());
    return p;
}

// German reads back exactly as the program's own text; every other language
// has its text, with the same placeholders, an accelerator where German
// has one and never two, and names that fit the record's ten characters.
TEST(Fenstertexte, GelieferteDateiHatJedenTextInSechsSprachen) {
    const IniDatei datei = IniDatei::Lade(Geliefert);
    const Fenstertexte deutsch = LiesFenstertexte(Geliefert, "Deutsch");
    EXPECT_EQ(deutsch, DeutscheFenstertexte());
    for (const Sprache& s : Sprachen) {
        SCOPED_TRACE(std::string(s.Name));
        const Fenstertexte texte = LiesFenstertexte(Geliefert, std::string(s.Name));
        for (std::size_t i = 0; i < Fensterzeilen.size(); ++i) {
            const Fensterzeile& z = Fensterzeilen[i];
            SCOPED_TRACE(std::string(z.Sektion));
            EXPECT_NE(datei.Wert(z.Sektion, s.Schluessel, "\x01"), "\x01") << "missing";
            EXPECT_FALSE(texte[i].empty());
            EXPECT_EQ(Platzhalter(texte[i]), Platzhalter(deutsch[i])) << texte[i];
            EXPECT_EQ(texte[i].find("\\r"), std::string::npos);
            const auto zeichen = std::count(texte[i].begin(), texte[i].end(), '&');
            EXPECT_LE(zeichen, 1) << texte[i];
            if (deutsch[i].find('&') != std::string::npos) {
                EXPECT_EQ(zeichen, 1) << texte[i];
            }
        }
        for (Ft name : {Ft::NameSpieler, Ft::NameComputer, Ft::NameSpieler1, Ft::NameSpieler2})
            EXPECT_LE(Utf8ZuCp1252(texte[static_cast<std::size_t>(name)]).size(), 10u);
    }
}

// A file from before these texts, or one that lacks a single key, shows
// German for what it does not hold.
TEST(Fenstertexte, AeltereDateiZeigtDeutsch) {
    TempOrdner ordner;
    const std::string pfad = ordner.Schreibe(
        "sprache.ini", "[Sprache]\r\nAktuell=Franzoesisch\r\n[Fehler]\r\nFCaption=Erreur\r\n"
                       "[Speicherfehler]\r\nFCaption=A\\r\\rB\r\n");
    const Fenstertexte texte = LiesFenstertexte(pfad, "Franzoesisch");
    Fenstertexte erwartet = DeutscheFenstertexte();
    erwartet[static_cast<std::size_t>(Ft::Fehler)] = "Erreur";
    erwartet[static_cast<std::size_t>(Ft::SpeicherFehler)] = "A\r\rB";
    EXPECT_EQ(texte, erwartet);
    EXPECT_EQ(LiesFenstertexte(ordner.Datei("fehlt.ini"), "Franzoesisch"), DeutscheFenstertexte());
}

TEST(Fenstertexte, FuelleSetztWerteEinUndLaesstSieUnberuehrt) {
    struct Fall {
        std::string_view muster;
        std::vector<std::string> werte;
        std::string erwartet;
    } faelle[] = {
        {"%1 Sek.", {"855"}, "855 Sek."},
        {"%2 vor %1", {"a", "b"}, "b vor a"},
        {"Datei %1 fehlt", {"/tmp/%2%1"}, "Datei /tmp/%2%1 fehlt"},
        {"100%", {"x"}, "100%"},
        {"%3", {"x"}, "%3"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Fuelle(f.muster, f.werte), f.erwartet) << f.muster;
}

TEST(Fenstertexte, GezeigteTexteFolgenDerWahl) {
    Fenstertexte anders = DeutscheFenstertexte();
    anders[static_cast<std::size_t>(Ft::Ja)] = "&Oui";
    SetzeFenstertexte(anders);
    EXPECT_EQ(Wort(Ft::Ja), "&Oui");
    SetzeFenstertexte(DeutscheFenstertexte());
    EXPECT_EQ(Wort(Ft::Ja), "&Ja");
}

} // namespace
