// SPDX-License-Identifier: GPL-3.0-or-later
// What the window makes of the flow's results: the bars, the victory
// dialog, the timer, and the timer held while a dialog is open.
#include "Fixture.h"
#include "TempOrdner.h"
#include "dialogs/InfoBox.h"
#include "dialogs/Optionenform.h"
#include "dialogs/SiegForm.h"
#include "files/Turnierdatei.h"
#include "game/Brettbild.h"

#include <QDir>
#include <QLabel>

namespace {

class Spielablauf : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
    }
    void Klick(int feld) {
        F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[feld].X + 28, FeldPos[feld].Y + 28);
    }
    // A tournament between two humans begun in the settings dialog, with
    // a limit of 30 seconds per move or per game.
    void ZeitTurnier(bool proSpiel) {
        Antworten.push_back([proSpiel](QDialog& d) {
            auto& o = static_cast<TOptionenform&>(d);
            o.RGegner->SetzeItemIndex(1);
            (proSpiel ? o.ProSpiel : o.ProZug)->setChecked(true);
            o.SAnzahl->setText("30");
            o.OKButton->click();
            return d.result();
        });
        F->NewGameClick();
    }
    bool Sichtbar(QWidget* w) { return w->isVisibleTo(F.get()); }
};

TEST_F(Spielablauf, StartZeigtDieGrundstellungMitSpieler1AmZug) {
    const TTurnier& t = F->D.Turnier;
    EXPECT_EQ(Bild(t), "22222/2...2/...../1...1/11111");
    EXPECT_EQ(t.SpielNr, 1);
    EXPECT_EQ(t.AmZug, 1);
    EXPECT_EQ(t.MitZughilfe, 1);
    EXPECT_EQ(t.MitTon, 1);
    EXPECT_EQ(t.MitMusik, 0);
    // Seeded by the settings dialog, which is created after the window.
    EXPECT_EQ(Text(t.Name1), "Spieler");
    EXPECT_EQ(Text(t.Name2), "Computer");
}

TEST_F(Spielablauf, LeisteZeigtBalkenUndZeitDesSpielersAmZug) {
    struct Fall {
        std::uint8_t amZug, zeitmodus;
        bool farbe1, farbe2, sek1, sek2;
    } faelle[] = {
        {1, 0, true, false, false, false},
        {2, 0, false, true, false, false},
        {1, 1, true, false, true, false},
        {2, 2, false, true, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.amZug) << " mode " << int(f.zeitmodus));
        F->D.Turnier.AmZug = f.amZug;
        F->D.Turnier.Zeitmodus = f.zeitmodus;
        F->D.Turnier.Restzeit1 = 41;
        F->D.Turnier.Restzeit2 = 42;
        Folgen folgen;
        folgen.AmZugNeu = true;
        F->Zeige(folgen);
        EXPECT_EQ(Sichtbar(F->SFarbe1), f.farbe1);
        EXPECT_EQ(Sichtbar(F->SFarbe2), f.farbe2);
        EXPECT_EQ(Sichtbar(F->Sek1), f.sek1);
        EXPECT_EQ(Sichtbar(F->sek2), f.sek2);
        if (f.sek1) {
            EXPECT_EQ(F->Sek1->text(), "41 Sek.");
        }
        if (f.sek2) {
            EXPECT_EQ(F->sek2->text(), "42 Sek.");
        }
    }
}

// With a limit per game the label of the side whose turn begins shows its
// time at once, not what it showed before.
TEST_F(Spielablauf, ZeitDesNeuenSpielersStimmtSofort) {
    // Per game first: in a fresh window player 2's label still shows its
    // design caption.
    for (bool proSpiel : {true, false}) {
        SCOPED_TRACE(proSpiel);
        ZeitTurnier(proSpiel);
        Klick(21);
        F->UhrTimer();
        F->UhrTimer();
        Klick(17);
        ASSERT_EQ(F->D.Turnier.AmZug, 2);
        EXPECT_TRUE(Sichtbar(F->sek2));
        EXPECT_FALSE(Sichtbar(F->Sek1));
        EXPECT_EQ(F->sek2->text(), "30 Sek.");
        EXPECT_EQ(F->Sek1->text(), "28 Sek.");
    }
}

TEST_F(Spielablauf, SiegerdialogMitNamePlatzUndPunkten) {
    Setze(F->D.Turnier.Name1, "J\xfcrgen");
    Setze(F->D.Turnier.Name2, "Bernd");
    struct Fall {
        std::uint8_t gegner, sieger;
        const char* name;
    } faelle[] = {{0, 2, "der Computer"}, {1, 2, "Bernd"}, {1, 1, "Jürgen"}};
    for (const auto& f : faelle) {
        F->D.Turnier.Gegner = f.gegner;
        QString gesehen;
        QPoint ort;
        Antworten.push_back([&](QDialog& d) {
            gesehen = F->SiegForm->SiegerName->text();
            ort = d.pos();
            return ModalResult::Nein;
        });
        F->Zeige(F->Ablauf.SpielEnde(f.sieger));
        EXPECT_EQ(gesehen, QString::fromUtf8(f.name));
        QRect r = F->frameGeometry();
        EXPECT_EQ(ort, QPoint(r.x() + (r.width() - 290) / 2, r.y() + (r.height() - 190) / 2));
    }
    EXPECT_EQ(F->PSpielstand->Caption, "1 : 2");
    // Yes begins the next game, shown at once.
    F->D.Turnier.Gegner = 1;
    Antworten.push_back(Ergebnis(ModalResult::Ja));
    F->Zeige(F->Ablauf.SpielEnde(1));
    EXPECT_EQ(F->D.Turnier.SpielNr, 2);
    EXPECT_TRUE(Sichtbar(F->SFarbe2));
    EXPECT_FALSE(Sichtbar(F->SFarbe1));
}

// Spent times are full again when the victory dialog's yes begins the next
// game, and the label of its first player says so.
TEST_F(Spielablauf, NachJaSindDieZeitenWiederVoll) {
    for (bool proSpiel : {true, false}) {
        SCOPED_TRACE(proSpiel);
        ZeitTurnier(proSpiel);
        Klick(21);
        F->UhrTimer();
        F->UhrTimer();
        Klick(17); // player 1 has 28 seconds left
        ASSERT_EQ(F->D.Turnier.AmZug, 2);
        Antworten.push_back(Ergebnis(ModalResult::Ja));
        for (int tick = 0; tick <= 30; ++tick) F->UhrTimer(); // player 2 runs out
        ASSERT_TRUE(Antworten.empty()) << "no victory dialog";
        ASSERT_EQ(F->D.Turnier.SpielNr, 2);
        EXPECT_EQ(F->D.Turnier.Restzeit1, 30);
        EXPECT_EQ(F->D.Turnier.Restzeit2, 30);
        ASSERT_TRUE(Sichtbar(F->sek2)); // game 2 begins with player 2
        EXPECT_EQ(F->sek2->text(), "30 Sek.");
    }
}

TEST_F(Spielablauf, DerTimerFolgtDerUhrDesAblaufs) {
    // The computer opens game 2: its move is shown and the timer runs.
    F->D.Turnier.Gegner = 0;
    F->Zeige(F->Ablauf.NextGame());
    EXPECT_TRUE(F->Uhr.isActive());
    EXPECT_EQ(F->Uhr.interval(), 1000);
    F->UhrTimer();
    EXPECT_FALSE(F->Uhr.isActive());
    EXPECT_EQ(F->D.Turnier.AmZug, 1);
    EXPECT_EQ(K.Effekte, std::vector<std::string>{"ton2.wav"});
    // A time-out, tick by tick, ends in the victory dialog.
    ZeitTurnier(false);
    Klick(13);
    EXPECT_TRUE(F->Uhr.isActive());
    for (int tick = 1; tick <= 30; ++tick) F->UhrTimer();
    EXPECT_EQ(F->Sek1->text(), "0 Sek.");
    Antworten.push_back([&](QDialog&) {
        EXPECT_FALSE(F->Uhr.isActive());
        return ModalResult::Nein;
    });
    F->UhrTimer();
    EXPECT_TRUE(Antworten.empty());
    EXPECT_EQ(F->PSpielstand->Caption, "0 : 1");
    EXPECT_FALSE(F->Uhr.isActive());
}

// No time runs out and no computer move is made behind a dialog: every
// modal dialog opened during a game holds the clock and puts it back.
TEST_F(Spielablauf, DialogeHaltenDieUhrAn) {
    TempOrdner temp;
    const QDir ordner(QString::fromStdString(temp.Pfad()));
    const QString datei = ordner.filePath("t.SAV");
    ASSERT_TRUE(SchreibeTurnierdatei(datei.toStdString(), F->D.Turnier));
    ZeitTurnier(false);
    Klick(13);
    ASSERT_TRUE(F->Uhr.isActive());
    auto haelt = [&] { EXPECT_FALSE(F->Uhr.isActive()); };
    // Cancelled file dialogs, the info dialog, a message box, the settings
    // dialog left with its back button.
    P.WaehleDatei = [&](const DateiDialogWunsch&) {
        haelt();
        return QString();
    };
    F->LoadGameClick();
    F->SaveGameClick();
    Antworten.push_back([&](QDialog& d) {
        haelt();
        EXPECT_NE(dynamic_cast<TInfoBox*>(&d), nullptr);
        return ModalResult::Ok;
    });
    F->InfoClick();
    P.Meldung = [&](const QString&, const QString&, std::optional<QPoint>) { haelt(); };
    K.MusikOk = false;
    F->SoundAnClick();
    Antworten.push_back([&](QDialog&) {
        haelt();
        return ModalResult::Abbrechen;
    });
    F->NewGameClick();
    EXPECT_TRUE(Antworten.empty());
    EXPECT_TRUE(F->Uhr.isActive());
    EXPECT_EQ(F->D.Turnier.Restzeit1, 30);
    // A save held it too and puts it back; a load ends it.
    P.WaehleDatei = [&](const DateiDialogWunsch&) {
        haelt();
        return datei;
    };
    F->SaveGameClick();
    EXPECT_TRUE(F->Uhr.isActive());
    F->LoadGameClick();
    EXPECT_FALSE(F->Uhr.isActive());
}

} // namespace
