// SPDX-License-Identifier: GPL-3.0-or-later
// The board on the real main window: the widget draws the board straight
// into its own buffer, pixel for pixel the picture composed off-screen, and
// it keeps showing the state of the last repaint request.
#include "Fixture.h"
#include "display/Spielfeld.h"
#include "game/Zuege.h"

#include <QTest>

namespace {

class Brettanzeige : public HauptfensterTest {
  protected:
    void ZeigeMitTurnier() {
        Erzeuge();
        Antworten.push_back(Ergebnis(ModalResult::Ok));
        F->show();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        QTRY_VERIFY(Antworten.empty());
    }
    // What the widget paints, as plain RGB pixels.
    QImage Gemalt() { return F->Spielfeld->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // The board as composed off-screen from the window's pictures.
    QImage Erwartet(const Spielstand& s) {
        return GemaltesBrett(F->B, s).convertToFormat(QImage::Format_RGB32);
    }
    void Klick(int feld) {
        F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[feld].X + 20, FeldPos[feld].Y + 20);
    }
};

// The start position, the hint rings, a selected stone with its hints and a
// move with the computer's announced answer: each painted by the
// window exactly as composed off-screen.
TEST_F(Brettanzeige, FensterMaltWieDasBildAbseits) {
    ZeigeMitTurnier();
    ASSERT_EQ(F->D.Turnier.AmZug, 1);
    struct Schritt {
        const char* name;
        std::function<void()> tue;
    };
    const TZug z = LegaleZuege(F->D.Turnier, 1).front();
    const Schritt schritte[] = {
        {"Start", [] {}},
        {"Tipp", [&] { QTest::keyClick(F.get(), Qt::Key_H); }},
        {"Auswahl", [&] { Klick(z.Von); }},
        {"Zug und angesagte Antwort", [&] { Klick(z.Nach); }},
    };
    QImage vorher;
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.name);
        s.tue();
        const QImage gemalt = Gemalt();
        ASSERT_EQ(gemalt.size(), QSize(420, 422));
        EXPECT_EQ(gemalt, Erwartet(F->D));
        EXPECT_NE(gemalt, vorher) << "each step changes the board";
        vorher = gemalt;
    }
}

// A repaint that the window asks for itself (an exposure, a focus change)
// shows the state of the last board repaint, not a state changed since
// without one.
TEST_F(Brettanzeige, ZeigtDenStandDesLetztenNeuzeichnens) {
    ZeigeMitTurnier();
    const TZug z = LegaleZuege(F->D.Turnier, 1).front();
    Klick(z.Von);
    const Spielstand gezeigt = F->D;
    const QImage mitAuswahl = Gemalt();
    F->D.Startfeld = 0;
    F->D.Turnier.Brett[z.Von] = 0;
    F->Spielfeld->repaint();
    EXPECT_EQ(Gemalt(), mitAuswahl);
    EXPECT_EQ(F->Spielfeld->Sichtbar().convertToFormat(QImage::Format_RGB32), Erwartet(gezeigt));
    F->SpielfeldPaint();
    EXPECT_EQ(Gemalt(), Erwartet(F->D));
    EXPECT_NE(Gemalt(), mitAuswahl);
}

} // namespace
