// SPDX-License-Identifier: GPL-3.0-or-later
// The language menu and what a language changes, on a real main window in a
// working directory of its own.
#include "Fixture.h"
#include "TempOrdner.h"
#include "Testdaten.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>

namespace {

class Sprachwahl : public HauptfensterTest {
  protected:
    TempOrdner Temp;
    const QDir Ordner{QString::fromStdString(Temp.Pfad())};
    QString Vorher;

    void SetUp() override {
        HauptfensterTest::SetUp();
        Vorher = QDir::currentPath();
        QDir::setCurrent(Ordner.path());
    }
    void TearDown() override { QDir::setCurrent(Vorher); }

    // The language file we ship, with its first lines replaced.
    void Sprachdatei(const QByteArray& kopf) {
        QFile quelle(QString::fromStdString(Testdaten("../assets/sprache.ini").string()));
        ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
        QByteArray inhalt = quelle.readAll();
        inhalt = kopf + inhalt.mid(inhalt.indexOf("[Hilfedatei]"));
        QFile ziel("sprache.ini");
        ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
        ziel.write(inhalt);
    }
    QByteArray Inhalt() {
        QFile f("sprache.ini");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(Sprachwahl, OhneSprachdateiKeinSprachmenueUndDeutsch) {
    Erzeuge();
    F->Sprachstart();
    EXPECT_FALSE(F->Sprache->menuAction()->isVisible());
    EXPECT_FALSE(F->N3->isVisible());
    EXPECT_EQ(F->Spiel->title(), "&Spiel");
    EXPECT_EQ(F->HelpFile, "dwupe.hlp");
}

// A language file too large to be read counts as missing, and says so.
TEST_F(Sprachwahl, ZuGrosseSprachdateiGiltAlsFehlendMitMeldung) {
    Sprachdatei("[Sprache]\r\nVorhanden=111111\r\nAktuell=Englisch\r\n\r\n;" +
                QByteArray(2 << 20, 'x') + "\r\n");
    Erzeuge();
    F->Sprachstart();
    EXPECT_FALSE(F->Sprache->menuAction()->isVisible());
    EXPECT_EQ(F->Spiel->title(), "&Spiel");
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_TRUE(Meldungen[0].Text.contains(QDir::currentPath() + "/sprache.ini"));
    EXPECT_TRUE(Meldungen[0].Text.contains("zu groß"));
}

TEST_F(Sprachwahl, MaskeZeigtNurAngeboteneSprachen) {
    struct Fall {
        const char* maske;
        std::array<bool, 6> sichtbar;
    } faelle[] = {
        {"100000", {true, false, false, false, false, false}},
        {"101010", {true, false, true, false, true, false}},
        {"00000", {false, false, false, false, false, true}},
        {"111111", {true, true, true, true, true, true}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.maske);
        Sprachdatei(QByteArray("[Sprache]\r\nVorhanden=") + f.maske +
                    "\r\nAktuell=Deutsch\r\n\r\n");
        Erzeuge();
        F->Sprachstart();
        EXPECT_TRUE(F->Sprache->menuAction()->isVisible());
        QAction* items[] = {F->Deutsch,     F->Englisch, F->Franzoesisch,
                            F->Italienisch, F->Spanisch, F->Portugiesisch};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(items[i]->isVisible(), f.sichtbar[i]) << i;
    }
}

TEST_F(Sprachwahl, EnglischBeimStartUebersetztMenueDialogeUndLeisten) {
    Sprachdatei("[Sprache]\r\nVorhanden=111111\r\nAktuell=Englisch\r\n\r\n");
    Erzeuge();
    F->Sprachstart();
    EXPECT_TRUE(F->Englisch->isChecked());
    EXPECT_FALSE(F->Deutsch->isChecked());
    EXPECT_EQ(F->NewGame->text(), "&New tournament");
    EXPECT_EQ(F->Optionenform->RGegner->title(), "Choice of opponent");
    EXPECT_EQ(F->Optionenform->LSpieler1->text(), "Player: 1");
    EXPECT_EQ(F->RegelnForm->SCheck->text(), "Vertical");
    EXPECT_EQ(F->HelpFile, "EWupe.hlp");
    EXPECT_EQ(F->Zurueck->text(), "&Undo move");
    EXPECT_EQ(F->Spielstaerke->title(), "Playing strength");
    const QStringList stufen = {"Beginner", "Normal", "Strong", "Master"};
    QStringList gesehen;
    for (const QAction* a : F->Spielstaerke->actions()) gesehen << a->text();
    EXPECT_EQ(gesehen, stufen);
    // The end button still ends the program: its text is the end text.
    EXPECT_EQ(F->Optionenform->AbbruchButton->text(), "Quit game");
    EXPECT_EQ(F->D.TextZurueck, "Back to game");
    // What a screen reader says on the points of a hint.
    EXPECT_EQ(F->D.TextTippVon, "Hint: from");
    EXPECT_EQ(F->D.TextTippNach, "Hint: to");
    // Bars, default names and the options menu follow as well.
    EXPECT_EQ(F->PRegeln->Caption, "Rules: Classic");
    EXPECT_EQ(F->TonAn->text(), "Sound &effects");
    EXPECT_EQ(F->LSpieler1->text(), "Player");
    EXPECT_EQ(F->LSpieler2->text(), "Computer");
    EXPECT_EQ(Text(F->D.Turnier.Name1), "Player");
    // After the first settings dialog the back button takes the language's text.
    Antworten.push_back(Ergebnis(ModalResult::Ok));
    F->NewGameClick(true);
    EXPECT_EQ(F->Optionenform->AbbruchButton->text(), "Back to game");
}

// A name that is no language (also one in another case) keeps the German
// texts, and the tick says so.
TEST_F(Sprachwahl, HaekchenBeiDerSpracheDerTexte) {
    for (const char* name : {"englisch", "ENGLISCH", "Klingonisch"}) {
        SCOPED_TRACE(name);
        Sprachdatei(QByteArray("[Sprache]\r\nVorhanden=111111\r\nAktuell=") + name + "\r\n\r\n");
        Erzeuge();
        F->Sprachstart();
        EXPECT_EQ(F->NewGame->text(), "&Neues Turnier");
        EXPECT_TRUE(F->Deutsch->isChecked());
        EXPECT_FALSE(F->Englisch->isChecked());
    }
}

// The toolkit's own dialogs (file dialogs and their questions) speak the
// language of the interface, from the start and after every change.
TEST_F(Sprachwahl, DieDateidialogeSprechenDieGewaehlteSprache) {
    const auto suchenIn = [] { return QFileDialog::tr("Look in:"); };
    Erzeuge();
    F->Sprachstart(); // no language file: German
    EXPECT_EQ(suchenIn(), "Suchen in:");
    Sprachdatei("[Sprache]\r\nVorhanden=111111\r\nAktuell=Englisch\r\n\r\n");
    Erzeuge();
    F->Sprachstart();
    EXPECT_EQ(suchenIn(), "Look in:");
    const std::pair<QAction*, QString> wahlen[] = {
        {F->Franzoesisch, "Voir dans :"}, {F->Deutsch, "Suchen in:"}, {F->Englisch, "Look in:"}};
    for (const auto& [sprache, text] : wahlen) {
        sprache->setChecked(true);
        F->SprachwahlClick(sprache);
        EXPECT_EQ(suchenIn(), text) << sprache->objectName().toStdString();
    }
}

TEST_F(Sprachwahl, WahlWirdGeschriebenUndDeutschNimmtDieVorgaben) {
    Sprachdatei("[Sprache]\r\nVorhanden=111111\r\nAktuell=Deutsch\r\n\r\n");
    QFile::setPermissions("sprache.ini", QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    Erzeuge();
    F->Sprachstart();
    // German at start leaves the window design's texts.
    EXPECT_EQ(F->Optionenform->LSpieler1->text(), "Spieler Nr.1 :");
    F->Englisch->setChecked(true);
    F->SprachwahlClick(F->Englisch);
    EXPECT_EQ(F->D.AktSprache, "Englisch");
    EXPECT_TRUE(Inhalt().contains("Aktuell=Englisch"));
    EXPECT_TRUE(QFile::permissions("sprache.ini") & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFile::permissions("sprache.ini") & QFileDevice::ReadGroup);
    F->Deutsch->setChecked(true);
    F->SprachwahlClick(F->Deutsch);
    EXPECT_EQ(F->Optionenform->LSpieler1->text(), "Spieler Nr.: 1");
    EXPECT_EQ(F->Spiel->title(), "&Spiel");
    EXPECT_EQ(F->HelpFile, "DWupe.hlp");
}

TEST_F(Sprachwahl, VonCdWirdNichtsGeschrieben) {
    Sprachdatei("[Sprache]\r\nVorhanden=111111\r\nAktuell=Deutsch\r\n\r\n");
    Erzeuge();
    F->Sprachstart();
    F->D.VonCD = true;
    const QByteArray vorher = Inhalt();
    F->Englisch->setChecked(true);
    F->SprachwahlClick(F->Englisch);
    EXPECT_EQ(Inhalt(), vorher);
    EXPECT_EQ(F->D.AktSprache, "Deutsch");
    EXPECT_TRUE(F->Deutsch->isChecked());
}

TEST_F(Sprachwahl, NichtSchreibbarMeldetUndAendertNichts) {
    // A folder in the file's place cannot be written, also not by root.
    QDir().mkdir("sprache.ini");
    Erzeuge();
    F->D.AktSprache = "Deutsch";
    const QString vorher = F->NewGame->text();
    F->Englisch->setChecked(true);
    F->SprachwahlClick(F->Englisch);
    ASSERT_EQ(Meldungen.size(), 1u);
    EXPECT_TRUE(Meldungen[0].Text.contains(QDir::currentPath() + "/sprache.ini"));
    EXPECT_EQ(F->D.AktSprache, "Deutsch");
    EXPECT_EQ(F->NewGame->text(), vorher);
    EXPECT_TRUE(F->Deutsch->isChecked());
}

} // namespace
