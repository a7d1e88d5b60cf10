// SPDX-License-Identifier: GPL-3.0-or-later
// The empty board costs more to draw than everything else at start-up (the
// wood and its own label font); its pixels are kept in the user's cache
// folder, so it is drawn once per program build, not at every start.
#pragma once

#include <QImage>

// KunstOriginal(faktor), from the cache when it holds this build's board.
// Without a GUI application, or when the cache cannot be used, it is drawn.
QImage GespeichertesBrett(int faktor);
