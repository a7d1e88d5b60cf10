// SPDX-License-Identifier: GPL-3.0-or-later
// Take back, hint, playing strength, the standard keys and what the window
// keeps when the program ends, on a real main window in a working directory
// of its own.
#include "Fixture.h"
#include "dialogs/SiegForm.h"
#include "files/Turnierdatei.h"
#include "game/Zuege.h"
#include "lang/Einstellungen.h"
#include "unit/files/Testdatensatz.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace {

bool LegalerZug(const TTurnier& t, std::uint8_t spieler, std::uint8_t von, std::uint8_t nach) {
    const auto zuege = LegaleZuege(t, spieler);
    return std::find(zuege.begin(), zuege.end(), TZug{von, nach}) != zuege.end();
}

class Spielhilfen : public HauptfensterTest {
  protected:
    QTemporaryDir Ordner;
    QString Vorher;

    void SetUp() override {
        HauptfensterTest::SetUp();
        Vorher = QDir::currentPath();
        QDir::setCurrent(Ordner.path());
    }
    void TearDown() override {
        F.reset();
        QDir::setCurrent(Vorher);
    }
    // A window on screen whose first settings dialog begins a tournament
    // against the computer.
    void ZeigeMitTurnier() {
        Erzeuge();
        Antworten.push_back(Ergebnis(ModalResult::Ok));
        F->show();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        QTRY_VERIFY(Antworten.empty());
        ASSERT_EQ(F->D.Turnier.Gegner, 0);
        ASSERT_EQ(F->D.Turnier.AmZug, 1);
    }
    // Player 1 makes his first legal move by mouse; the computer announces.
    void ZieheErstenZug() {
        const TZug z = LegaleZuege(F->D.Turnier, 1).front();
        F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[z.Von].X + 20, FeldPos[z.Von].Y + 20);
        F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[z.Nach].X + 20, FeldPos[z.Nach].Y + 20);
    }
    TTurnier Zuletzt() {
        TTurnier t{};
        EXPECT_EQ(LiesTurnierdatei("zuletzt.SAV", t), LadeErgebnis::Ok);
        return t;
    }
};

TEST_F(Spielhilfen, MenuepunkteUndTasten) {
    Erzeuge();
    struct Punkt {
        QAction* aktion;
        QMenu* menue; // nullptr: the menu bar
        const char* text;
        QKeySequence taste;
    } punkte[] = {
        {F->NewGame, F->Spiel, "&Neues Turnier", QKeySequence("Ctrl+N")},
        {F->LoadGame, F->Spiel, "Turnier &laden", QKeySequence("Ctrl+O")},
        {F->SaveGame, F->Spiel, "Turnier s&peichern", QKeySequence("Ctrl+S")},
        {F->Zurueck, F->Spiel, "Zug &zurücknehmen", QKeySequence("Ctrl+Z")},
        {F->Tipp, F->Spiel, "&Tipp", QKeySequence("H")},
        {F->Beenden, F->Spiel, "&Beenden", QKeySequence("Ctrl+Q")},
        {F->Hilfe, nullptr, "&Hilfe", QKeySequence("F1")},
    };
    for (const Punkt& p : punkte) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(p.aktion->text(), QString::fromUtf8(p.text));
        EXPECT_EQ(p.aktion->shortcut(), p.taste);
        if (p.menue) {
            EXPECT_TRUE(p.menue->actions().contains(p.aktion));
        }
        // None of them is a key of player 2.
        const int taste = p.taste[0].key();
        EXPECT_EQ(VirtuellerCode(taste, false), 0);
        EXPECT_EQ(VirtuellerCode(taste, true), 0);
    }
    EXPECT_EQ(F->Spielstaerke->menuAction()->text(), QString::fromUtf8("Spielstärke"));
    EXPECT_TRUE(F->Optionen->actions().contains(F->Spielstaerke->menuAction()));
    EXPECT_TRUE(F->Normal->isChecked()) << "Normal is the default";
    EXPECT_EQ(F->Spieler.Stufe, Spielstaerke::Normal);
    EXPECT_FALSE(F->Stark->isChecked());
}

TEST_F(Spielhilfen, ZuruecknehmenPerTasteUndFreigabe) {
    ZeigeMitTurnier();
    EXPECT_FALSE(F->Zurueck->isEnabled());
    EXPECT_TRUE(F->Tipp->isEnabled());
    const TTurnier vorher = F->D.Turnier;
    ZieheErstenZug();
    EXPECT_TRUE(F->Uhr.isActive()); // the computer's move is announced
    EXPECT_TRUE(F->Zurueck->isEnabled());
    EXPECT_FALSE(F->Tipp->isEnabled()) << "not the human's turn";
    F->UhrTimer();
    EXPECT_EQ(F->D.Turnier.AmZug, 1);

    QTest::keyClick(F.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bild(F->D.Turnier), Bild(vorher));
    EXPECT_EQ(F->D.Turnier.AmZug, 1);
    EXPECT_FALSE(F->Zurueck->isEnabled());
    EXPECT_TRUE(F->SFarbe1->isVisibleTo(F.get()));
    EXPECT_FALSE(F->SFarbe2->isVisibleTo(F.get()));

    // While the answer is only announced, its clock goes with it.
    ZieheErstenZug();
    QTest::keyClick(F.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bild(F->D.Turnier), Bild(vorher));
    EXPECT_FALSE(F->Uhr.isActive());
}

TEST_F(Spielhilfen, TippZeigtDenZugDesStaerkstenComputers) {
    ZeigeMitTurnier();
    const TTurnier vorher = F->D.Turnier;
    const QImage ohne = F->Spielfeld->Sichtbar();
    QTest::keyClick(F.get(), Qt::Key_H);
    TComputerspieler meister(1);
    std::uint8_t von = 0, nach = 0;
    ASSERT_TRUE(meister.Tipp(vorher, 1, {}, von, nach));
    EXPECT_EQ(F->D.TippVon, von);
    EXPECT_EQ(F->D.TippNach, nach);
    EXPECT_EQ(Bytes(F->D.Turnier), Bytes(vorher)) << "nothing moves";
    EXPECT_NE(F->Spielfeld->Sichtbar(), ohne) << "the markers show";
    EXPECT_EQ(F->D.Startfeld, 0);
}

// The master thinks on its own thread once the player's move is on the
// board; taken back meanwhile, its answer is dropped; left alone, it shows
// its move before the tick makes it.
TEST_F(Spielhilfen, MeisterDenktNachDemZeichnenUndVergisstVerworfenes) {
    ZeigeMitTurnier();
    F->Meister->trigger();
    const TTurnier vorher = F->D.Turnier;
    const QImage davor = F->Spielfeld->Sichtbar();
    ZieheErstenZug();
    ASSERT_TRUE(F->Ablauf.Denkt);
    EXPECT_NE(F->Spielfeld->Sichtbar(), davor) << "the player's move is drawn before the answer";
    EXPECT_TRUE(F->Uhr.isActive());
    QTest::keyClick(F.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(F->Ablauf.Denkt);
    QTest::qWait(1200);
    EXPECT_EQ(Bild(F->D.Turnier), Bild(vorher)) << "a dropped answer changes nothing";
    EXPECT_EQ(F->D.Startfeld, 0);
    EXPECT_FALSE(F->Uhr.isActive());

    ZieheErstenZug();
    QTRY_VERIFY_WITH_TIMEOUT(F->D.Startfeld != 0, 5000);
    EXPECT_TRUE(LegalerZug(F->D.Turnier, 2, F->D.Startfeld, F->D.Zielfeld));
    F->UhrTimer();
    EXPECT_EQ(F->D.Turnier.AmZug, 1);
}

// The menu's tick and the computer player's level are one choice, kept in
// the program's settings across a restart.
TEST_F(Spielhilfen, SpielstaerkeBleibtUeberDenNeustart) {
    Erzeuge();
    EXPECT_EQ(F->Spielstaerke->actions(),
              (QList<QAction*>{F->Anfaenger, F->Normal, F->Stark, F->Meister}));
    const TTurnier t = [] {
        TTurnier t = Testdatensatz();
        t.Gegner = 0;
        return t;
    }();
    TStarkeDaten daten;
    std::uint8_t sv = 0, sn = 0, von = 0, nach = 0;
    ASSERT_TRUE(WaehleStarkenZug(t, 2, {}, daten, sv, sn));
    F->Stark->trigger();
    ASSERT_TRUE(F->Spieler.Waehle(t, 2, {}, von, nach));
    EXPECT_EQ(von, sv);
    EXPECT_EQ(nach, sn);

    struct Fall {
        QAction* TMainform::*aktion;
        Spielstaerke stufe;
    } const faelle[] = {{&TMainform::Stark, Spielstaerke::Stark},
                        {&TMainform::Meister, Spielstaerke::Meister},
                        {&TMainform::Anfaenger, Spielstaerke::Anfaenger},
                        {&TMainform::Normal, Spielstaerke::Normal}};
    for (const Fall& f : faelle) {
        (F.get()->*f.aktion)->trigger();
        EXPECT_EQ(F->Spieler.Stufe, f.stufe);
        F = std::make_unique<TMainform>(P, K);
        EXPECT_EQ(F->Spieler.Stufe, f.stufe) << "kept in the program's settings";
        for (QAction* a : F->Spielstaerke->actions())
            EXPECT_EQ(a->isChecked(), a == F.get()->*f.aktion) << a->text().toStdString();
    }
    EXPECT_TRUE(QFile::exists("wupe.ini"));
    EXPECT_FALSE(QFile::exists("zuletzt.SAV")) << "no tournament was begun";
}

// Every way the program ends keeps the tournament in progress.
TEST_F(Spielhilfen, BeendenSichertZuletzt) {
    struct Weg {
        const char* name;
        std::function<void(TMainform&)> ende;
    } wege[] = {
        {"Beenden", [](TMainform& f) { f.Beenden->trigger(); }},
        {"closing the window", [](TMainform& f) { f.close(); }},
    };
    for (const Weg& w : wege) {
        SCOPED_TRACE(w.name);
        QFile::remove("zuletzt.SAV");
        ZeigeMitTurnier();
        ZieheErstenZug();
        F->UhrTimer();
        w.ende(*F);
        EXPECT_EQ(Bytes(Zuletzt()), Bytes(F->D.Turnier));
    }
    // "Nein" after a win keeps the tournament with the next game set up, a
    // position that can be played on from.
    QFile::remove("zuletzt.SAV");
    ZeigeMitTurnier();
    Antworten.push_back([](QDialog& d) {
        static_cast<TSiegForm&>(d).SpielEndeButton->click();
        return ModalResult::Nein;
    });
    F->Zeige(F->Ablauf.SpielEnde(1));
    EXPECT_EQ(Beendet, 1);
    const TTurnier t = Zuletzt();
    EXPECT_EQ(t.Punkte1, 1);
    EXPECT_EQ(t.SpielNr, 2);
    EXPECT_EQ(t.AmZug, 2);
    EXPECT_EQ(Bild(t), "22222/2...2/...../1...1/11111");

    // The load dialogs of the next run offer it first, until a file was chosen.
    Erzeuge();
    F->LoadGameClick();
    ASSERT_EQ(Dateiwuensche.size(), 1u);
    EXPECT_EQ(Dateiwuensche[0].Auswahl, QDir::current().filePath("zuletzt.SAV"));
    F->D.DateiGewaehlt = true;
    F->LoadGameClick();
    EXPECT_TRUE(Dateiwuensche.back().Auswahl.isEmpty());
}

// The moves are kept as they are made, without waiting for the end: a move
// that wins is on disk while the victory dialog is still open, as the next
// game that "Ja" begins (and that quitting then keeps).
TEST_F(Spielhilfen, JederZugWirdSofortGesichert) {
    const auto warteAufZuletzt = [this](const TTurnier& soll) {
        TTurnier t{};
        for (int i = 0; i < 500; ++i) {
            if (LiesTurnierdatei("zuletzt.SAV", t) == LadeErgebnis::Ok && Bytes(t) == Bytes(soll))
                return true;
            QTest::qWait(10);
        }
        ADD_FAILURE() << "zuletzt.SAV does not hold " << Bild(soll);
        return false;
    };
    ZeigeMitTurnier();
    ZieheErstenZug();
    warteAufZuletzt(F->D.Turnier);
    F->UhrTimer(); // the computer's answer
    warteAufZuletzt(F->D.Turnier);

    // Player 1 completes his occupation of player 2's home points.
    TTurnier& t = F->D.Turnier;
    const TTurnier fast = Brettbild("11111/1..../...1./2...2/22222", "");
    for (int i = 1; i <= 25; ++i) t.Brett[i] = fast.Brett[i];
    t.AmZug = 1;
    TTurnier naechstes = t;
    naechstes.Punkte1 = 1;
    naechstes.SpielNr = 2;
    naechstes.AmZug = 2;
    const TTurnier start = Brettbild("22222/2...2/...../1...1/11111", "");
    for (int i = 1; i <= 25; ++i) naechstes.Brett[i] = start.Brett[i];
    bool imDialog = false;
    Antworten.push_back([&](QDialog&) {
        imDialog = warteAufZuletzt(naechstes);
        return ModalResult::Ja;
    });
    F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[14].X + 20, FeldPos[14].Y + 20);
    F->SpielfeldMouseDown(Qt::LeftButton, FeldPos[10].X + 20, FeldPos[10].Y + 20);
    EXPECT_TRUE(imDialog);
    F->Beenden->trigger();
    EXPECT_EQ(Bytes(Zuletzt()), Bytes(naechstes)) << "quitting after Ja keeps the same";
}

TEST_F(Spielhilfen, FehlgeschlagenesSichernBeendetTrotzdem) {
    ZeigeMitTurnier();
    ZieheErstenZug();
    // The move is kept already; the end has more to keep (the hint switch)
    // and fails to.
    F->SichereZuletzt();
    const TTurnier alt = Zuletzt();
    F->ZughilfeClick();
    ASSERT_NE(F->D.Turnier.MitZughilfe, alt.MitZughilfe);
    // No file may grow beyond a few bytes: the save fails part-way, even
    // where the test runs with every permission.
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    auto* signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = vorher;
    klein.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &klein);
    F->Beenden->trigger();
    F->P.BeendeProgramm();
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(Beendet, 1);
    EXPECT_FALSE(F->isVisible());
    EXPECT_TRUE(Meldungen.empty()) << "no box stands in the way";
    EXPECT_EQ(Bytes(Zuletzt()), Bytes(alt));
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file stays";
}

} // namespace
