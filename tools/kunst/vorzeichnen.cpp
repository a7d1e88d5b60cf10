// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the board and the stones into a folder, as the program reads them
// from its data folder's "kunst" instead of drawing them at its first start.
//
//     wupe_vorzeichnen FOLDER
#include "display/Brettspeicher.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: wupe_vorzeichnen FOLDER\n", stderr);
        return 2;
    }
    // The label font needs a GUI application; no window is opened.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    if (!SchreibeVorgezeichnet(argv[1])) {
        std::fprintf(stderr, "wupe_vorzeichnen: cannot write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
