// SPDX-License-Identifier: GPL-3.0-or-later
// Player 1's mouse and player 2's keyboard.
#include "Fixture.h"
#include "game/Tabellen.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTest>

namespace {

TEST(ErmittleFeld, TrefferflaechenSind59PunkteGross) {
    struct Fall {
        int x, y;
        int feld;
    } faelle[] = {
        {49, 50, 1},   {48, 60, 0},   {108, 60, 0},   {107, 108, 1},  {50, 49, 0},
        {107, 109, 0}, {115, 116, 7}, {314, 315, 25}, {371, 372, 25}, {372, 372, 0},
        {0, 0, 0},     {-5, 60, 0},   {200, 200, 13},
    };
    for (const auto& f : faelle) EXPECT_EQ(ErmittleFeld(f.x, f.y), f.feld) << f.x << "," << f.y;
}

class Eingabe : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
    }
    void Klick(int feld, Qt::MouseButton k = Qt::LeftButton) {
        F->SpielfeldMouseDown(k, FeldPos[feld].X + 28, FeldPos[feld].Y + 28);
    }
};

TEST_F(Eingabe, AuswaehlenZiehenAbwaehlen) {
    F->D.Turnier.Gegner = 1;
    Klick(22);
    EXPECT_EQ(F->D.Startfeld, 22);
    EXPECT_EQ(K.Effekte, std::vector<std::string>{"ton1.wav"});
    // The same stone again drops the selection without a sound.
    Klick(22);
    EXPECT_EQ(F->D.Startfeld, 0);
    EXPECT_EQ(K.Effekte.size(), 1u);
    // An enemy stone and an empty point select nothing and play nothing.
    Klick(3);
    Klick(13);
    EXPECT_EQ(F->D.Startfeld, 0);
    EXPECT_EQ(K.Effekte.size(), 1u);
    // A click on an unreachable point drops the selection.
    Klick(22);
    Klick(12);
    EXPECT_EQ(F->D.Startfeld, 0);
    Klick(22);
    Klick(18);
    EXPECT_EQ(F->D.Turnier.Brett[18], 1);
    EXPECT_EQ(F->D.Turnier.Brett[22], 0);
    EXPECT_EQ(F->D.Turnier.AmZug, 2);
    EXPECT_EQ(K.Effekte.back(), "ton2.wav");
}

TEST_F(Eingabe, ErsterKlickStartetDieUhrImZeitspiel) {
    F->D.Turnier.Gegner = 1;
    F->D.Turnier.Zeitmodus = 1;
    F->D.Turnier.Zeitlimit = 10;
    Klick(13); // an empty point: selects nothing, starts the clock all the same
    EXPECT_EQ(F->D.Startfeld, 0);
    EXPECT_TRUE(F->Uhr.isActive());
}

TEST_F(Eingabe, TonNurMitTonAn) {
    F->D.Turnier.Gegner = 1;
    F->TonAn->trigger(); // effects off, as from the menu
    Klick(22);
    Klick(18);
    EXPECT_TRUE(K.Effekte.empty());
}

TEST(VirtuellerCode, TastenDesZifferblocks) {
    EXPECT_EQ(VirtuellerCode(Qt::Key_4, true), 100);
    EXPECT_EQ(VirtuellerCode(Qt::Key_5, true), 101);
    EXPECT_EQ(VirtuellerCode(Qt::Key_8, true), 104);
    EXPECT_EQ(VirtuellerCode(Qt::Key_4, false), 0);
    EXPECT_EQ(VirtuellerCode(Qt::Key_Enter, true), 13);
    EXPECT_EQ(VirtuellerCode(Qt::Key_Return, false), 13);
    EXPECT_EQ(VirtuellerCode(Qt::Key_Space, false), 32);
    EXPECT_EQ(VirtuellerCode(Qt::Key_A, false), 0);
}

class Tastatur : public Eingabe {
  protected:
    void SetUp() override {
        Eingabe::SetUp();
        F->D.Turnier.Gegner = 1;
        F->D.Turnier.AmZug = 2;
    }
};

TEST_F(Tastatur, AuswaehlenZiehenUndCursorBleibtAufDemZiel) {
    F->D.Cursorfeld = 2;
    F->FormKeyDown(13);
    EXPECT_EQ(F->D.Startfeld, 2);
    F->FormKeyDown(13); // Enter on the selected stone drops it
    EXPECT_EQ(F->D.Startfeld, 0);
    F->FormKeyDown(32);
    EXPECT_EQ(F->D.Startfeld, 2);
    F->FormKeyDown(27);
    EXPECT_EQ(F->D.Startfeld, 0);
    F->FormKeyDown(32);
    F->FormKeyDown(40);
    F->FormKeyDown(39); // cursor on 8
    F->FormKeyDown(13);
    EXPECT_EQ(F->D.Turnier.Brett[8], 2);
    EXPECT_EQ(F->D.Turnier.Brett[2], 0);
    EXPECT_EQ(F->D.Turnier.AmZug, 1);
    EXPECT_EQ(F->D.Cursorfeld, 8);
    EXPECT_EQ(K.Effekte,
              (std::vector<std::string>{"ton1.wav", "ton1.wav", "ton1.wav", "ton2.wav"}));
}

} // namespace

namespace {

// Keys typed into the window reach the handler once each, also while a
// control of the window has the focus.
TEST_F(Tastatur, EchteTastenKommenGenauEinmalAn) {
    Antworten.push_back(Ergebnis(ModalResult::Abbrechen)); // the first settings dialog
    F->show();
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    F->D.Cursorfeld = 13;
    QTest::keyClick(F.get(), Qt::Key_Right);
    EXPECT_EQ(F->D.Cursorfeld, 14);
    QTest::keyClick(F->Spielfeld, Qt::Key_Up);
    EXPECT_EQ(F->D.Cursorfeld, 9);
    QTest::keyClick(F.get(), Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(F->D.Cursorfeld, 8);
    QTest::keyClick(F.get(), Qt::Key_Return);
    EXPECT_EQ(F->D.Startfeld, 0); // cell 8 is empty
}

} // namespace

namespace {

void Sende(QWidget* ziel, QEvent::Type art, int taste, bool wiederholt) {
    QKeyEvent e(art, taste, Qt::NoModifier, QString(), wiederholt);
    QApplication::sendEvent(ziel, &e);
}

// The repeats of a key held since a dialog closed are not the board's; the
// focus frame shows after Tab from the menu bar or a key, not for the mouse.
TEST_F(Tastatur, DialogtastenUndFokus) {
    Antworten.push_back(Ergebnis(ModalResult::Abbrechen)); // the first settings dialog
    F->show();
    F->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
    F->D.Cursorfeld = 2;
    Sende(F->Spielfeld, QEvent::KeyPress, Qt::Key_Return, true);
    EXPECT_EQ(F->D.Startfeld, 0) << "a repeat of a key pressed elsewhere";
    Sende(F->Spielfeld, QEvent::KeyPress, Qt::Key_Return, false);
    EXPECT_EQ(F->D.Startfeld, 2);
    QEvent weg(QEvent::WindowDeactivate);
    QApplication::sendEvent(F.get(), &weg);
    Sende(F->Spielfeld, QEvent::KeyPress, Qt::Key_Return, true);
    EXPECT_EQ(F->D.Startfeld, 2) << "released in another window";
    Sende(F->Spielfeld, QEvent::KeyPress, Qt::Key_Return, false);
    Sende(F->Spielfeld, QEvent::KeyPress, Qt::Key_Return, true);
    EXPECT_EQ(F->D.Startfeld, 2) << "selected, dropped by its own repeat, selected again";

    // Against the computer: the mouse player sees no focus frame.
    F->D.Turnier.Gegner = 0;
    F->D.Turnier.AmZug = 1;
    F->Spielfeld->FokusPerTaste = false;
    QTest::mouseClick(F->Spielfeld, Qt::LeftButton, {}, QPoint(5, 5));
    const auto rahmen = [&] {
        const QImage bild = F->Spielfeld->grab().toImage();
        return bild.pixelColor(1, 200) == F->Spielfeld->palette().color(QPalette::Highlight);
    };
    EXPECT_TRUE(F->Spielfeld->hasFocus());
    EXPECT_FALSE(rahmen());
    Sende(F->menuBar(), QEvent::KeyPress, Qt::Key_Tab, false);
    EXPECT_TRUE(F->Spielfeld->hasFocus());
    EXPECT_TRUE(rahmen()) << "Tab from the menu bar";
    QTest::mouseClick(F->Spielfeld, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(rahmen());
    QTest::keyClick(F.get(), Qt::Key_Up);
    EXPECT_TRUE(rahmen()) << "a game key";
}

} // namespace
