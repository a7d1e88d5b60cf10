// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures themselves: sizes, transparency, and the corner colours that
// let a marker vanish into the stone under it.
#include "display/Bilder.h"
#include "display/Kunst.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

struct Groesse {
    const char* name;
    QImage Bilder::*bild;
    int breite, hoehe;
    bool transparent;
};

const Groesse Groessen[] = {
    {"Original", &Bilder::Original, 420, 422, false},
    {"RStein", &Bilder::RStein, 56, 56, true},
    {"BStein", &Bilder::BStein, 56, 56, true},
    {"kr1", &Bilder::kr1, 14, 14, false},
    {"kr2", &Bilder::kr2, 16, 16, true},
    {"kr3", &Bilder::kr3, 14, 14, false},
    {"kb1", &Bilder::kb1, 14, 14, false},
    {"kb2", &Bilder::kb2, 16, 16, true},
    {"kb3", &Bilder::kb3, 14, 14, false},
    {"Tastatur", &Bilder::Tastatur, 70, 70, true},
    {"SFarbe1", &Bilder::SFarbe1, 8, 18, false},
    {"SFarbe2", &Bilder::SFarbe2, 8, 18, false},
};

bool GanzDeckend(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) != 255) return false;
    return true;
}

} // namespace

// Each picture at its logical size for both scale factors; the transparent
// ones lose exactly their four corners, the opaque ones keep every pixel.
TEST(Bilder, GroesseUndTransparenzJedesBildes) {
    for (int faktor : {1, 2}) {
        const Bilder b = Bilder::Laden(faktor);
        for (const Groesse& g : Groessen) {
            SCOPED_TRACE(std::string(g.name) + " x" + std::to_string(faktor));
            const QImage& bild = b.*g.bild;
            ASSERT_EQ(bild.size(), QSize(g.breite * faktor, g.hoehe * faktor));
            EXPECT_EQ(bild.devicePixelRatio(), faktor);
            if (!g.transparent) {
                EXPECT_TRUE(GanzDeckend(bild));
                continue;
            }
            const int r = bild.width() - 1, u = bild.height() - 1;
            for (QPoint ecke : {QPoint(0, 0), QPoint(r, 0), QPoint(0, u), QPoint(r, u)})
                EXPECT_EQ(qAlpha(bild.pixel(ecke)), 0) << ecke.x() << "," << ecke.y();
        }
        // The shapes themselves stay solid: stones, hints, and the frame's bars.
        EXPECT_EQ(qAlpha(b.RStein.pixel(28 * faktor, 28 * faktor)), 255);
        EXPECT_EQ(qAlpha(b.BStein.pixel(3 * faktor, 28 * faktor)), 255);
        EXPECT_EQ(qAlpha(b.kr2.pixel(7 * faktor, 7 * faktor)), 255);
        EXPECT_EQ(qAlpha(b.kb2.pixel(7 * faktor, 7 * faktor)), 255);
        EXPECT_EQ(qAlpha(b.Tastatur.pixel(35 * faktor, 1 * faktor)), 255);
        EXPECT_EQ(qAlpha(b.Tastatur.pixel(35 * faktor, 35 * faktor)), 0);
    }
}

// The opaque markers carry the colour of the stone they lie on in their
// corners, and the stone is that colour all over the 14 x 14 area a marker
// covers, so no square shows around the ball.
TEST(Bilder, MarkerVerschwindenImStein) {
    const Bilder b = Bilder::Laden();
    for (const QImage* stein : {&b.RStein, &b.BStein})
        for (int y = 21; y < 35; ++y)
            for (int x = 21; x < 35; ++x) ASSERT_EQ(stein->pixel(x, y), stein->pixel(28, 28));
    const QRgb rot = b.RStein.pixel(28, 28), blau = b.BStein.pixel(28, 28);
    struct {
        const char* name;
        const QImage& bild;
        QRgb stein;
    } faelle[] = {
        {"kr1", b.kr1, rot}, {"kb3", b.kb3, rot}, {"kb1", b.kb1, blau}, {"kr3", b.kr3, blau}};
    for (const auto& f : faelle)
        for (QPoint ecke : {QPoint(0, 0), QPoint(13, 0), QPoint(0, 13), QPoint(13, 13)})
            EXPECT_EQ(f.bild.pixel(ecke), f.stein) << f.name;
}

TEST(Bilder, SchluesselfarbeWirdDurchsichtigSonstNichts) {
    QImage bild(3, 2, QImage::Format_RGB32);
    const QRgb schluessel = qRgb(109, 54, 0), fast = qRgb(109, 54, 1), anders = qRgb(10, 20, 30);
    bild.setPixel(0, 0, schluessel); // the key colour anywhere, not only in the corner
    bild.setPixel(1, 0, fast);
    bild.setPixel(2, 0, anders);
    bild.setPixel(0, 1, schluessel); // bottom-left: names the key
    bild.setPixel(1, 1, anders);
    bild.setPixel(2, 1, schluessel);
    const QImage ergebnis = MitSchluesselfarbe(bild);
    EXPECT_EQ(ergebnis.pixel(0, 0), 0u);
    EXPECT_EQ(ergebnis.pixel(1, 0), fast);
    EXPECT_EQ(ergebnis.pixel(2, 0), anders);
    EXPECT_EQ(ergebnis.pixel(2, 1), 0u);
    EXPECT_TRUE(MitSchluesselfarbe(QImage()).isNull());
}

TEST(Bilder, GlyphenUndIcon) {
    struct {
        const char* name;
        int groesse;
    } glyphen[] = {{"ok", 18}, {"abbruch", 18}, {"ordner", 16}, {"ja", 18}, {"nein", 18}};
    for (const auto& g : glyphen) {
        SCOPED_TRACE(g.name);
        const QPixmap p = Glyphe(g.name);
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.deviceIndependentSize().toSize(), QSize(g.groesse, g.groesse));
        const QImage bild = p.toImage();
        EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0); // transparent background
        int deckend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) deckend += qAlpha(bild.pixel(x, y)) == 255;
        EXPECT_GT(deckend, bild.width() * bild.height() / 10); // something is drawn
    }
    EXPECT_TRUE(Glyphe("hilfe").isNull());

    const QIcon icon = ProgrammIcon();
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        EXPECT_EQ(icon.pixmap(QSize(groesse, groesse), 1.0).size(), QSize(groesse, groesse));
}
