// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/Fixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace {

// At the program's start nothing asks for the audio device. The first
// effect asks beside its own playing, and the switches follow the answer by
// themselves; the options menu and the music wait for it, so that neither
// shows a switch that cannot work nor reports a missing music file for a
// missing device.
class Geraetpruefung : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        K.Geraet = false;
        F = std::make_unique<TMainform>(P, K, true);
    }
    void PruefeAus(bool musikHaken = false) {
        EXPECT_FALSE(F->D.SoundKarte);
        EXPECT_FALSE(F->TonAn->isChecked());
        EXPECT_EQ(F->SoundAn->isChecked(), musikHaken);
        for (QAction* a : {F->TonAn, F->SoundAn}) EXPECT_FALSE(a->isEnabled());
        EXPECT_EQ(K.Fragen, 1);
    }
};

TEST_F(Geraetpruefung, DerStartFragtNichtDasMenueWartet) {
    Antworten.push_back(Ergebnis(ModalResult::Abbrechen)); // the first settings dialog
    F->show();
    QTRY_VERIFY(Antworten.empty());
    QTest::qWait(100);
    EXPECT_EQ(K.Fragen, 0);
    EXPECT_TRUE(F->TonAn->isEnabled());
    emit F->Optionen->aboutToShow();
    PruefeAus();
    emit F->Optionen->aboutToShow();
    EXPECT_EQ(K.Fragen, 1) << "asked once";
}

TEST_F(Geraetpruefung, DasErsteEffektFragtNebenher) {
    Folgen f;
    f.Effekt = "ton1.wav";
    F->Zeige(f);
    EXPECT_EQ(K.Effekte, std::vector<std::string>{"ton1.wav"});
    QTRY_VERIFY(!F->TonAn->isEnabled());
    PruefeAus();
    F->Zeige(f);
    EXPECT_EQ(K.Effekte.size(), 1u) << "no effects once the device is known to be missing";
}

// A tournament loaded with the music on starts it before anyone has asked.
TEST_F(Geraetpruefung, DieMusikWartetAufDieAntwort) {
    F->D.Turnier.MitMusik = 1;
    F->RestartMusic();
    EXPECT_TRUE(Meldungen.empty());
    for (const std::string& m : K.Musik) EXPECT_FALSE(m.starts_with("start:")) << m;
    PruefeAus(true);
}

} // namespace
