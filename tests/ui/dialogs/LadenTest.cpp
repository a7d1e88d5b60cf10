// SPDX-License-Identifier: GPL-3.0-or-later
#include "Einstellungen.h"
#include "lang/Fenstertexte.h"

#include "TempOrdner.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "files/Turnierdatei.h"
#include "game/Spieldaten.h"
#include "game/Tabellen.h"
#include "platform/Steuerelemente.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstring>
#include <map>

namespace {

// A tournament that differs from the dialog's seed in opponent, names and time mode, so a load
// that does nothing cannot pass for a successful one.
TTurnier GespeichertesTurnier() {
    TTurnier t = LeeresTurnier();
    Setze(t.Kennung, "WU-PE");
    // The board is copied with its entry 0; the points themselves count from 1 to 25.
    for (int i = 0; i < 26; ++i) t.Brett[i] = Startbrett[i];
    t.AmZug = 2;
    t.Gegner = 1;
    Setze(t.Name1, "Anna");
    Setze(t.Name2, "Bert");
    t.SpielNr = 3;
    t.Punkte1 = 2;
    t.Zeitmodus = 2;
    t.Zeitlimit = 600;
    t.Restzeit1 = 412;
    return t;
}

// Comparing the bytes covers the whole record, so a field added later is included without a change
// here.
bool Gleich(const TTurnier& a, const TTurnier& b) {
    return std::memcmp(&a, &b, sizeof(TTurnier)) == 0;
}

// Returns void because ASSERT_TRUE needs it. The file is closed when f goes out of scope, so the
// bytes are written out before the caller starts a load.
void Schreibe(const QString& pfad, const QByteArray& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(Laden, AValidFileReplacesTheTournamentAndClosesWithYes) {
    TempOrdner temp;
    const QDir ordner(QString::fromStdString(temp.Pfad()));
    const QString pfad = ordner.filePath("turnier.SAV");
    const TTurnier gespeichert = GespeichertesTurnier();
    ASSERT_TRUE(SchreibeTurnierdatei(pfad.toStdString(), gespeichert));

    Einstellungen e;
    // The answer has to be queued before the click, because the click runs the whole load, file
    // dialog included, before it returns.
    e.s.Dateiantworten.push_back(pfad);
    e.form.show();
    QTest::mouseClick(e.form.LadenButton, Qt::LeftButton);
    EXPECT_FALSE(e.form.isVisible());
    // A loaded tournament closes with Ja and not with Ok, so the caller can tell it from confirmed
    // settings.
    EXPECT_EQ(e.form.result(), ModalResult::Ja);
    EXPECT_TRUE(Gleich(e.d.Turnier, gespeichert));
    EXPECT_EQ(QString::fromStdString(e.d.LetzterOrdner), QDir(ordner.path()).absolutePath());
    EXPECT_TRUE(e.s.Meldungen.empty());
    ASSERT_EQ(e.s.Dateiwuensche.size(), 1u);
    const DateiDialogWunsch& w = e.s.Dateiwuensche[0];
    EXPECT_EQ(w.Titel, "Tunier laden");
    EXPECT_EQ(w.Filter, "Turnierdateien (*.SAV)|*.SAV");
    EXPECT_EQ(w.Erweiterung, "SAV"); // as in the main menu, so a bare name finds the same file
    EXPECT_FALSE(w.Speichern);
}

TEST(Laden, AFailedLoadReportsAndLeavesEverythingAsItWas) {
    TempOrdner temp;
    const QDir ordner(QString::fromStdString(temp.Pfad()));
    const TTurnier gespeichert = GespeichertesTurnier();
    // Takes the record's bytes as the content of a valid file; the two damaged files below are
    // made from it.
    const QByteArray gueltig(reinterpret_cast<const char*>(&gespeichert), sizeof(TTurnier));
    QByteArray kleinbuchstaben = gueltig;
    // A single letter in the wrong case is enough for the file to be refused, so the identifier is
    // compared exactly. That failure has its own message, unlike a missing or short file.
    kleinbuchstaben[4] = 'p'; // "WU-pE"
    struct Fall {
        const char* name;
        QByteArray inhalt; // null: no such file
        const char* meldung;
    };
    const Fall faelle[] = {
        {"fehlt.SAV", QByteArray(), Wort(Ft::LadeFehler).c_str()},
        {"kurz.SAV", gueltig.left(167), Wort(Ft::LadeFehler).c_str()},
        {"fremd.SAV", kleinbuchstaben, Wort(Ft::FalscheDaten).c_str()},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        const QString pfad = ordner.filePath(c.name);
        if (!c.inhalt.isNull()) Schreibe(pfad, c.inhalt);
        Einstellungen e;
        // Marks the record, so that a failed load which cleared or overwrote it would be noticed.
        e.d.Turnier.Punkte2 = 9;
        e.s.Dateiantworten.push_back(pfad);
        e.form.show();
        // The copy is taken after show(), so that the comparison covers the load alone.
        const TTurnier vorher = e.d.Turnier;
        QTest::mouseClick(e.form.LadenButton, Qt::LeftButton);
        EXPECT_TRUE(e.form.isVisible());
        EXPECT_TRUE(Gleich(e.d.Turnier, vorher));
        ASSERT_EQ(e.s.Meldungen.size(), 1u);
        EXPECT_EQ(e.s.Meldungen[0].Titel, "Fehler");
        EXPECT_EQ(e.s.Meldungen[0].Text, QString::fromUtf8(c.meldung));
    }
}

// No file answer is queued, so the fake file dialog returns a null string, which stands for
// cancelled.
TEST(Laden, CancellingTheFileDialogChangesNothing) {
    Einstellungen e;
    e.form.show();
    const TTurnier vorher = e.d.Turnier;
    QTest::mouseClick(e.form.LadenButton, Qt::LeftButton);
    EXPECT_TRUE(e.form.isVisible());
    EXPECT_TRUE(Gleich(e.d.Turnier, vorher));
    EXPECT_TRUE(e.s.Meldungen.empty());
    EXPECT_TRUE(e.d.LetzterOrdner.empty());
}

// The chosen path lies in a subfolder that was never created. The load fails, and the folder
// remembered before must stay.
TEST(Laden, OnlyAFolderThatExistsIsRemembered) {
    TempOrdner temp;
    const QDir ordner(QString::fromStdString(temp.Pfad()));
    Einstellungen e;
    e.d.LetzterOrdner = ordner.path().toStdString();
    e.s.Dateiantworten.push_back(ordner.filePath("fehlt/turnier.SAV"));
    e.form.LadenButtonClick();
    EXPECT_EQ(e.d.LetzterOrdner, ordner.path().toStdString());
}

TEST(Laden, TheFileDialogStartsWhereTheLastOneLeftOff) {
    struct Fall {
        std::string letzter;
        bool vonCD;
        QString ordner;
    };
    TempOrdner turniere;
    // The rows give the order of choice: the remembered folder wins even when VonCD is set.
    // Without one, VonCD leads to the home folder and otherwise the current folder is used.
    const Fall faelle[] = {
        {turniere.Pfad(), true, QString::fromStdString(turniere.Pfad())},
        {"", true, QDir::homePath()},
        {"", false, QDir::currentPath()},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.ordner.toStdString());
        Einstellungen e;
        e.d.LetzterOrdner = c.letzter;
        e.d.VonCD = c.vonCD;
        e.form.LadenButtonClick();
        ASSERT_EQ(e.s.Dateiwuensche.size(), 1u);
        EXPECT_EQ(e.s.Dateiwuensche[0].Ordner, c.ordner);
    }
}

TEST(Laden, TheLastFolderOutlivesTheRunAndTheInstalledGameStartsInTheDocuments) {
    TempOrdner temp;
    const QDir ordner(QString::fromStdString(temp.Pfad()));
    const TTurnier gespeichert = GespeichertesTurnier();
    ASSERT_TRUE(SchreibeTurnierdatei(ordner.filePath("t.SAV").toStdString(), gespeichert));
    // Lives outside both runs and is the only thing carried from one to the other. The transparent
    // std::less<> lets find() take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> datei; // the settings file
    // Connects a run to the shared settings. This happens after the dialog was created, so the
    // dialog has to look up the stored folder when the button is clicked and not in its
    // constructor.
    auto lauf = [&](Einstellungen& e) {
        e.s.P.LiesEinstellung = [&](std::string_view k) {
            auto it = datei.find(k);
            return it == datei.end() ? std::string() : it->second;
        };
        e.s.P.SchreibeEinstellung = [&](std::string_view k, std::string_view w) {
            datei[std::string(k)] = w;
        };
        e.s.P.Dokumentenordner = "/home/anna/Dokumente";
    };
    {
        Einstellungen e;
        lauf(e);
        e.form.LadenButtonClick(); // cancelled: nothing to remember
        e.s.Dateiantworten.push_back(ordner.filePath("t.SAV"));
        e.form.LadenButtonClick();
        // Both requests start in the documents folder: the first was cancelled and stored nothing,
        // and the second stored its folder only after the file dialog had been answered.
        ASSERT_EQ(e.s.Dateiwuensche.size(), 2u);
        EXPECT_EQ(e.s.Dateiwuensche[0].Ordner, "/home/anna/Dokumente");
        EXPECT_EQ(e.s.Dateiwuensche[1].Ordner, "/home/anna/Dokumente");
    }
    Einstellungen e; // the next run
    lauf(e);
    e.form.LadenButtonClick();
    ASSERT_EQ(e.s.Dateiwuensche.size(), 1u);
    // Compared as QDir and not as text, so that two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(e.s.Dateiwuensche[0].Ordner), QDir(ordner.path()));
}
