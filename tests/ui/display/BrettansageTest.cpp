// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the board, point by point.
#include "display/Brettansage.h"
#include "game/Brettbild.h"
#include "game/Turnierablauf.h"
#include "game/Zugregeln.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The announcements of all 25 points in the picture's shape: one letter per
// point, r red stone, b blue stone, . empty; with a target marker R, B
// and +.
std::string Bild(const Spieldaten& d) {
    std::string s;
    for (int feld = 1; feld <= 25; ++feld) {
        const std::string a = FeldAnsage(d, feld);
        EXPECT_EQ(a.rfind(FeldName(feld) + ", ", 0), 0u) << a;
        char c = a.find("roter") != std::string::npos    ? 'r'
                 : a.find("blauer") != std::string::npos ? 'b'
                                                         : '.';
        if (a.ends_with(", Zugziel")) c = c == '.' ? '+' : char(std::toupper(c));
        s += c;
        if (feld % 5 == 0 && feld < 25) s += '/';
    }
    return s;
}

TEST(Brettansage, FeldnamenWieAufDenLeisten) {
    EXPECT_EQ(FeldName(1), "A1");
    EXPECT_EQ(FeldName(5), "E1");
    EXPECT_EQ(FeldName(8), "C2");
    EXPECT_EQ(FeldName(21), "A5");
    EXPECT_EQ(FeldName(25), "E5");
    EXPECT_EQ(FeldName(0), "");
    EXPECT_EQ(FeldName(26), "");
}

TEST(Brettansage, SteineLeereFelderUndZugziele) {
    struct Fall {
        const char* was;
        const char* brett;
        const char* regeln;
        int amZug, gegner, start, ziel, hilfe;
        const char* gehoert;
    } faelle[] = {
        {"start position", "22222/2...2/...../1...1/11111", "", 1, 0, 0, 0, 1,
         "bbbbb/b...b/...../r...r/rrrrr"},
        {"red 16 selected, hints on", "22222/2...2/...../1...1/11111", "", 1, 0, 16, 0, 1,
         "bbbbb/b...b/.+.../r...r/rrrrr"},
        {"hints off: no targets", "22222/2...2/...../1...1/11111", "", 1, 0, 16, 0, 0,
         "bbbbb/b...b/...../r...r/rrrrr"},
        {"exchange target is a stone", "...../...../..2../.1.../.....", "T", 1, 1, 17, 0, 1,
         "...../...../+.B../.r.../+.+.."},
        {"computer's announced move: only its target", "22222/2...2/...../1...1/11111", "", 2, 0,
         10, 14, 0, "bbbbb/b...b/...+./r...r/rrrrr"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Spieldaten d;
        d.Turnier = Brettbild(f.brett, f.regeln);
        d.Turnier.AmZug = std::uint8_t(f.amZug);
        d.Turnier.Gegner = std::uint8_t(f.gegner);
        d.Turnier.MitZughilfe = std::uint8_t(f.hilfe);
        d.Startfeld = std::uint8_t(f.start);
        d.Zielfeld = std::uint8_t(f.ziel);
        if (f.start) ZugMoeglich(d.Turnier, d.Startfeld, d.Turnier.AmZug, d.Richtungen);
        EXPECT_EQ(Bild(d), f.gehoert);
    }
}

TEST(Brettansage, WerAmZugIst) {
    Spieldaten d;
    Setze(d.Turnier.Name1, "J\xFCrgen"); // Windows-1252 in the record
    Setze(d.Turnier.Name2, "Computer");
    d.Turnier.AmZug = 1;
    EXPECT_EQ(AmZugAnsage(d), "Am Zug: Jürgen (rot)");
    d.Turnier.AmZug = 2;
    EXPECT_EQ(AmZugAnsage(d), "Am Zug: Computer (blau)");
}

} // namespace

namespace {

// A tournament played through the real flow; the computer and the hint give
// fixed moves of the start position.
struct Partie {
    Spieldaten d;
    Turnierablauf a{d,
                    [](const TTurnier& t, std::span<const TTurnier>, TRichtungen&,
                       std::uint8_t& von, std::uint8_t& nach) {
                        von = 10;
                        nach = 14;
                        return t.Brett[10] == 2 && t.Brett[14] == 0;
                    },
                    [](const TTurnier&, std::uint8_t, std::span<const TTurnier>, std::uint8_t& von,
                       std::uint8_t& nach) {
                        von = 20;
                        nach = 14;
                        return true;
                    }};
    explicit Partie(int gegner) {
        d.Turnier.Gegner = std::uint8_t(gegner);
        Setze(d.Turnier.Name1, "Anna");
        Setze(d.Turnier.Name2, "Bea");
        a.NeuesTurnier(true, false, true);
    }
};

} // namespace

// The hint's two points say so, in the interface language's words.
TEST(Brettansage, TippAufZweiPunkten) {
    Partie p(0);
    p.d.TextTippVon = "Hint: from";
    p.a.Tipp();
    EXPECT_EQ(FeldAnsage(p.d, 20), "E4, roter Stein, Hint: from");
    EXPECT_EQ(FeldAnsage(p.d, 14), "D3, leer, Tipp: nach");
    p.a.Mausklick(true, 16);
    EXPECT_EQ(FeldAnsage(p.d, 20), "E4, roter Stein");
}

// What is announced after each step: the move made, the computer's
// announced move, whose turn it is; nothing for a selection or a hint.
TEST(Brettansage, Zugansagen) {
    struct Schritt {
        const char* eingabe; // M<n> click, T tick, Z take back, H hint
        const char* ansage;
    };
    struct Fall {
        int gegner;
        std::vector<Schritt> schritte;
    } faelle[] = {
        {1,
         {{"M16", ""},
          {"M12", "Rot zieht von A4 nach B3. Am Zug: Bea (blau)."},
          {"H", ""},
          {"Z", "Am Zug: Anna (rot)."}}},
        {0,
         {{"M16", ""},
          {"M12", "Rot zieht von A4 nach B3. Der Computer zieht von E2 nach D3."},
          {"T", "Blau zieht von E2 nach D3. Am Zug: Anna (rot)."}}},
    };
    for (const Fall& f : faelle) {
        Partie p(f.gegner);
        TZugstand vorher = ZugstandVon(p.d);
        for (const Schritt& s : f.schritte) {
            const std::string e = s.eingabe;
            if (e == "T")
                p.a.UhrTimer();
            else if (e == "Z")
                p.a.Zuruecknehmen();
            else if (e == "H")
                p.a.Tipp();
            else
                p.a.Mausklick(true, std::uint8_t(std::stoi(e.substr(1))));
            EXPECT_EQ(Zugansage(vorher, p.d), s.ansage) << f.gegner << " " << e;
            vorher = ZugstandVon(p.d);
        }
    }
}
