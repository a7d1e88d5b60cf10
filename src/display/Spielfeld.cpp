// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Spielfeld.h"

#include "game/Brettmarken.h"
#include "game/Tabellen.h"

#include <QPainter>

namespace {

bool AufBrett(int feld) {
    return feld >= 1 && feld <= 25;
}

// Markers lie at +21: a 14-pixel one exactly on the stone's centre.
void Markiere(QPainter& p, const QImage& bild, int feld) {
    if (AufBrett(feld)) p.drawImage(QPoint(FeldPos[feld].X + 21, FeldPos[feld].Y + 21), bild);
}

// The empty board covers everything drawn before; without a picture the
// board is black.
void LeeresBrett(QPainter& p, const Bilder& b) {
    if (b.Original.isNull())
        p.fillRect(QRect(0, 0, 420, 422), Qt::black);
    else
        p.drawImage(QPoint(0, 0), b.Original);
}

// A hint is a ring around the point in the player's colour, outside the
// stone, so that it looks like no selection or move-help marker: solid around
// the proposed stone, dashed around its target. A light edge keeps the red
// ring visible on the reddish wood.
void Tippring(QPainter& p, int feld, std::uint8_t farbe, bool ziel) {
    const QColor farbton = farbe == 1 ? QColor(235, 25, 25) : QColor(95, 95, 255);
    const QRectF kreis(FeldPos[feld].X - 3.5, FeldPos[feld].Y - 3.5, 63, 63);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    QPen rand(QColor(255, 240, 200), 6);
    QPen ring(farbton, 4);
    if (ziel) {
        rand.setDashPattern({2.0, 2.0});
        ring.setDashPattern({3.0, 3.0});
    }
    p.setPen(rand);
    p.drawEllipse(kreis);
    p.setPen(ring);
    p.drawEllipse(kreis);
    p.restore();
}

const QImage* Markenbild(const Bilder& b, const TFeldmarke& m) {
    const bool rot = m.Farbe == 1;
    switch (m.Art) {
    case Marke::Auswahl:
        return rot ? &b.kr1 : &b.kb1;
    case Marke::Ziel:
        return rot ? &b.kr2 : &b.kb2;
    case Marke::Tauschziel:
        return rot ? &b.kr3 : &b.kb3;
    default:
        return nullptr;
    }
}

} // namespace

void SpielfeldPaint(QPainter& p, const Bilder& b, const Spielstand& s) {
    LeeresBrett(p, b);
    const TTurnier& t = s.Turnier;
    for (int n = 1; n <= 25; ++n) {
        const QPoint ecke(FeldPos[n].X, FeldPos[n].Y);
        if (t.Brett[n] == 1)
            p.drawImage(ecke, b.RStein);
        else if (t.Brett[n] == 2)
            p.drawImage(ecke, b.BStein);
    }
    const TBrettmarken marken = Brettmarken(s);
    for (int n = 1; n <= 25; ++n) {
        const TFeldmarke& m = marken.Feld[n];
        if (m.Art == Marke::TippVon || m.Art == Marke::TippNach)
            Tippring(p, n, m.Farbe, m.Art == Marke::TippNach);
        else if (const QImage* bild = Markenbild(b, m))
            Markiere(p, *bild, n);
    }
    if (AufBrett(marken.Rahmen))
        p.drawImage(QPoint(FeldPos[marken.Rahmen].X - 7, FeldPos[marken.Rahmen].Y - 7), b.Tastatur);
}

QImage GemaltesBrett(const Bilder& b, const Spielstand& s) {
    const QImage& o = b.Original;
    QImage bild =
        o.isNull() ? QImage(420, 422, QImage::Format_RGB32) : QImage(o.size(), o.format());
    if (!o.isNull()) bild.setDevicePixelRatio(o.devicePixelRatio());
    QPainter p(&bild);
    SpielfeldPaint(p, b, s);
    return bild;
}
