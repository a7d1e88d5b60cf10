// SPDX-License-Identifier: GPL-3.0-or-later
// The empty board and the stones cost more to draw than everything else at
// start-up (the wood and its own label font, the shaded balls); their pixels
// are kept in the user's cache folder, so they are drawn once per program
// build, not at every start.
#pragma once

#include <QImage>
#include <functional>

// What `zeichne` draws, from the cache when it holds this build's picture
// `name` of this scale: `logisch` is its size in logical pixels, `format`
// its pixel format. Without a GUI application, or when the cache cannot be
// used, it is drawn; a drawing of another size or format is not kept. A
// drawing is stored on a thread of its own.
QImage GespeichertesBild(const char* name, QSize logisch, QImage::Format format, int faktor,
                         const std::function<QImage()>& zeichne);

// Waits until the pictures drawn so far are in the cache: they are written
// beside the program, which does not wait for them.
void WarteAufGespeicherteBilder();

// KunstOriginal(faktor), through the cache.
QImage GespeichertesBrett(int faktor);
