// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Bilder.h"

#include "display/Brettspeicher.h"
#include "display/Kunst.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The program icon drawn at the size asked for, once per size. It names
// only the small sizes as its own: those are what the toolkit puts on every
// window; the desktop takes large ones from the installed icon theme.
class IconZeichner final : public QIconEngine {
  public:
    QPixmap pixmap(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        // The shorter side decides, so 48 x 32 asks for a 32-pixel icon; at least 1, so that an
        // empty size still gives a drawable picture.
        const int pixel = std::max(1, std::min(groesse.width(), groesse.height()));
        // A new size enters the map as a null pixmap and is filled just below; a known size skips
        // the drawing.
        auto [stelle, neu] = fertig_.try_emplace(pixel);
        if (neu) stelle->second = QPixmap::fromImage(KunstIcon(pixel));
        return stelle->second;
    }
    void paint(QPainter* p, const QRect& r, QIcon::Mode m, QIcon::State s) override {
        // Asks for device pixels: a 16 x 16 rectangle at ratio 2 fetches the 32-pixel drawing,
        // which stays sharp.
        p->drawPixmap(r, pixmap(r.size() * p->device()->devicePixelRatio(), m, s));
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override {
        const int pixel = std::min(groesse.width(), groesse.height());
        return {pixel, pixel};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}};
    }
    QIconEngine* clone() const override { return new IconZeichner(*this); }
    QString key() const override { return QStringLiteral("wupe-icon"); }

  private:
    std::map<int, QPixmap> fertig_;
};

} // namespace

QImage MitSchluesselfarbe(const QImage& bild) {
    if (bild.isNull()) return bild;
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Read from the source before any pixel is cleared. Alpha is masked off here and in the
    // comparison, so only the colour decides.
    const QRgb schluessel = bild.pixel(0, bild.height() - 1) & RGB_MASK;
    for (int y = 0; y < ergebnis.height(); ++y) {
        // scanLine detaches the image, so the caller's picture stays unchanged even if the
        // conversion only shared its data.
        auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x)
            if ((zeile[x] & RGB_MASK) == schluessel) zeile[x] = 0;
    }
    return ergebnis;
}

Bilder Bilder::Laden(int faktor) {
    faktor = std::clamp(faktor, 1, 2);
    Bilder b;
    b.Original = GespeichertesBrett(faktor);
    // The stones arrive with their key colour already removed. A second pass would read the
    // cleared corner as black and wipe out every pure black pixel.
    b.RStein = GespeicherterStein(1, faktor);
    b.BStein = GespeicherterStein(2, faktor);
    b.kr1 = KunstMarker("kr1", faktor);
    b.kr2 = MitSchluesselfarbe(KunstMarker("kr2", faktor));
    b.kr3 = KunstMarker("kr3", faktor);
    b.kb1 = KunstMarker("kb1", faktor);
    b.kb2 = MitSchluesselfarbe(KunstMarker("kb2", faktor));
    b.kb3 = KunstMarker("kb3", faktor);
    b.Tastatur = MitSchluesselfarbe(KunstTastatur(faktor));
    b.SFarbe1 = KunstFarbbalken(1, faktor);
    b.SFarbe2 = KunstFarbbalken(2, faktor);
    return b;
}

QPixmap Glyphe(const char* name) {
    // Rounded up, so a ratio of 1.25 gets the glyph drawn at 2 and is scaled down, not up; a ratio
    // of 3 also stays at 2. Without a GUI application the scale is 1.
    const int faktor =
        std::clamp(int(std::ceil(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)), 1, 2);
    const QImage bild = KunstGlyphe(name, faktor);
    return bild.isNull() ? QPixmap() : QPixmap::fromImage(bild);
}

QIcon ProgrammIcon() {
    // QIcon takes ownership of the engine.
    return QIcon(new IconZeichner);
}
