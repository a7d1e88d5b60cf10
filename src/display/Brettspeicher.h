// SPDX-License-Identifier: GPL-3.0-or-later
// The empty board and the stones cost more to draw than everything else at
// start-up (the wood and its own label font, the shaded balls). They are
// drawn when the program is built, into the folder "kunst" of its data,
// and read from there; without such a file they are drawn at the start and
// kept in the user's cache folder, so they are drawn once per program build.
// Either file is believed only after the checks of Kunstspeicher.h.
#pragma once

#include <QImage>
#include <functional>
#include <string>

// What `zeichne` draws: read from the data folder's "kunst" when it holds
// the picture `name` of this scale drawn by this version of the drawing
// code, else from the cache when that holds this build's picture. `logisch`
// is its size in logical pixels, `format` its pixel format. Without either
// file it is drawn; a drawing is kept in the cache (on a thread of its own)
// when a GUI application runs and it has the size and format asked for.
QImage GespeichertesBild(const char* name, QSize logisch, QImage::Format format, int faktor,
                         const std::function<QImage()>& zeichne);

// Waits until the pictures drawn so far are in the cache: they are written
// beside the program, which does not wait for them.
void WarteAufGespeicherteBilder();

// KunstOriginal(faktor) and the stone of player 1 or 2 with its transparent
// corners, through the files above.
QImage GespeichertesBrett(int faktor);
QImage GespeicherterStein(int spieler, int faktor);

// The name of the data folder's file of picture `name` at scale `faktor`:
// it names the version of the drawing code, so a file of another version is
// never read.
std::string VorgezeichneterName(const char* name, int faktor);

// Draws the board and both stones at both scales into `ordner`, the data
// folder's "kunst", as the program reads them. False if one could not be
// written.
bool SchreibeVorgezeichnet(const std::string& ordner);
