// SPDX-License-Identifier: GPL-3.0-or-later
// Move help, effects and music: the record is the one truth, the menu's
// ticks show it, and the effects follow it.
#include "Fixture.h"

#include <QAction>

namespace {

class Schalter : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
    }
    void PruefeHaken() {
        EXPECT_EQ(F->Zughilfe->isChecked(), F->D.Turnier.MitZughilfe == 1);
        EXPECT_EQ(F->TonAn->isChecked(), F->D.Turnier.MitTon == 1);
        EXPECT_EQ(F->SoundAn->isChecked(), F->D.Turnier.MitMusik == 1);
    }
};

TEST_F(Schalter, DieHakenFolgenDemRecordUndDieEffekteAuch) {
    for (int bits = 0; bits < 8; ++bits) {
        SCOPED_TRACE(bits);
        TTurnier& t = F->D.Turnier;
        // A loaded tournament brings its switches.
        t.MitZughilfe = bits & 1;
        t.MitTon = (bits >> 1) & 1;
        t.MitMusik = (bits >> 2) & 1;
        F->NachDemLaden(false);
        PruefeHaken();
        // Each menu item flips its switch in the record, and its tick with it.
        for (QAction* a : {F->Zughilfe, F->TonAn, F->SoundAn}) {
            a->trigger();
            PruefeHaken();
        }
        EXPECT_EQ(t.MitZughilfe, 1 - (bits & 1));
        EXPECT_EQ(t.MitTon, 1 - ((bits >> 1) & 1));
        EXPECT_EQ(t.MitMusik, 1 - ((bits >> 2) & 1));
        // A selected stone sounds exactly when effects are on.
        K.Effekte.clear();
        t.Gegner = 1;
        F->SpielfeldMouseDown(Qt::LeftButton, 120, 330); // selects 22
        EXPECT_EQ(K.Effekte.size(), t.MitTon == 1 ? 1u : 0u);
        F->SpielfeldMouseDown(Qt::LeftButton, 120, 330); // and lets it go
    }
}

} // namespace
