// SPDX-License-Identifier: GPL-3.0-or-later
// Composing the board: stones, selection and hint markers, the keyboard frame
// and the computer's announced move, read back from the pixels.
#include "display/Spielfeld.h"
#include "game/Brettbild.h"
#include "game/Tabellen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

class Spielfeld : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { b_ = new Bilder(Bilder::Laden()); }
    static void TearDownTestSuite() { delete b_; }
    static Bilder* b_;

    // A state with the pictured board; the move test for `start`, as the
    // input handlers leave it.
    static Spieldaten Stand(const char* bild, const char* regeln, int amZug, int gegner,
                            int start) {
        Spieldaten d;
        d.Turnier = Brettbild(bild, regeln);
        d.Turnier.AmZug = std::uint8_t(amZug);
        d.Turnier.Gegner = std::uint8_t(gegner);
        d.Turnier.MitZughilfe = 1;
        d.Startfeld = std::uint8_t(start);
        d.Cursorfeld = 1;
        if (start >= 1 && start <= 25)
            ZugMoeglich(d.Turnier, d.Startfeld, d.Turnier.AmZug, d.Richtungen);
        return d;
    }

    static QImage Malen(const Spieldaten& d) { return GemaltesBrett(*b_, d); }
};
Bilder* Spielfeld::b_ = nullptr;

// Whether every opaque pixel of `bild` lies at `ecke` of `ziel`.
bool Liegt(const QImage& ziel, const QImage& bild, QPoint ecke) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            if (qAlpha(p) == 255 && ziel.pixel(ecke + QPoint(x, y)) != p) return false;
        }
    return true;
}

// The marker found on each cell; cells without one are left out.
std::map<int, std::string> Marker(const QImage& kopie, const Bilder& b) {
    const std::pair<const char*, const QImage*> alle[] = {{"kr1", &b.kr1}, {"kr2", &b.kr2},
                                                          {"kr3", &b.kr3}, {"kb1", &b.kb1},
                                                          {"kb2", &b.kb2}, {"kb3", &b.kb3}};
    std::map<int, std::string> gefunden;
    for (int feld = 1; feld <= 25; ++feld)
        for (const auto& [name, bild] : alle)
            if (Liegt(kopie, *bild, QPoint(FeldPos[feld].X + 21, FeldPos[feld].Y + 21)))
                gefunden[feld] = name;
    return gefunden;
}

bool Rahmen(const QImage& kopie, const Bilder& b, int feld) {
    return Liegt(kopie, b.Tastatur, QPoint(FeldPos[feld].X - 7, FeldPos[feld].Y - 7));
}

const char* const Start = "22222/2...2/...../1...1/11111";

} // namespace

// Every stone of the start position at its point, centred in the outline of
// its home colour, the board showing through the stone's corners.
TEST_F(Spielfeld, StartstellungSteineMittigInIhrenUmrandungen) {
    const QImage kopie = Malen(Stand(Start, "", 1, 0, 0));
    const QImage& brett = b_->Original;
    const auto farbe = [](QRgb p) {
        if (qBlue(p) > qRed(p) + 30) return 'b';
        if (qRed(p) > 150 && qGreen(p) < 60) return 'r';
        if (qRed(p) > qGreen(p) && qGreen(p) > qBlue(p) && qRed(p) > 130) return 'o';
        return '?';
    };
    for (int feld = 1; feld <= 25; ++feld) {
        SCOPED_TRACE(feld);
        const int x = FeldPos[feld].X, y = FeldPos[feld].Y, mx = x + 28, my = y + 28;
        const QRgb mitte = kopie.pixel(mx, my);
        const int stein = Startbrett[feld];
        EXPECT_EQ(mitte, stein == 1   ? b_->RStein.pixel(28, 28)
                         : stein == 2 ? b_->BStein.pixel(28, 28)
                                      : brett.pixel(mx, my));
        EXPECT_EQ(kopie.pixel(x, y), brett.pixel(x, y)); // corners are see-through
        EXPECT_EQ(kopie.pixel(x + 55, y + 55), brett.pixel(x + 55, y + 55));
        // The outline runs 33 pixels from the stone's centre on all four
        // sides, in the colour of the home cell it borders, if any.
        const auto heim = [](int n) {
            return Startbrett[n] == 2 ? 'b' : Startbrett[n] == 1 ? 'r' : 'o';
        };
        const int zeile = (feld - 1) / 5, spalte = (feld - 1) % 5;
        const struct {
            QPoint linie;
            int nachbar;
        } seiten[] = {{{mx - 33, my}, spalte > 0 ? feld - 1 : 0},
                      {{mx + 33, my}, spalte < 4 ? feld + 1 : 0},
                      {{mx, my - 33}, zeile > 0 ? feld - 5 : 0},
                      {{mx, my + 33}, zeile < 4 ? feld + 5 : 0}};
        for (const auto& s : seiten) {
            const char erwartet =
                heim(feld) != 'o' || s.nachbar == 0 ? heim(feld) : heim(s.nachbar);
            EXPECT_EQ(farbe(brett.pixel(s.linie)), erwartet) << s.linie.x() << "," << s.linie.y();
        }
        // ...and just inside it lies wood on both sides alike.
        EXPECT_EQ(farbe(brett.pixel(mx - 30, my)), '?');
        EXPECT_EQ(farbe(brett.pixel(mx + 30, my)), '?');
    }
}

TEST_F(Spielfeld, AuswahlUndZughilfe) {
    // Player 1's stone on 12 next to a blue stone on the neutral 13.
    const char* tausch = "2.222/2...2/.12../1...1/1.111";
    using M = std::map<int, std::string>;
    struct Fall {
        const char* name;
        Spieldaten d;
        M erwartet;
    } faelle[] = {
        {"Klassisch, Stein 16", Stand(Start, "", 1, 0, 16), M{{16, "kr1"}, {12, "kr2"}}},
        {"Tausch fuer Spieler 1", Stand(tausch, "SWT", 1, 1, 12),
         M{{12, "kr1"},
           {7, "kr2"},
           {8, "kr2"},
           {11, "kr2"},
           {13, "kr3"},
           {17, "kr2"},
           {18, "kr2"}}},
        {"Tausch fuer Spieler 2", Stand(tausch, "SWT", 2, 1, 13),
         M{{13, "kb1"},
           {7, "kb2"},
           {8, "kb2"},
           {9, "kb2"},
           {12, "kb3"},
           {14, "kb2"},
           {17, "kb2"},
           {18, "kb2"},
           {19, "kb2"}}},
        {"Ohne Zughilfe nur die Auswahl",
         [&] {
             Spieldaten d = Stand(tausch, "SWT", 1, 1, 12);
             d.Turnier.MitZughilfe = 0;
             return d;
         }(),
         M{{12, "kr1"}}},
        {"Zughilfe nur bei genau 1",
         [&] {
             Spieldaten d = Stand(tausch, "SWT", 1, 1, 12);
             d.Turnier.MitZughilfe = 2;
             return d;
         }(),
         M{{12, "kr1"}}},
        {"Keine Richtung frei",
         [&] {
             Spieldaten d = Stand(Start, "", 1, 0, 22);
             d.Richtungen.fill(0);
             return d;
         }(),
         M{{22, "kr1"}}},
        {"Nichts gewaehlt",
         [&] {
             Spieldaten d = Stand(tausch, "SWT", 1, 1, 12);
             d.Startfeld = 0;
             return d;
         }(),
         M{}},
        // Stale or broken values draw only what lies on the board next to the
        // stone: from 5, directions 3, 5 and 8 would wrap into the next row.
        {"Richtungen ueber den Rand",
         [&] {
             Spieldaten d = Stand(Start, "", 1, 0, 5);
             d.Richtungen.fill(1);
             return d;
         }(),
         M{{5, "kr1"}, {4, "kr3"}, {9, "kr2"}, {10, "kr3"}}},
        {"Startfeld ausserhalb",
         [&] {
             Spieldaten d = Stand(Start, "", 1, 0, 0);
             d.Startfeld = 26;
             d.Richtungen.fill(1);
             return d;
         }(),
         M{}},
        {"Unbekannter Spieler am Zug",
         [&] {
             Spieldaten d = Stand(tausch, "SWT", 1, 1, 12);
             d.Turnier.AmZug = 3;
             return d;
         }(),
         M{}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Marker(Malen(f.d), *b_), f.erwartet);
    }
}

// A hint is a ring outside the stone in the colours of the side to move:
// solid around the stone, broken around the target, and never one of the
// selection or move-help markers.
TEST_F(Spielfeld, TippAlsRingInDerFarbeDesSpielers) {
    const auto rot = [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80; };
    const auto blau = [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 140 && qGreen(p) < 140; };
    for (int am : {1, 2}) {
        SCOPED_TRACE(am);
        Spieldaten d = Stand(Start, "", am, 1, 0);
        d.Cursorfeld = 0;
        const QImage ohne = Malen(d);
        d.TippVon = am == 1 ? 20 : 10;
        d.TippNach = 14;
        const QImage mit = Malen(d);
        EXPECT_TRUE(Marker(mit, *b_).empty());
        const auto farbe = am == 1 ? rot : blau;
        for (int feld : {int(d.TippVon), 14}) {
            const int mx = FeldPos[feld].X + 28, my = FeldPos[feld].Y + 28;
            EXPECT_EQ(mit.pixel(mx, my), ohne.pixel(mx, my)) << "the stone stays as it is";
            int getroffen = 0;
            for (QPoint p : {QPoint(mx, my - 32), QPoint(mx, my + 31), QPoint(mx - 32, my),
                             QPoint(mx + 31, my)})
                getroffen += farbe(mit.pixel(p));
            if (feld == d.TippVon) {
                EXPECT_EQ(getroffen, 4) << "solid ring around the stone";
            }
            int strich = 0;
            for (int grad = 0; grad < 360; grad += 3) {
                const double w = grad * 3.14159265 / 180;
                strich += farbe(mit.pixel(mx + int(std::lround(31.5 * std::cos(w))),
                                          my + int(std::lround(31.5 * std::sin(w)))));
            }
            if (feld == 14)
                EXPECT_TRUE(strich > 30 && strich < 100) << strich << " of 120";
            else
                EXPECT_GT(strich, 110);
        }
    }
}

// Player 1 or a stone chosen: the frame is player 2's, shown only while a
// human player 2 is to move, wherever the cursor stands.
TEST_F(Spielfeld, TastaturrahmenNurFuerMenschlichenSpieler2) {
    struct {
        int gegner, amZug, cursor, start;
        bool erwartet;
    } faelle[] = {
        {1, 2, 13, 0, true},  // on an empty point, nothing selected
        {1, 2, 1, 1, true},   // on the selected stone
        {1, 2, 25, 0, true},  // on an enemy stone in the corner
        {1, 1, 13, 0, false}, // player 1 to move
        {0, 2, 13, 0, false}, // the computer plays
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gegner << f.amZug << " " << f.cursor);
        Spieldaten d = Stand(Start, "", f.amZug, f.gegner, f.start);
        d.Cursorfeld = std::uint8_t(f.cursor);
        const QImage kopie = Malen(d);
        int rahmen = 0;
        for (int feld = 1; feld <= 25; ++feld) rahmen += Rahmen(kopie, *b_, feld);
        EXPECT_EQ(rahmen, f.erwartet ? 1 : 0);
        EXPECT_EQ(Rahmen(kopie, *b_, f.cursor), f.erwartet);
        // Between the frame and the stone the point shows through.
        const int x = FeldPos[f.cursor].X - 2, y = FeldPos[f.cursor].Y + 28;
        EXPECT_EQ(kopie.pixel(x, y), Malen(Stand(Start, "", 1, 0, 0)).pixel(x, y));
    }
    for (int cursor : {0, 26, 255}) {
        Spieldaten d = Stand(Start, "", 2, 1, 0);
        d.Cursorfeld = std::uint8_t(cursor);
        EXPECT_EQ(Malen(d), Malen(Stand(Start, "", 1, 0, 0))) << cursor;
    }
}

// Each paint starts from the empty board: painting twice gives the same
// picture, and a selection leaves nothing behind once it is painted over.
TEST_F(Spielfeld, NeuMalenLaesstNichtsZurueck) {
    const Spieldaten gewaehlt = Stand("2.222/2...2/.12../1...1/1.111", "SWT", 2, 1, 13);
    QImage bild = Malen(gewaehlt);
    EXPECT_EQ(Malen(gewaehlt), bild);
    Spieldaten leer = gewaehlt;
    leer.Startfeld = 0;
    leer.Turnier.AmZug = 1;
    {
        QPainter p(&bild);
        SpielfeldPaint(p, *b_, leer);
    }
    const Bilder frisch = Bilder::Laden();
    EXPECT_EQ(bild, GemaltesBrett(frisch, leer));
    EXPECT_NE(bild, Malen(gewaehlt));
}

// While the computer's move waits, a repaint shows the announced move again:
// Richtungen may belong to another stone, so the chosen one is tested anew.
TEST_F(Spielfeld, WartenderComputerzug) {
    using M = std::map<int, std::string>;
    const char* tausch = "2.222/2...2/.12../1...1/1.111";
    struct {
        const char* name;
        const char* bild;
        const char* regeln;
        int start, ziel, zughilfe;
        M erwartet;
    } faelle[] = {
        {"leeres Ziel", Start, "", 6, 12, 1, M{{6, "kb1"}, {12, "kb2"}}},
        {"Tauschziel", tausch, "SWT", 13, 12, 1, M{{13, "kb1"}, {12, "kb3"}}},
        {"ohne Zughilfe", Start, "", 6, 12, 0, M{{6, "kb1"}, {12, "kb2"}}},
        {"Ziel nicht erlaubt", Start, "", 6, 11, 1, M{{6, "kb1"}}}, // straight step, classic
        {"Ziel ausserhalb", Start, "", 6, 200, 1, M{{6, "kb1"}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Spieldaten d = Stand(f.bild, f.regeln, 2, 0, 0);
        d.Startfeld = std::uint8_t(f.start);
        d.Zielfeld = std::uint8_t(f.ziel);
        d.Turnier.MitZughilfe = std::uint8_t(f.zughilfe);
        d.Richtungen.fill(1); // left over from another stone
        EXPECT_EQ(Marker(Malen(d), *b_), f.erwartet);
    }
}

// At twice the pixels everything keeps its logical place.
TEST_F(Spielfeld, DoppelteAufloesung) {
    Bilder b = Bilder::Laden(2);
    const QImage kopie = GemaltesBrett(b, Stand(Start, "", 1, 0, 16));
    ASSERT_EQ(kopie.size(), QSize(840, 844));
    EXPECT_EQ(kopie.devicePixelRatio(), 2);
    const auto p = [&](int feld) {
        return QPoint(2 * (FeldPos[feld].X + 28), 2 * (FeldPos[feld].Y + 28));
    };
    EXPECT_EQ(kopie.pixel(p(1)), b.BStein.pixel(56, 56));
    EXPECT_EQ(kopie.pixel(p(16)), b.kr1.pixel(14, 14));
    EXPECT_EQ(kopie.pixel(p(13)), b.Original.pixel(p(13)));
    EXPECT_TRUE(Liegt(kopie, b.kr1, 2 * QPoint(FeldPos[16].X + 21, FeldPos[16].Y + 21)));
}
