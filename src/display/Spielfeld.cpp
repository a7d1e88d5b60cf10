// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Spielfeld.h"

#include "game/Brettmarken.h"
#include "game/Tabellen.h"

#include <QPainter>
#include <cstring>

namespace {

bool AufBrett(int feld) {
    return feld >= 1 && feld <= 25;
}

// Markers lie at +21: a 14-pixel one exactly on the stone's centre.
void Markiere(QPainter& p, const QImage& bild, int feld) {
    if (AufBrett(feld)) p.drawImage(QPoint(FeldPos[feld].X + 21, FeldPos[feld].Y + 21), bild);
}

// The Kopie keeps its own buffer; each paint starts from a plain copy of the
// empty board, so nothing of an earlier picture survives.
void LeeresBrett(Bilder& b) {
    const QImage& o = b.Original;
    if (o.isNull()) {
        if (b.Kopie.size() != QSize(420, 422)) b.Kopie = QImage(420, 422, QImage::Format_RGB32);
        b.Kopie.fill(Qt::black);
        return;
    }
    if (b.Kopie.size() != o.size() || b.Kopie.format() != o.format() ||
        b.Kopie.bytesPerLine() != o.bytesPerLine())
        b.Kopie = QImage(o.size(), o.format());
    b.Kopie.setDevicePixelRatio(o.devicePixelRatio());
    std::memcpy(b.Kopie.bits(), o.constBits(), std::size_t(o.sizeInBytes()));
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

void SpielfeldPaint(Bilder& b, const Spieldaten& d) {
    LeeresBrett(b);
    const TTurnier& t = d.Turnier;
    QPainter p(&b.Kopie);
    for (int n = 1; n <= 25; ++n) {
        const QPoint ecke(FeldPos[n].X, FeldPos[n].Y);
        if (t.Brett[n] == 1)
            p.drawImage(ecke, b.RStein);
        else if (t.Brett[n] == 2)
            p.drawImage(ecke, b.BStein);
    }
    const TBrettmarken marken = Brettmarken(d);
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
