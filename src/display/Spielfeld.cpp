// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Spielfeld.h"

#include "game/Tabellen.h"

#include <QPainter>
#include <cstdlib>
#include <cstring>

namespace {

bool AufBrett(int feld) {
    return feld >= 1 && feld <= 25;
}

// Whether two cells touch; guards against a stale direction that would
// wrap from one row into the next.
bool Nachbarn(int a, int b) {
    return AufBrett(a) && AufBrett(b) && a != b && std::abs((a - 1) / 5 - (b - 1) / 5) <= 1 &&
           std::abs((a - 1) % 5 - (b - 1) % 5) <= 1;
}

// Markers lie at +21: a 14-pixel one exactly on the stone's centre.
void Marke(QPainter& p, const QImage& bild, int feld) {
    if (AufBrett(feld)) p.drawImage(QPoint(FeldPos[feld].X + 21, FeldPos[feld].Y + 21), bild);
}

const QImage& Zielmarke(const Bilder& b, int spieler, const TTurnier& t, int ziel) {
    const bool leer = t.Brett[ziel] == 0;
    if (spieler == 1) return leer ? b.kr2 : b.kr3;
    return leer ? b.kb2 : b.kb3;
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

} // namespace

std::array<bool, 26> Zielfelder(const Spieldaten& d) {
    std::array<bool, 26> ziele{};
    const TTurnier& t = d.Turnier;
    const int start = d.Startfeld;
    if (!AufBrett(start) || (t.AmZug != 1 && t.AmZug != 2)) return ziele;
    if (t.Gegner == 0 && t.AmZug == 2) {
        // The computer's move waits for the clock. Richtungen belongs to
        // whatever stone it tested last, so test the chosen one afresh and
        // show only the chosen target, as announced.
        TRichtungen erlaubt;
        ZugMoeglich(t, d.Startfeld, 2, erlaubt);
        for (int r = 1; r <= 8; ++r)
            if (erlaubt[r] == 1 && start + Richtung[r] == d.Zielfeld) ziele[d.Zielfeld] = true;
    } else if (t.MitZughilfe == 1) {
        for (int r = 1; r <= 8; ++r) {
            const int ziel = start + Richtung[r];
            if (d.Richtungen[r] == 1 && Nachbarn(start, ziel)) ziele[ziel] = true;
        }
    }
    return ziele;
}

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
    if (AufBrett(d.Startfeld) && (t.AmZug == 1 || t.AmZug == 2)) {
        Marke(p, t.AmZug == 1 ? b.kr1 : b.kb1, d.Startfeld);
        const auto ziele = Zielfelder(d);
        for (int n = 1; n <= 25; ++n)
            if (ziele[n]) Marke(p, Zielmarke(b, t.AmZug, t, n), n);
    }
    // A hint shows the proposed move in the markers of the side to move.
    if (AufBrett(d.TippVon) && AufBrett(d.TippNach) && (t.AmZug == 1 || t.AmZug == 2)) {
        Marke(p, t.AmZug == 1 ? b.kr1 : b.kb1, d.TippVon);
        Marke(p, Zielmarke(b, t.AmZug, t, d.TippNach), d.TippNach);
    }
    if (t.Gegner == 1 && t.AmZug == 2 && AufBrett(d.Cursorfeld))
        p.drawImage(QPoint(FeldPos[d.Cursorfeld].X - 7, FeldPos[d.Cursorfeld].Y - 7), b.Tastatur);
}
