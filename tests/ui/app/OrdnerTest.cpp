// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tournament file dialogs start, through the real main window with
// the desktop's own services: the real file dialog, the real settings file
// in the working folder and the XDG documents folder. Only the sound device
// is a recorder. Each "run" is a new platform and a new window.
#include "Fixture.h"
#include "dialogs/Optionenform.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class Ordnerwahl : public ::testing::Test {
  protected:
    QTemporaryDir Wurzel;
    QString Arbeit, Dokumente, Spiele, Vorher;
    QByteArray KonfigVorher;
    KlangRecorder K;

    void SetUp() override {
        const QDir w(Wurzel.path());
        for (const char* o : {"arbeit", "Dokumente", "Spiele", "konfig"}) ASSERT_TRUE(w.mkdir(o));
        Arbeit = w.filePath("arbeit");
        Dokumente = w.filePath("Dokumente");
        Spiele = w.filePath("Spiele");
        // The desktop's documents folder, as xdg-user-dirs records it.
        QFile dirs(w.filePath("konfig/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + Dokumente.toUtf8() + "\"\n");
        dirs.close();
        KonfigVorher = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", w.filePath("konfig").toUtf8());
        Vorher = QDir::currentPath();
        QDir::setCurrent(Arbeit);
    }
    void TearDown() override {
        QDir::setCurrent(Vorher);
        qunsetenv("WUPE_INSTALLIERT");
        if (KonfigVorher.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", KonfigVorher);
    }

    // One run of the program: the platform as main() makes it, the window
    // on it, and one menu command that opens a file dialog. The dialog that
    // appears tells where it opened and then chooses `datei` ("" cancels).
    // Any other dialog (an error box) fails the test.
    QString Lauf(bool speichern, const QString& datei) {
        Plattform plattform = Plattform::Standard();
        TMainform fenster(plattform, K);
        QString ordner;
        bool gesehen = false;
        QTimer suche;
        suche.setInterval(10);
        // It keeps looking after the file dialog, so that a further box (an
        // overwrite question, an error) fails the test instead of waiting.
        QPointer<QWidget> beantwortet;
        QObject::connect(&suche, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == beantwortet) return;
            auto* dlg = qobject_cast<QFileDialog*>(w);
            if (!dlg || gesehen) {
                ADD_FAILURE() << "unexpected dialog " << w->metaObject()->className() << ": "
                              << w->windowTitle().toStdString();
                w->close();
                return;
            }
            gesehen = true;
            beantwortet = w;
            ordner = dlg->directory().absolutePath();
            if (datei.isEmpty()) {
                dlg->reject();
            } else {
                // The name field keeps a preselected name while it has the
                // focus (selectFile leaves it then), so the path goes there.
                dlg->selectFile(datei);
                if (auto* feld = dlg->findChild<QLineEdit*>("fileNameEdit")) feld->setText(datei);
                QMetaObject::invokeMethod(dlg, "accept");
            }
        });
        suche.start();
        if (speichern)
            fenster.SaveGameClick();
        else
            fenster.LoadGameClick();
        EXPECT_TRUE(gesehen) << "no dialog opened";
        return ordner;
    }
};

TEST_F(Ordnerwahl, TheInstalledGameStartsInTheDocumentsAndRemembersTheLastFolderAcrossRuns) {
    qputenv("WUPE_INSTALLIERT", "1");
    // First run: the save dialog opens in the documents folder; the game is
    // saved elsewhere.
    EXPECT_EQ(Lauf(true, QDir(Spiele).filePath("t.SAV")), Dokumente);
    ASSERT_TRUE(QFile::exists(QDir(Spiele).filePath("t.SAV")));
    // Next run: the load dialog opens where the last file went.
    EXPECT_EQ(Lauf(false, ""), Spiele);
    // Still there after a cancelled dialog and another run.
    EXPECT_EQ(Lauf(false, ""), Spiele);
    // The remembered folder has gone: back to the documents, without a word.
    ASSERT_TRUE(QDir(Spiele).removeRecursively());
    EXPECT_EQ(Lauf(false, ""), Dokumente);
}

TEST_F(Ordnerwahl, StartedFromItsDataFolderTheGameStartsInTheWorkingFolder) {
    EXPECT_EQ(Lauf(false, ""), Arbeit);
    EXPECT_EQ(Lauf(true, QDir(Spiele).filePath("u.SAV")), Arbeit);
    EXPECT_EQ(Lauf(false, ""), Spiele);
}

} // namespace
