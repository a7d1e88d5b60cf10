// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/Fixture.h"

#include <QAction>
#include <QMenu>
#include <QPaintEvent>
#include <QTest>

namespace {

// Probed after the first paint, the device's absence still reaches the
// record and the sound switches: by itself soon after, and at the latest
// when the options menu opens or a dialog closes.
class Geraetpruefung : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        K.Geraet = false;
        F = std::make_unique<TMainform>(P, K, true);
    }
    void PruefeAus() {
        EXPECT_FALSE(F->D.SoundKarte);
        for (QAction* a : {F->TonAn, F->SoundAn}) {
            EXPECT_FALSE(a->isChecked());
            EXPECT_FALSE(a->isEnabled());
        }
    }
};

TEST_F(Geraetpruefung, NachDemErstenBildFolgenDieSchalter) {
    EXPECT_TRUE(F->TonAn->isEnabled());                    // nothing asked before the window shows
    Antworten.push_back(Ergebnis(ModalResult::Abbrechen)); // the first settings dialog
    F->show();
    QTRY_VERIFY(!F->TonAn->isEnabled());
    PruefeAus();
}

TEST_F(Geraetpruefung, DasMenueWartetAufDieAntwort) {
    // The window's filter sees the board's first paint.
    QPaintEvent malen(F->Spielfeld->rect());
    static_cast<QObject*>(F.get())->eventFilter(F->Spielfeld, &malen);
    emit F->Optionen->aboutToShow(); // before the queued answer arrives
    PruefeAus();
}

} // namespace
