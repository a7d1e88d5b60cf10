// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as assistive technology sees it: the board as a table of
// named points, whose turn it is, the score and the rules bar.
#include "Fixture.h"

#include <QAccessible>

namespace {

class Zugang : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
    }
    QAccessibleInterface* Brett() { return QAccessible::queryAccessibleInterface(F->Spielfeld); }
    // A left click in the middle of the point's stone.
    void Klick(int feld) {
        F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[feld].X + 28, FeldPos[feld].Y + 28);
    }
};

TEST_F(Zugang, DasBrettIstEineTafelAus25BenanntenPunkten) {
    QAccessibleInterface* brett = Brett();
    ASSERT_NE(brett, nullptr);
    EXPECT_EQ(brett->role(), QAccessible::Table);
    EXPECT_EQ(brett->text(QAccessible::Name), "Spielbrett");
    EXPECT_EQ(brett->text(QAccessible::Description), "Am Zug: Spieler (rot)");
    ASSERT_EQ(brett->childCount(), 25);
    QAccessibleTableInterface* tafel = brett->tableInterface();
    ASSERT_NE(tafel, nullptr);
    EXPECT_EQ(tafel->rowCount(), 5);
    EXPECT_EQ(tafel->cellAt(1, 2), brett->child(7));
    struct Fall {
        int feld;
        const char* name;
    } faelle[] = {
        {1, "A1, blauer Stein"}, {8, "C2, leer"}, {16, "A4, roter Stein"}, {25, "E5, roter Stein"}};
    for (const Fall& f : faelle) {
        QAccessibleInterface* punkt = brett->child(f.feld - 1);
        ASSERT_NE(punkt, nullptr);
        EXPECT_EQ(punkt->text(QAccessible::Name), f.name);
        EXPECT_EQ(punkt->role(), QAccessible::Cell);
        EXPECT_EQ(punkt->parent(), brett);
        EXPECT_EQ(brett->indexOfChild(punkt), f.feld - 1);
        EXPECT_FALSE(punkt->state().selected);
        // The point a screen reader finds under the mouse is the same.
        EXPECT_EQ(brett->childAt(punkt->rect().center().x(), punkt->rect().center().y()), punkt);
    }
}

TEST_F(Zugang, AuswahlZugzielUndZugwechselFolgenDemSpiel) {
    F->D.Turnier.MitZughilfe = 1;
    Klick(16);
    QAccessibleInterface* brett = Brett();
    EXPECT_TRUE(brett->child(15)->state().selected);
    EXPECT_EQ(brett->tableInterface()->selectedCells(),
              QList<QAccessibleInterface*>{brett->child(15)});
    EXPECT_EQ(brett->child(11)->text(QAccessible::Name), "B3, leer, Zugziel");
    EXPECT_EQ(brett->child(10)->text(QAccessible::Name), "A3, leer");
    F->D.Turnier.Gegner = 1; // a human answers, so the turn stays with blue
    Klick(12);
    EXPECT_EQ(brett->child(11)->text(QAccessible::Name), "B3, roter Stein");
    EXPECT_FALSE(brett->child(15)->state().selected);
    EXPECT_EQ(brett->text(QAccessible::Description), "Am Zug: Computer (blau)");
}

TEST_F(Zugang, LeistenHabenIhreTexteAlsNamen) {
    auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    EXPECT_EQ(name(F->PRegeln), "Spielregeln : Klassisch");
    EXPECT_EQ(name(F->PSpielstand), "0 : 0");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(F->PSpielstand)->text(QAccessible::Description),
              "Spielstand");
    EXPECT_EQ(name(F->SFarbe1), "Rot ist am Zug");
    F->PSpielstand->SetzeCaption("3 : 1");
    EXPECT_EQ(name(F->PSpielstand), "3 : 1");
}

} // namespace
