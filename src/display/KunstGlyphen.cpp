// SPDX-License-Identifier: GPL-3.0-or-later
// Button glyphs and the program icon, drawn as vector shapes on a
// transparent background.
#include "display/Kunst.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstring>

namespace {

QImage Leer(int breite, int hoehe, int faktor) {
    QImage bild(breite * faktor, hoehe * faktor, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::transparent);
    return bild;
}

// A stroke with a darker outline, so the glyph reads on any button colour.
void Strich(QPainter& p, const QPainterPath& pfad, QColor aussen, QColor innen, QColor licht,
            float breite) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(aussen, breite + 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pfad);
    QLinearGradient verlauf(0, 2, 0, 16);
    verlauf.setColorAt(0, licht);
    verlauf.setColorAt(1, innen);
    p.setPen(QPen(QBrush(verlauf), breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(pfad);
}

void Haken(QPainter& p) {
    QPainterPath pfad({3.5, 9.5});
    pfad.lineTo(7.2, 13.3);
    pfad.lineTo(14.6, 4.6);
    Strich(p, pfad, QColor(0, 80, 0), QColor(20, 140, 20), QColor(110, 220, 90), 2.8);
}

void Kreuz(QPainter& p) {
    QPainterPath pfad({4.5, 4.5});
    pfad.lineTo(13.5, 13.5);
    pfad.moveTo(13.5, 4.5);
    pfad.lineTo(4.5, 13.5);
    Strich(p, pfad, QColor(110, 0, 0), QColor(190, 20, 20), QColor(250, 110, 90), 2.8);
}

void Verbot(QPainter& p) {
    QPainterPath pfad;
    pfad.addEllipse(QPointF(9, 9), 5.6, 5.6);
    pfad.moveTo(5.1, 12.9);
    pfad.lineTo(12.9, 5.1);
    Strich(p, pfad, QColor(110, 0, 0), QColor(190, 20, 20), QColor(250, 110, 90), 2.2);
}

void Ordner(QPainter& p) {
    const QColor linie(120, 84, 10);
    p.setPen(QPen(linie, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Back of the folder with its tab.
    QPainterPath hinten({1.5, 13.5});
    hinten.lineTo(1.5, 3.5);
    hinten.lineTo(5.5, 3.5);
    hinten.lineTo(6.8, 5);
    hinten.lineTo(12.5, 5);
    hinten.lineTo(12.5, 7.5);
    p.setBrush(QColor(214, 168, 40));
    p.drawPath(hinten);
    // The open front flap, leaning out to the right.
    QPainterPath vorne({1.5, 13.5});
    vorne.lineTo(4, 7.5);
    vorne.lineTo(15, 7.5);
    vorne.lineTo(12.5, 13.5);
    vorne.closeSubpath();
    QLinearGradient verlauf(0, 7.5, 0, 13.5);
    verlauf.setColorAt(0, QColor(255, 236, 120));
    verlauf.setColorAt(1, QColor(240, 196, 50));
    p.setBrush(verlauf);
    p.drawPath(vorne);
}

void Stein(QPainter& p, QPointF mitte, qreal r, QColor hell, QColor dunkel) {
    QRadialGradient verlauf(mitte - QPointF(r * 0.35, r * 0.4), r * 1.3);
    verlauf.setColorAt(0, hell);
    verlauf.setColorAt(1, dunkel);
    p.setPen(QPen(dunkel.darker(150), r * 0.12));
    p.setBrush(verlauf);
    p.drawEllipse(mitte, r, r);
}

} // namespace

QImage KunstGlyphe(const char* name, int faktor) {
    const bool ordner = std::strcmp(name, "ordner") == 0;
    const int groesse = ordner ? 16 : 18;
    QImage bild = Leer(groesse, groesse, faktor);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (ordner)
        Ordner(p);
    else if (std::strcmp(name, "ok") == 0 || std::strcmp(name, "ja") == 0)
        Haken(p);
    else if (std::strcmp(name, "abbruch") == 0)
        Kreuz(p);
    else if (std::strcmp(name, "nein") == 0)
        Verbot(p);
    else
        return {};
    return bild;
}

namespace {

// Small sizes: a board of two by two cells on the pixel grid, a bright cross
// and two flat stones as large as a cell, so that 16 and 24 pixels show
// shapes and no blur. Frame and cross are whole pixels wide.
QImage KleinesIcon(int pixel) {
    QImage bild = Leer(pixel, pixel, 1);
    QPainter p(&bild);
    const int rand = pixel >= 24 ? 2 : 1, kreuz = 2;
    const int zelle = (pixel - 2 * rand - kreuz) / 2;
    p.fillRect(0, 0, pixel, pixel, QColor(34, 16, 6));
    p.fillRect(rand, rand, pixel - 2 * rand, pixel - 2 * rand, QColor(150, 66, 26));
    p.fillRect(rand + zelle, rand, kreuz, pixel - 2 * rand, QColor(245, 170, 90));
    p.fillRect(rand, rand + zelle, pixel - 2 * rand, kreuz, QColor(245, 170, 90));
    p.setRenderHint(QPainter::Antialiasing);
    const qreal nah = rand + zelle / 2.0, fern = pixel - rand - zelle / 2.0;
    const qreal r = zelle / 2.0 + 0.3; // a cell wide, touching the cross
    auto stein = [&](QPointF mitte, QColor farbe, QColor rand) {
        p.setPen(QPen(rand, 1));
        p.setBrush(farbe);
        p.drawEllipse(mitte, r - 0.5, r - 0.5);
    };
    stein({nah, fern}, QColor(235, 40, 32), QColor(110, 8, 8));
    stein({fern, nah}, QColor(140, 140, 245), QColor(40, 40, 130));
    // The corners of a rounded frame.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (QPoint ecke :
         {QPoint(0, 0), QPoint(pixel - 1, 0), QPoint(0, pixel - 1), QPoint(pixel - 1, pixel - 1)})
        bild.setPixel(ecke, qRgba(0, 0, 0, 0));
    return bild;
}

} // namespace

// A little board of wood with its grid, a red stone at the lower left and a
// blue one at the upper right; below 32 pixels the plainer small picture.
QImage KunstIcon(int pixel) {
    if (pixel < 32) return KleinesIcon(pixel);
    QImage bild = Leer(pixel, pixel, 1);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixel / 64.0, pixel / 64.0);
    p.setPen(QPen(QColor(20, 10, 4), 2));
    p.setBrush(QColor(70, 36, 16));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 7, 7);
    QLinearGradient holz(0, 0, 64, 64);
    holz.setColorAt(0, QColor(128, 54, 22));
    holz.setColorAt(1, QColor(92, 36, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(holz);
    p.drawRect(QRectF(7, 7, 50, 50));
    const int zellen = 3;
    const qreal schritt = 40.0 / zellen;
    p.setPen(QPen(QColor(206, 130, 60), 1.6));
    for (int i = 0; i <= zellen; ++i) {
        p.drawLine(QPointF(12 + i * schritt, 12), QPointF(12 + i * schritt, 52));
        p.drawLine(QPointF(12, 12 + i * schritt), QPointF(52, 12 + i * schritt));
    }
    // The stones sit inside the cells, as on the real board.
    const qreal r = schritt * 0.4, nah = 12 + schritt / 2, fern = 52 - schritt / 2;
    Stein(p, {nah, fern}, r, QColor(250, 90, 80), QColor(150, 10, 10));
    Stein(p, {fern, nah}, r, QColor(190, 190, 240), QColor(80, 80, 150));
    return bild;
}
