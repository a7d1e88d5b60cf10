// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the board is composed from, drawn by our own code at start-up.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

struct Bilder {
    QImage Original, RStein, BStein, kr1, kr2, kr3, kb1, kb2, kb3, Tastatur, SFarbe1, SFarbe2;
    // Every picture drawn at `faktor` device pixels per logical pixel (1, or 2
    // for high-DPI screens; other values are clamped), with transparency
    // applied. Original, the empty board, is 420 x 422 logical pixels.
    static Bilder Laden(int faktor = 1);
};

// Turns every pixel with the colour of the bottom-left pixel fully
// transparent; the result is premultiplied ARGB.
QImage MitSchluesselfarbe(const QImage& bild);

// Button glyphs with transparent background: "ok", "abbruch", "ordner", "ja",
// "nein". An unknown name gives a null pixmap.
QPixmap Glyphe(const char* name);

// The program icon, drawn at a size when it is first asked for.
QIcon ProgrammIcon();
