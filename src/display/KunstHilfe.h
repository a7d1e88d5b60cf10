// SPDX-License-Identifier: GPL-3.0-or-later
// Small tools shared by the drawing code: colours as floats, smooth noise for
// wood, and a per-pixel painter that works in logical coordinates.
#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kunst {

struct Farbe {
    float r, g, b;
};

inline Farbe AusRgb(QRgb c) {
    return {float(qRed(c)), float(qGreen(c)), float(qBlue(c))};
}

inline QRgb ZuRgb(Farbe f) {
    auto k = [](float v) { return int(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return qRgb(k(f.r), k(f.g), k(f.b));
}

inline Farbe Mische(Farbe a, Farbe b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Farbe Mal(Farbe a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}
inline Farbe Plus(Farbe a, float v) {
    return {a.r + v, a.g + v, a.b + v};
}

inline float Glatt(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A fixed hash, so every run draws the same grain.
inline float Zufall(std::int32_t x, std::int32_t y, std::uint32_t saat) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + saat * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffff) / float(0xffffff); // 0..1
}

// Smooth value noise in 0..1.
inline float Rauschen(float x, std::uint32_t saat) {
    float fx = std::floor(x);
    float t = x - fx;
    t = t * t * (3 - 2 * t);
    int i = int(fx);
    return Zufall(i, 0, saat) * (1 - t) + Zufall(i + 1, 0, saat) * t;
}

inline QImage NeuesBild(int breite, int hoehe, int faktor, QImage::Format format) {
    QImage bild(breite * faktor, hoehe * faktor, format);
    bild.setDevicePixelRatio(faktor);
    return bild;
}

// Calls f(x, y) with the logical coordinates of every device pixel's centre
// and stores the colour it returns.
template <class F> void JedesPixel(QImage& bild, F&& f) {
    const float k = 1.0f / float(bild.devicePixelRatio());
    for (int py = 0; py < bild.height(); ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        const float y = (float(py) + 0.5f) * k;
        for (int px = 0; px < bild.width(); ++px) zeile[px] = f((float(px) + 0.5f) * k, y);
    }
}

} // namespace kunst
