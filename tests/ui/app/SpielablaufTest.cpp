// Turn change, game end, starting players and the clock, on a real main
// window with programmed dialog answers.
#include "Fixture.h"
#include "dialogs/SiegForm.h"
#include "game/Brettbild.h"

#include <QLabel>
#include <cstring>

namespace {

class Spielablauf : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
    }
    void Stelle(const char* bild, std::uint8_t amZug, const char* regeln = "") {
        TTurnier b = Brettbild(bild, regeln);
        std::memcpy(F->D.Turnier.Brett, b.Brett, sizeof b.Brett);
        F->D.Turnier.ErlaubtSenkrecht = b.ErlaubtSenkrecht;
        F->D.Turnier.ErlaubtWaagerecht = b.ErlaubtWaagerecht;
        F->D.Turnier.ErlaubtTausch = b.ErlaubtTausch;
        F->D.Turnier.AmZug = amZug;
    }
    void ZweiMenschen(std::uint8_t modus, std::int32_t limit) {
        F->D.Turnier.Gegner = 1;
        F->D.Turnier.Zeitmodus = modus;
        F->D.Turnier.Zeitlimit = limit;
    }
};

TEST_F(Spielablauf, StartZeigtDieGrundstellungMitSpieler1AmZug) {
    const TTurnier& t = F->D.Turnier;
    EXPECT_EQ(Bild(t), "22222/2...2/...../1...1/11111");
    EXPECT_EQ(t.Brett[0], -1);
    EXPECT_EQ(t.SpielNr, 1);
    EXPECT_EQ(t.AmZug, 1);
    EXPECT_EQ(t.MitZughilfe, 1);
    EXPECT_EQ(t.MitTon, 1);
    EXPECT_EQ(t.MitMusik, 0);
    EXPECT_EQ(F->D.Cursorfeld, 1);
    // Seeded by the settings dialog, which is created after the window.
    EXPECT_EQ(Text(t.Name1), "Spieler");
    EXPECT_EQ(Text(t.Name2), "Computer");
}

TEST_F(Spielablauf, WinsAndTurnHandOver) {
    struct Fall {
        const char* bild;
        std::uint8_t mover; // who has just moved
        int sieger;         // 0: the turn passes
    } faelle[] = {
        // Player 1 completes the home points while player 2 could still move.
        {"11111/1...1/2.2.2/2...2/.2.2.", 1, 1},
        // Player 2 holds six of seven: not yet a win.
        {"11111/1...2/2.2.2/2...1/.2.2.", 1, 0},
        {".1.1./1...1/1.1.1/2...2/22222", 2, 2},
        // Player 2 cannot move after player 1's move (classic rules).
        {"22222/21112/.1.1./...../1...1", 1, 1},
        // Player 1 cannot move after player 2's move.
        {"2...2/...../.2.2./12221/11111", 2, 2},
        {"22222/2...2/...../1...1/11111", 1, 0},
        {"22222/2...2/...../1...1/11111", 2, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bild);
        Stelle(f.bild, f.mover);
        F->D.Turnier.Gegner = 1; // no computer move behind the turn change
        F->D.Turnier.Punkte1 = F->D.Turnier.Punkte2 = 0;
        if (f.sieger) Antworten.push_back(Ergebnis(ModalResult::Nein));
        F->SpielerWechsel();
        EXPECT_TRUE(Antworten.empty());
        EXPECT_EQ(F->D.Turnier.Punkte1, f.sieger == 1 ? 1 : 0);
        EXPECT_EQ(F->D.Turnier.Punkte2, f.sieger == 2 ? 1 : 0);
        if (!f.sieger) {
            EXPECT_EQ(F->D.Turnier.AmZug, 3 - f.mover);
            EXPECT_EQ(F->SFarbe1->isVisibleTo(F.get()), f.mover == 2);
            EXPECT_EQ(F->SFarbe2->isVisibleTo(F.get()), f.mover == 1);
        }
    }
}

TEST_F(Spielablauf, SiegerNameUndPlatzDesSiegerdialogs) {
    Setze(F->D.Turnier.Name1, "Anna");
    Setze(F->D.Turnier.Name2, "Bernd");
    struct Fall {
        std::uint8_t gegner, sieger;
        const char* name;
    } faelle[] = {{0, 1, "Anna"}, {0, 2, "der Computer"}, {1, 2, "Bernd"}, {1, 1, "Anna"}};
    for (const auto& f : faelle) {
        F->D.Turnier.Gegner = f.gegner;
        QString gesehen;
        QPoint ort;
        Antworten.push_back([&](QDialog& d) {
            gesehen = F->SiegForm->SiegerName->text();
            ort = d.pos();
            return ModalResult::Nein;
        });
        F->SpielEnde(f.sieger);
        EXPECT_EQ(gesehen, f.name);
        QRect r = F->frameGeometry();
        EXPECT_EQ(ort, QPoint(r.x() + (r.width() - 290) / 2, r.y() + (r.height() - 190) / 2));
    }
    EXPECT_EQ(F->D.Turnier.Punkte1, 2);
    EXPECT_EQ(F->D.Turnier.Punkte2, 2);
    EXPECT_EQ(F->PSpielstand->Caption, "2 : 2");
}

TEST_F(Spielablauf, JaStartetDasNaechsteSpielMitWechselndemBeginner) {
    ZweiMenschen(0, 0);
    std::vector<int> beginner{F->D.Turnier.AmZug};
    for (int spiel = 2; spiel <= 4; ++spiel) {
        Antworten.push_back(Ergebnis(ModalResult::Ja));
        F->SpielEnde(1);
        beginner.push_back(F->D.Turnier.AmZug);
        EXPECT_EQ(F->D.Turnier.SpielNr, spiel);
        EXPECT_EQ(Bild(F->D.Turnier), "22222/2...2/...../1...1/11111");
    }
    EXPECT_EQ(beginner, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(Spielablauf, ComputerEroeffnetWennErBeginnt) {
    F->D.Turnier.Gegner = 0;
    F->D.Turnier.SpielNr = 1;
    F->NextGame();
    EXPECT_EQ(F->D.Turnier.AmZug, 2);
    EXPECT_TRUE(F->Uhr.isActive());
    EXPECT_NE(F->D.Startfeld, 0);
    // The next tick makes the announced move and hands the turn over.
    const auto von = F->D.Startfeld, nach = F->D.Zielfeld;
    F->UhrTimer();
    EXPECT_FALSE(F->Uhr.isActive());
    EXPECT_EQ(F->D.Turnier.Brett[von], 0);
    EXPECT_EQ(F->D.Turnier.Brett[nach], 2);
    EXPECT_EQ(F->D.Turnier.AmZug, 1);
    EXPECT_EQ(F->D.Startfeld, 0);
}

TEST_F(Spielablauf, ZeitAblaufBeendetDasSpielFuerDenAnderen) {
    for (std::uint8_t amZug : {1, 2}) {
        SCOPED_TRACE(amZug);
        ZweiMenschen(1, 10);
        F->D.Turnier.SpielNr = amZug == 1 ? 0 : 1;
        F->NextGame();
        ASSERT_EQ(F->D.Turnier.AmZug, amZug);
        QLabel* label = amZug == 1 ? F->Sek1 : F->sek2;
        EXPECT_EQ(label->text(), "10 Sek.");
        F->Uhr.start();
        for (int tick = 1; tick <= 10; ++tick) {
            F->UhrTimer();
            EXPECT_EQ(label->text(), QString("%1 Sek.").arg(10 - tick));
        }
        const int p1 = F->D.Turnier.Punkte1, p2 = F->D.Turnier.Punkte2;
        Antworten.push_back(Ergebnis(ModalResult::Nein));
        F->UhrTimer(); // tick 11
        EXPECT_FALSE(F->Uhr.isActive());
        EXPECT_EQ(F->D.Turnier.Punkte1, p1 + (amZug == 2));
        EXPECT_EQ(F->D.Turnier.Punkte2, p2 + (amZug == 1));
    }
}

TEST_F(Spielablauf, ProZugSetztZurueckProSpielLaeuftWeiter) {
    for (std::uint8_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        ZweiMenschen(modus, 30);
        F->D.Turnier.SpielNr = 0;
        F->NextGame();
        F->D.Turnier.Restzeit2 = 12; // what player 2 has left from his last turn
        F->UhrTimer();
        F->UhrTimer();
        EXPECT_EQ(F->D.Turnier.Restzeit1, 28);
        F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[21].X + 10, FeldPos[21].Y + 10);
        F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[17].X + 10, FeldPos[17].Y + 10);
        ASSERT_EQ(F->D.Turnier.AmZug, 2);
        EXPECT_EQ(F->D.Turnier.Restzeit2, modus == 1 ? 30 : 12);
        EXPECT_TRUE(F->sek2->isVisibleTo(F.get()));
        EXPECT_FALSE(F->Sek1->isVisibleTo(F.get()));
        // The clock runs on through the change of turn.
        EXPECT_TRUE(F->Uhr.isActive());
    }
}

} // namespace
