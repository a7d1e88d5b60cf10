// SPDX-License-Identifier: GPL-3.0-or-later
// Stones, the selection and hint markers, the keyboard frame and the colour
// bars. Shapes are computed per pixel so that their flat tops and corners
// carry exact colours: a marker's corners vanish into the stone below it, and
// the transparent pictures keep their key colour outside the shape.
#include "display/Kunst.h"
#include "display/KunstHilfe.h"

#include <cstring>

using namespace kunst;

namespace {

// Light from the upper left and slightly in front.
constexpr float Lx = -0.45f, Ly = -0.6f, Lz = 0.66f;

// Share of a device pixel at distance r (logical) covered by a disc of radius R.
float Deckung(float r, float R, int faktor) {
    return std::clamp((R - r) * float(faktor) + 0.5f, 0.0f, 1.0f);
}

// Height of the stone's surface at distance r from its centre: a flat top
// for the markers, a shallow groove, then a rounded rim.
float SteinHoehe(float r) {
    constexpr float pi = 3.14159265f;
    if (r < 11.5f) return 0;
    if (r < 15.5f) return -0.8f * (0.5f - 0.5f * std::cos(2 * pi * (r - 11.5f) / 4));
    if (r < 20.5f) return 3.0f * std::sin(pi / 2 * (r - 15.5f) / 5);
    float t = std::min(1.0f, (r - 20.5f) / 7.5f);
    return 3.0f * std::sqrt(1 - t * t);
}

QRgb SteinPixel(float x, float y, int faktor, Farbe mitte, Farbe rand) {
    const float dx = x - 28, dy = y - 28, r = std::hypot(dx, dy);
    const float deckung = Deckung(r, 28, faktor);
    if (deckung <= 0) return SteinSchluessel;
    Farbe f = Mische(mitte, rand, Glatt(19, 28.5f, r));
    if (r >= 11.5f) {
        // Shade by the surface slope; the flat top keeps its colour exactly.
        float steigung = (SteinHoehe(r + 0.05f) - SteinHoehe(r - 0.05f)) / 0.1f;
        steigung = std::clamp(steigung, -4.0f, 4.0f);
        float nx = -steigung * dx / r, ny = -steigung * dy / r;
        float laenge = std::sqrt(nx * nx + ny * ny + 1);
        float diffus = (nx * Lx + ny * Ly + Lz) / laenge;
        float hz = Lz + 1, hl = std::sqrt(Lx * Lx + Ly * Ly + hz * hz);
        float halb = (nx * Lx + ny * Ly + hz) / (laenge * hl);
        float glanz =
            std::max(0.0f, std::pow(std::max(halb, 0.0f), 40.0f) - std::pow(hz / hl, 40.0f));
        f = Plus(Mal(f, 0.2f + 0.8f * std::max(diffus, 0.0f) / Lz), 160 * glanz);
    }
    return ZuRgb(Mische(AusRgb(SteinSchluessel), f, deckung));
}

// A shaded ball of radius R around (m, m), blended at its edge into
// `kante`; what lies outside gets `aussen`.
QRgb KugelPixel(float x, float y, int faktor, float m, float R, Farbe mitte, Farbe rand,
                Farbe kante, QRgb aussen, float ringBreite = 0, Farbe ring = {}) {
    const float dx = x - m, dy = y - m, r = std::hypot(dx, dy);
    const float deckung = Deckung(r, R, faktor);
    if (deckung <= 0) return aussen;
    const float q = std::min(r / R, 0.999f);
    const float nx = dx / R, ny = dy / R, nz = std::sqrt(1 - q * q);
    const float diffus = std::max(0.0f, nx * Lx + ny * Ly + nz * Lz);
    Farbe f = Mal(Mische(mitte, rand, q * q), 0.7f + 0.45f * diffus);
    const float hz = Lz + 1, hl = std::sqrt(Lx * Lx + Ly * Ly + hz * hz);
    const float halb = std::max(0.0f, (nx * Lx + ny * Ly + nz * hz) / hl);
    f = Plus(f, 190 * std::pow(halb, 30.0f));
    if (ringBreite > 0) f = Mische(f, ring, Glatt(R - ringBreite - 0.6f, R - ringBreite, r));
    return ZuRgb(Mische(kante, f, deckung));
}

struct Marker {
    const char* name;
    int groesse;
    Farbe mitte, rand;
    QRgb ecke; // corner colour: the stone below, or the key colour
    bool ring; // thin dark rim, for the hints on empty points
    Farbe ringFarbe;
};

const Marker Marker_[] = {
    {"kr1", 14, {255, 131, 65}, {170, 62, 10}, RotSteinMitte, false, {}},
    {"kb1", 14, {0, 131, 197}, {0, 52, 102}, BlauSteinMitte, false, {}},
    {"kr2", 16, {255, 255, 0}, {190, 160, 0}, WeissSchluessel, true, {78, 62, 10}},
    {"kb2", 16, {0, 255, 255}, {0, 160, 180}, WeissSchluessel, true, {10, 52, 70}},
    {"kr3", 14, {255, 255, 0}, {190, 160, 0}, BlauSteinMitte, false, {}},
    {"kb3", 14, {0, 255, 255}, {0, 160, 180}, RotSteinMitte, false, {}},
};

} // namespace

QImage KunstStein(int spieler, int faktor) {
    const Farbe mitte = AusRgb(spieler == 1 ? RotSteinMitte : BlauSteinMitte);
    const Farbe rand = spieler == 1 ? Farbe{75, 6, 6} : Farbe{42, 42, 86};
    QImage bild = NeuesBild(56, 56, faktor, QImage::Format_RGB32);
    JedesPixel(bild, [&](float x, float y) { return SteinPixel(x, y, faktor, mitte, rand); });
    return bild;
}

QImage KunstMarker(const char* name, int faktor) {
    for (const Marker& m : Marker_) {
        if (std::strcmp(m.name, name) != 0) continue;
        QImage bild = NeuesBild(m.groesse, m.groesse, faktor, QImage::Format_RGB32);
        // The hint on an empty point sits on wood: its edge blends into wood
        // colour, while the corners stay pure key white. Its ball is centred
        // on the stone's centre (7 of 16 from the drawing corner at +21).
        const bool hinweis = m.ecke == WeissSchluessel;
        const Farbe kante = hinweis ? Farbe{100, 40, 15} : AusRgb(m.ecke);
        const float mittelpunkt = 7, radius = 7;
        JedesPixel(bild, [&](float x, float y) {
            return KugelPixel(x, y, faktor, mittelpunkt, radius, m.mitte, m.rand, kante, m.ecke,
                              m.ring ? 1.1f : 0, m.ringFarbe);
        });
        return bild;
    }
    return {};
}

QImage KunstTastatur(int faktor) {
    QImage bild = NeuesBild(70, 70, faktor, QImage::Format_RGB32);
    JedesPixel(bild, [](float x, float y) -> QRgb {
        const int i = int(x), j = int(y);
        const int links = i, oben = j, rechts = 69 - i, unten = 69 - j;
        const int ring = std::min({links, oben, rechts, unten});
        const bool ecke = (links == 0 || rechts == 0) && (oben == 0 || unten == 0);
        if (ecke || ring >= 4) return WeissSchluessel;
        if (ring == 0) return qRgb(58, 30, 12);
        if (ring == 3) return qRgb(74, 64, 56);
        // Raised look: lit on the upper and left sides.
        const bool hell = (ring == links || ring == oben) && !(ring == rechts || ring == unten);
        return ring == 1 ? (hell ? qRgb(219, 219, 219) : qRgb(185, 185, 185))
                         : (hell ? qRgb(208, 208, 206) : qRgb(194, 194, 192));
    });
    return bild;
}

QImage KunstFarbbalken(int spieler, int faktor) {
    const Farbe hell = spieler == 1 ? Farbe{250, 22, 22} : Farbe{148, 148, 223};
    QImage bild = NeuesBild(8, 18, faktor, QImage::Format_RGB32);
    JedesPixel(bild, [&](float x, float y) {
        // A cylinder lit from the left: dark at its left edge, brightest
        // left of the middle, fading towards the right.
        const float d = (x - 2.8f) / (x < 2.8f ? 1.6f : 2.6f);
        float k = 0.3f + 0.7f * std::exp(-d * d);
        if (y < 1 || y > 17) k *= 0.8f;
        return ZuRgb(Mal(hell, k));
    });
    return bild;
}
