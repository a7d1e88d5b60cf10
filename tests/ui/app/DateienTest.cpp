// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading from the main menu, and what a load brings back.
#include "Fixture.h"
#include "files/Turnierdatei.h"
#include "lang/Fenstertexte.h"
#include "unit/files/Testdatensatz.h"

#include <QAction>
#include <QDir>
#include <cstring>

namespace {

// Drives the save and load commands of a real main window against files in a temporary folder. A
// test answers the file dialog either through its own P.WaehleDatei, which can look at the window
// while the dialog is open, or by queueing a path in Dateiantworten. It then compares the record,
// clock, switches and recorded messages with what the command should leave behind.
class Dateien : public HauptfensterMitOrdner {};

TEST_F(Dateien, SpeichernHaeltDieUhrAnUndSchreibtDenDatensatz) {
    F->D.Turnier = Testdatensatz();
    LaufendeUhr(true);
    // Starts as true, so the test also fails if the dialog callback is never called.
    bool liefImDialog = true;
    P.WaehleDatei = [&](const DateiDialogWunsch& w) {
        liefImDialog = F->Uhr.isActive();
        EXPECT_EQ(w.Titel, "Turnier speichern");
        EXPECT_TRUE(w.Speichern);
        return Pfad("a.SAV");
    };
    F->SaveGameClick();
    EXPECT_FALSE(liefImDialog);
    EXPECT_TRUE(F->Uhr.isActive());
    TTurnier gelesen;
    ASSERT_EQ(LiesTurnierdatei(Pfad("a.SAV").toStdString(), gelesen), LadeErgebnis::Ok);
    EXPECT_EQ(Bytes(gelesen), Bytes(F->D.Turnier));
    // A stopped clock stays stopped; a failed save says so.
    LaufendeUhr(false);
    // Nothing creates the folder "fehlt", so the file cannot be opened for writing.
    P.WaehleDatei = [&](const DateiDialogWunsch&) { return Pfad("fehlt/b.SAV"); };
    F->SaveGameClick();
    EXPECT_FALSE(F->Uhr.isActive());
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen[0].Text, QString::fromStdString(Wort(Ft::SpeicherFehler)));
    EXPECT_EQ(Meldungen[0].Titel, "Fehler");
    EXPECT_FALSE(Meldungen[0].Ecke.has_value());
}

TEST_F(Dateien, LadenStelltTurnierUndSchalterWiederHer) {
    for (std::uint8_t modus : {1, 2}) {
        SCOPED_TRACE(modus);
        TTurnier gespeichert = Testdatensatz();
        gespeichert.Zeitmodus = modus;
        ASSERT_TRUE(SchreibeTurnierdatei(Pfad("t.SAV").toStdString(), gespeichert));
        // Values other than the expected 0 and 1, so that the reset by the load shows.
        F->D.Startfeld = 7;
        F->D.Cursorfeld = 13;
        LaufendeUhr(true);
        bool liefImDialog = true;
        P.WaehleDatei = [&](const DateiDialogWunsch& w) {
            liefImDialog = F->Uhr.isActive();
            EXPECT_EQ(w.Titel, "Turnier laden");
            return Pfad("t.SAV");
        };
        // Both rounds share one recorder; without this, the second could pass on the music start
        // of the first.
        K.Musik.clear();
        F->LoadGameClick();
        EXPECT_FALSE(liefImDialog); // no time runs out behind the dialog
        // Unlike saving, a load leaves a clock that ran before it stopped.
        EXPECT_FALSE(F->Uhr.isActive());
        const TTurnier& t = F->D.Turnier;
        EXPECT_EQ(Bild(t), Bild(gespeichert));
        // The expected times depend on the mode: 300 for both players in mode 1, 125 and 40 in
        // mode 2.
        EXPECT_EQ(t.Restzeit1, modus == 1 ? 300 : 125);
        EXPECT_EQ(t.Restzeit2, modus == 1 ? 300 : 40);
        EXPECT_EQ(F->D.Startfeld, 0);
        EXPECT_EQ(F->D.Cursorfeld, 1);
        EXPECT_TRUE(F->Zughilfe->isChecked());
        EXPECT_FALSE(F->TonAn->isChecked());
        EXPECT_TRUE(F->SoundAn->isChecked()); // the record has the music on
        ASSERT_FALSE(K.Musik.empty());
        EXPECT_EQ(K.Musik.back().rfind("start:", 0), 0u);
        // 65244 lies above 32767; read as a signed 16-bit number it would show as -292.
        EXPECT_EQ(F->PSpielstand->Caption, "4660 : 65244");
        EXPECT_EQ(F->LSpieler1->text(), "Jürgen");
        EXPECT_EQ(F->PRegeln->Caption, "Spielregeln : Auswahl (Senkrecht, Steintausch)");
        // The window is never shown here, so isVisible() would be false throughout; isVisibleTo()
        // tells whether the control would appear along with it.
        EXPECT_TRUE(F->sek2->isVisibleTo(F.get()));
        EXPECT_TRUE(F->SFarbe2->isVisibleTo(F.get()));
        EXPECT_FALSE(F->SFarbe1->isVisibleTo(F.get()));
    }
}

TEST_F(Dateien, FehlerBeimLadenAendernNichts) {
    QFile kurz(Pfad("kurz.SAV"));
    ASSERT_TRUE(kurz.open(QIODevice::WriteOnly));
    kurz.write(QByteArray(167, '\0'));
    kurz.close();
    TTurnier falsch = Testdatensatz();
    // One changed character in Kennung; the file is otherwise written normally, so it fails by
    // content, not by length.
    falsch.Kennung.Zeichen[1] = 'u';
    ASSERT_TRUE(SchreibeTurnierdatei(Pfad("falsch.SAV").toStdString(), falsch));
    struct Fall {
        const char* datei;
        const char* text;
    } faelle[] = {{"kurz.SAV", Wort(Ft::LadeFehler).c_str()},
                  {"falsch.SAV", Wort(Ft::FalscheDaten).c_str()}};
    const TTurnier vorher = F->D.Turnier;
    for (const auto& f : faelle) {
        Meldungen.clear();
        Dateiantworten.push_back(Pfad(f.datei));
        F->LoadGameClick();
        ASSERT_EQ(Meldungen.size(), 1u);
        EXPECT_EQ(Meldungen[0].Text, QString::fromUtf8(f.text));
        // Compares the whole record, so a load that fails halfway may not leave a single field
        // changed.
        EXPECT_EQ(std::memcmp(&vorher, &F->D.Turnier, sizeof vorher), 0);
    }
    // Cancelling shows nothing.
    Meldungen.clear();
    F->LoadGameClick();
    EXPECT_TRUE(Meldungen.empty());
}

TEST_F(Dateien, DateidialogeBeginnenImOrdnerDerLetztenDatei) {
    // Only the save gets an answer; the load that follows is cancelled, but its request is still
    // recorded.
    Dateiantworten.push_back(Pfad("x.SAV"));
    F->SaveGameClick();
    F->LoadGameClick();
    ASSERT_EQ(Dateiwuensche.size(), 2u);
    EXPECT_EQ(Dateiwuensche[0].Ordner, QDir::currentPath());
    EXPECT_EQ(QDir(Dateiwuensche[1].Ordner), QDir(Ordner.path()));
    // The working directory itself never moves.
    EXPECT_NE(QDir::currentPath(), QDir(Ordner.path()).absolutePath());
}

} // namespace
