// SPDX-License-Identifier: GPL-3.0-or-later
// A new tournament from the settings dialog, the start-up call, and the
// sound switches around it.
#include "Fixture.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "platform/Steuerelemente.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <cstring>

namespace {

class Turnierfluss : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
    }
    // Answers the settings dialog by pressing one of its buttons.
    static std::function<int(QDialog&)> Druecke(TBitBtn* TOptionenform::*knopf) {
        return [knopf](QDialog& d) {
            auto& o = static_cast<TOptionenform&>(d);
            (o.*knopf)->click();
            return d.result();
        };
    }
};

TEST_F(Turnierfluss, StartaufrufEndetMitSpielBeendenUndWirdDannZumZurueckKnopf) {
    EXPECT_EQ(F->Optionenform->AbbruchButton->text(), "Spiel beenden");
    Antworten.push_back(Druecke(&TOptionenform::AbbruchButton));
    F->NewGameClick(true);
    EXPECT_EQ(Beendet, 1);
    EXPECT_EQ(F->Optionenform->AbbruchButton->text(), "Zurück zum Spiel");
    EXPECT_EQ(F->Optionenform->AbbruchModalResult, ModalResult::Abbrechen);
    // From now on the button returns to the game and ends nothing.
    Antworten.push_back(Druecke(&TOptionenform::AbbruchButton));
    F->NewGameClick();
    EXPECT_EQ(Beendet, 1);
}

// Custom rules at the real window: the rule dialog, made only when it is
// first needed, opens from the settings dialog, and its ticks become the
// new tournament's rules.
TEST_F(Turnierfluss, EigeneRegelnAusDemRegeldialog) {
    Antworten.push_back([](QDialog& d) {
        auto& o = static_cast<TOptionenform&>(d);
        o.RRegeln->SetzeItemIndex(2); // as a click on "Auswahl": the rule dialog opens
        o.OKButton->click();
        return d.result();
    });
    Antworten.push_back([this](QDialog& d) {
        EXPECT_EQ(&d, &*F->RegelnForm);
        F->RegelnForm->SCheck->setChecked(true);
        F->RegelnForm->TCheck->setChecked(true);
        return int(ModalResult::Ok);
    });
    F->NewGameClick();
    EXPECT_TRUE(Antworten.empty());
    const TTurnier& t = F->D.Turnier;
    EXPECT_EQ(t.Regel, 2);
    EXPECT_EQ(t.ErlaubtSenkrecht, 1);
    EXPECT_EQ(t.ErlaubtWaagerecht, 0);
    EXPECT_EQ(t.ErlaubtTausch, 1);
}

TEST_F(Turnierfluss, UebernehmenStartetEinNeuesTurnier) {
    F->D.Turnier.Punkte1 = 4;
    F->D.Turnier.SpielNr = 7;
    F->TonAn->trigger(); // effects off, as from the menu
    Antworten.push_back([](QDialog& d) {
        auto& o = static_cast<TOptionenform&>(d);
        o.RGegner->SetzeItemIndex(1);
        o.ESpieler1->setText("Anna");
        o.ESpieler2->setText("Bernd");
        o.ProZug->setChecked(true);
        o.RRegeln->SetzeItemIndex(1);
        o.OKButton->click();
        return d.result();
    });
    F->NewGameClick();
    const TTurnier& t = F->D.Turnier;
    EXPECT_EQ(Text(t.Kennung), "WU-PE");
    EXPECT_EQ(t.SpielNr, 1);
    EXPECT_EQ(t.AmZug, 1);
    EXPECT_EQ(t.Punkte1, 0);
    EXPECT_EQ(t.Gegner, 1);
    EXPECT_EQ(t.Zeitmodus, 1);
    EXPECT_EQ(t.Restzeit1, 10);
    EXPECT_EQ(t.MitTon, 0);
    EXPECT_EQ(F->PRegeln->Caption, "Spielregeln : Erweitert");
    EXPECT_EQ(F->PSpielstand->Caption, "0 : 0");
    EXPECT_EQ(F->LSpieler1->text(), "Anna");
    EXPECT_EQ(F->LSpieler2->text(), "Bernd");
    EXPECT_TRUE(F->Sek1->isVisibleTo(F.get()));
    EXPECT_EQ(F->Sek1->text(), "10 Sek.");
}

TEST_F(Turnierfluss, ZurueckLaesstSpielUndUhrWieSieWaren) {
    F->D.Turnier.Gegner = 1;
    F->D.Turnier.Zeitmodus = 2;
    F->D.Turnier.Restzeit1 = 77;
    LaufendeUhr(true);
    const TTurnier vorher = F->D.Turnier;
    Antworten.push_back(Ergebnis(ModalResult::Abbrechen));
    F->NewGameClick();
    EXPECT_EQ(std::memcmp(&vorher, &F->D.Turnier, sizeof vorher), 0);
    EXPECT_TRUE(F->Uhr.isActive());
    // The dialog was placed from the window's position taken just before.
    EXPECT_EQ(F->D.HauptLinks, F->frameGeometry().x());
    EXPECT_EQ(F->D.HauptOben, F->frameGeometry().y());
}

TEST_F(Turnierfluss, MusikPausiertWaehrendDesDialogsUndBeginntDanachVonVorn) {
    F->SoundAnClick();
    ASSERT_TRUE(F->SoundAn->isChecked());
    K.Musik.clear();
    Antworten.push_back(Ergebnis(ModalResult::Abbrechen));
    F->NewGameClick();
    const std::string start = "start:" + QDir::currentPath().toStdString() + "/sound.mid";
    EXPECT_EQ(K.Musik, (std::vector<std::string>{"stop", start}));
    EXPECT_TRUE(F->SoundAn->isChecked());
}

TEST_F(Turnierfluss, FehlendeMusikdateiMeldetUndNimmtDenHakenWeg) {
    K.MusikOk = false;
    F->SoundAnClick();
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen[0].Text,
              "Datei " + QDir::currentPath() + "/sound.mid\r\rkonnte nicht gefunden werden.");
    QRect r = F->frameGeometry();
    EXPECT_EQ(Meldungen[0].Ecke, QPoint(r.x() + 150, r.y() + 180));
    // Off in the record too: the next dialog does not try again, and a
    // saved tournament does not bring the music back on.
    EXPECT_FALSE(F->SoundAn->isChecked());
    EXPECT_EQ(F->D.Turnier.MitMusik, 0);
    Antworten.push_back(Ergebnis(ModalResult::Abbrechen));
    F->NewGameClick();
    EXPECT_EQ(Meldungen.size(), 1u);
    // Switching it on again tries again.
    F->SoundAnClick();
    EXPECT_EQ(Meldungen.size(), 2u);
    EXPECT_EQ(F->D.Turnier.MitMusik, 0);
}

TEST_F(Turnierfluss, TonAnSpiegeltDenHakenInsTurnier) {
    F->TonAnClick();
    EXPECT_FALSE(F->TonAn->isChecked());
    EXPECT_EQ(F->D.Turnier.MitTon, 0);
    F->TonAnClick();
    EXPECT_EQ(F->D.Turnier.MitTon, 1);
    F->ZughilfeClick();
    F->ZughilfeClick();
    EXPECT_TRUE(F->Zughilfe->isChecked());
    EXPECT_EQ(F->D.Turnier.MitZughilfe, 1);
}

class OhneGeraet : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        K.Geraet = false;
        Erzeuge();
    }
};

TEST_F(OhneGeraet, SchalterSindAusUndGesperrtUndNichtsKlingt) {
    EXPECT_FALSE(F->D.SoundKarte);
    for (QAction* a : {F->TonAn, F->SoundAn}) {
        EXPECT_FALSE(a->isChecked());
        EXPECT_FALSE(a->isEnabled());
    }
    F->D.Turnier.Gegner = 1;
    F->SpielfeldMouseDown(Qt::LeftButton, 120, 330); // selects 22
    F->D.Turnier.MitMusik = 1;
    F->RestartMusic();
    EXPECT_TRUE(K.Effekte.empty());
    for (const auto& m : K.Musik) EXPECT_EQ(m.rfind("start", 0), std::string::npos);
}

} // namespace
