// Player 1 at the mouse, player 2 at the keyboard.
#include "app/Hauptfenster.h"
#include "game/Tabellen.h"

#include <QAction>

std::uint8_t ErmittleFeld(int x, int y) {
    for (std::uint8_t feld = 1; feld <= 25; ++feld) {
        const int x0 = FeldPos[feld].X, y0 = FeldPos[feld].Y;
        if (x0 - 2 < x && x < x0 + 58 && y0 - 2 < y && y < y0 + 58) return feld;
    }
    return 0;
}

// The first input selects the stone of `spieler` on `feld`, if it can move;
// the second moves it there, or drops the selection. Mouse and keyboard
// work alike, each for its own player.
void TMainform::WaehleOderZiehe(std::uint8_t feld, std::uint8_t spieler) {
    TTurnier& t = D.Turnier;
    if (D.Startfeld == 0) {
        if (t.Zeitmodus != 0 && !Uhr.isActive()) Uhr.start();
        D.Startfeld = feld <= 25 ? feld : 0;
        if (t.Brett[D.Startfeld] != spieler || !ZugMoeglich(D.Startfeld)) {
            D.Startfeld = 0;
        } else if (D.SoundKarte && TonAn->isChecked()) {
            SpieleEffekt("ton1.wav");
        }
        SpielfeldPaint();
        return;
    }
    D.Zielfeld = feld;
    for (int d = 1; d <= 8; ++d) {
        if (D.Startfeld + Richtung[d] == D.Zielfeld && D.Richtungen[d] == 1) {
            if (D.SoundKarte && TonAn->isChecked()) SpieleEffekt("ton2.wav");
            t.Brett[D.Startfeld] = t.Brett[D.Zielfeld];
            t.Brett[D.Zielfeld] = spieler;
            D.Startfeld = 0;
            SpielerWechsel();
            return;
        }
    }
    D.Startfeld = 0;
    SpielfeldPaint();
}

void TMainform::SpielfeldMouseDown(Qt::MouseButton knopf, int x, int y) {
    const TTurnier& t = D.Turnier;
    if (t.AmZug == 1 && knopf == Qt::LeftButton) WaehleOderZiehe(ErmittleFeld(x, y), 1);
    if (t.Gegner == 0 && t.AmZug == 2 && !Uhr.isActive()) ComputerZug();
}

int VirtuellerCode(int qtTaste, bool zifferblock) {
    switch (qtTaste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    }
    // The digits of the numeric keypad (with Num Lock on) have codes of
    // their own, 96 for 0 to 105 for 9.
    if (zifferblock && qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9)
        return 96 + (qtTaste - Qt::Key_0);
    return 0;
}

void TMainform::FormKeyDown(int vk) {
    TTurnier& t = D.Turnier;
    if (t.Gegner != 1 || t.AmZug != 2) return;
    std::uint8_t& c = D.Cursorfeld;
    switch (vk) {
    case 13:
    case 32:
        WaehleOderZiehe(c, 2);
        break;
    case 27:
        D.Startfeld = 0;
        break;
    case 37:
    case 100:
        c = c % 5 == 1 ? c + 4 : c - 1;
        break;
    case 38:
    case 101:
        c = c <= 5 ? c + 20 : c - 5;
        break;
    case 39:
    case 102:
        c = c % 5 == 0 ? c - 4 : c + 1;
        break;
    case 40:
    case 98:
        c = c >= 21 ? c - 20 : c + 5;
        break;
    default:
        break;
    }
    SpielfeldPaint();
}
