#include "display/Bilder.h"

#include "display/Kunst.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>

QImage MitSchluesselfarbe(const QImage& bild) {
    if (bild.isNull()) return bild;
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb schluessel = bild.pixel(0, bild.height() - 1) & RGB_MASK;
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x)
            if ((zeile[x] & RGB_MASK) == schluessel) zeile[x] = 0;
    }
    return ergebnis;
}

Bilder Bilder::Laden(int faktor) {
    faktor = std::clamp(faktor, 1, 2);
    Bilder b;
    b.Original = KunstOriginal(faktor);
    b.Kopie = b.Original.copy();
    b.RStein = MitSchluesselfarbe(KunstStein(1, faktor));
    b.BStein = MitSchluesselfarbe(KunstStein(2, faktor));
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
    const int faktor =
        std::clamp(int(std::ceil(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0)), 1, 2);
    const QImage bild = KunstGlyphe(name, faktor);
    return bild.isNull() ? QPixmap() : QPixmap::fromImage(bild);
}

QIcon ProgrammIcon() {
    QIcon icon;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(KunstIcon(groesse)));
    return icon;
}
