// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of every picture of the game. Each function paints at `faktor`
// device pixels per logical pixel and returns the picture with that
// device-pixel ratio; the pictures meant to be drawn transparent carry their
// key colour in the corners (applied by MitSchluesselfarbe).
#pragma once

#include <QImage>

// Stone colours the markers must blend into: the flat top of each stone.
inline constexpr QRgb RotSteinMitte = 0xffd21212;  // 210, 18, 18
inline constexpr QRgb BlauSteinMitte = 0xff7d7dbb; // 125, 125, 187
// Key colours: brown around the stones, white around the hints and frame.
inline constexpr QRgb SteinSchluessel = 0xff6d3600; // 109, 54, 0
inline constexpr QRgb WeissSchluessel = 0xffffffff;

QImage KunstOriginal(int faktor);                 // the empty board, 420 x 422
QImage KunstStein(int spieler, int faktor);       // 1 red, 2 blue; 56 x 56
QImage KunstMarker(const char* name, int faktor); // "kr1" .. "kb3"; null if unknown
QImage KunstTastatur(int faktor);                 // keyboard cursor frame, 70 x 70
QImage KunstFarbbalken(int spieler, int faktor);  // turn indicator, 8 x 18
QImage KunstGlyphe(const char* name, int faktor); // button glyphs; null if unknown
QImage KunstIcon(int pixel);                      // program icon, pixel x pixel
