// SPDX-License-Identifier: GPL-3.0-or-later
// Player 1 at the mouse, player 2 at the keyboard: the pixel or key is
// turned into what the flow understands and handed on.
#include "app/Hauptfenster.h"
#include "game/Tabellen.h"

std::uint8_t ErmittleFeld(int x, int y) {
    for (std::uint8_t feld = 1; feld <= 25; ++feld) {
        const int x0 = FeldPos[feld].X, y0 = FeldPos[feld].Y;
        if (x0 - 2 < x && x < x0 + 58 && y0 - 2 < y && y < y0 + 58) return feld;
    }
    return 0;
}

void TMainform::SpielfeldMouseDown(Qt::MouseButton knopf, int x, int y) {
    Zeige(Ablauf.Mausklick(knopf == Qt::LeftButton, ErmittleFeld(x, y)));
}

int VirtuellerCode(int qtTaste, bool zifferblock) {
    switch (qtTaste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Taste::Enter;
    case Qt::Key_Space:
        return Taste::Leertaste;
    case Qt::Key_Escape:
        return Taste::Esc;
    case Qt::Key_Left:
        return Taste::Links;
    case Qt::Key_Up:
        return Taste::Hoch;
    case Qt::Key_Right:
        return Taste::Rechts;
    case Qt::Key_Down:
        return Taste::Runter;
    }
    if (zifferblock && qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9)
        return Taste::Ziffer0 + (qtTaste - Qt::Key_0);
    return 0;
}

void TMainform::FormKeyDown(int vk) {
    Zeige(Ablauf.TasteGedrueckt(vk));
}
