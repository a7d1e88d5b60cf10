// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Hilfe.h"
#include "TempOrdner.h"

#include "lang/Hilfedokument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A message reported by the help code, recorded here so that a test can check it without a box
// opening.
struct Meldung {
    QString Text, Titel;
};

// Runs a test in a folder of its own as working directory, and closes the
// help window afterwards so that each test starts from the same state.
class HilfeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        vorher = QDir::currentPath();
        QDir::setCurrent(ordner.path());
    }
    void TearDown() override {
        QDir::setCurrent(vorher);
        // Closing only hides the window, so it must be deleted to be gone for the next test.
        // Deleting null, when none was opened, does nothing.
        delete Hilfefenster();
    }

    // A failed open ends only this helper, not the test calling it. The file is closed on return,
    // so its contents are there for the help to read.
    void Schreibe(const QString& name, const QByteArray& inhalt) {
        QFile f(ordner.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }

    void Zeige(const QString& hilfedatei) {
        ZeigeHilfefenster(hilfedatei, nullptr,
                          [this](const QString& t, const QString& k, std::optional<QPoint>) {
                              meldungen.push_back({t, k});
                          });
    }

    // Gives an empty text when there is no window, so a check fails instead of crashing.
    static QString Text() {
        auto* b = Hilfefenster() ? Hilfefenster()->findChild<QTextBrowser*>() : nullptr;
        return b ? b->toPlainText() : QString();
    }

    QString vorher;
    // Must stay above `ordner`, which is built from its path: members are initialised in the order
    // of their declaration.
    TempOrdner temp;
    const QDir ordner{QString::fromStdString(temp.Pfad())};
    std::vector<Meldung> meldungen;
};

TEST_F(HilfeTest, ZeigtDokumentUndNutztDasFensterWieder) {
    Schreibe("dwupe.html", "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                           "charset=utf-8\"></head><body><h1>Spielregeln für Wu-Pe</h1></body>"
                           "</html>");
    // The spelling differs on purpose: "EWupe.hlp" must find "EWupe.HTML" just as "DWupe.hlp"
    // finds "dwupe.html", whatever the case of the letters.
    Schreibe("EWupe.HTML", "<html><body><h1>Rules of Wu-Pe</h1></body></html>");

    Zeige("DWupe.hlp");
    ASSERT_NE(Hilfefenster(), nullptr);
    QWidget* fenster = Hilfefenster();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->isWindow());
    EXPECT_EQ(fenster->windowTitle(), "Wu-Pe - Hilfe");
    EXPECT_TRUE(Text().contains("Spielregeln für Wu-Pe")) << Text().toStdString();

    fenster->close();
    Zeige("EWupe.hlp");
    // The same pointer after closing shows that the window was kept and only given a new document.
    EXPECT_EQ(Hilfefenster(), fenster);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(Text().contains("Rules of Wu-Pe")) << Text().toStdString();
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(HilfeTest, FehlendesDokumentWirdGemeldet) {
    // A different document is present, and it must not be shown in place of the missing one.
    Schreibe("dwupe.html", "<p>Deutsch</p>");
    Zeige("PWupe.hlp");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Titel, "Fehler");
    EXPECT_TRUE(meldungen[0].Text.contains("pwupe.html")) << meldungen[0].Text.toStdString();
    EXPECT_EQ(Hilfefenster(), nullptr);

    // An open window keeps its document.
    Zeige("dwupe.hlp");
    // An empty name counts as a missing document too. It adds the second message, the first being
    // the one for "PWupe.hlp".
    Zeige("");
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(Text().contains("Deutsch"));
}

// Pictures load only as regular files of a sensible size from the help's own
// folder: a pipe, a device, a file elsewhere or a huge one shows as a missing
// picture, at once. A page too large for help counts as missing.
TEST_F(HilfeTest, NurGewoehnlicheDateienAusDemHilfeordner) {
    TempOrdner anderswo;
    const QDir draussen(QString::fromStdString(anderswo.Pfad()));
    QFile fremd(draussen.filePath("fremd.png"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    QImage klein(4, 4, QImage::Format_RGB32);
    klein.fill(Qt::red);
    klein.save(&fremd, "PNG");
    fremd.close();
    // The same picture lies inside and outside the help folder, so only its place can explain why
    // one loads and the other does not.
    ASSERT_TRUE(QFile::copy(fremd.fileName(), ordner.filePath("gut.png")));
    ASSERT_EQ(::mkfifo(ordner.filePath("rohr.png").toLocal8Bit().constData(), 0600), 0);
    // One byte over the limit, the smallest size that has to be refused.
    Schreibe("riesig.png", QByteArray(MaxHilfebild + 1, 'x'));
    Schreibe("dwupe.html", "<html><body><p>Hilfe</p><img src=\"gut.png\"><img src=\"rohr.png\">"
                           "<img src=\"/dev/zero\"><img src=\"riesig.png\"><img src=\"" +
                               fremd.fileName().toUtf8() + "\"></body></html>");
    Zeige("dwupe.hlp");
    // Refused pictures are not reported as messages; the page opens all the same.
    ASSERT_TRUE(meldungen.empty());
    auto* browser = Hilfefenster()->findChild<QTextBrowser*>();
    // The real picture is 4 pixels wide and a null image 0, so a width above 1 means that it was
    // really loaded.
    auto geladen = [&](const QString& quelle) {
        const QImage bild =
            browser->loadResource(QTextDocument::ImageResource, QUrl(quelle)).value<QImage>();
        return bild.width() > 1;
    };
    EXPECT_TRUE(geladen("gut.png"));
    for (const QString& quelle :
         {QString("rohr.png"), QString("/dev/zero"), QString("file:///dev/zero"),
          QString("riesig.png"), QString("../fremd.png"), fremd.fileName()})
        EXPECT_FALSE(geladen(quelle)) << quelle.toStdString();

    // The text alone fills the limit, and the 7 bytes of the two tags take the page over it.
    Schreibe("ewupe.html", "<p>" + QByteArray(MaxHilfeseite, 'x') + "</p>");
    Zeige("EWupe.hlp");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].Text.contains("ewupe.html"));
}

// The documents we ship: each opens, names the game, and every picture in
// it can be loaded.
TEST_F(HilfeTest, AusgelieferteDokumenteMitBildern) {
    // From the build's name of the tests' folder: __FILE__ may be relative.
    QDir::setCurrent(QString(WUPE_TESTDATEN) + "/../assets");
    for (const char* name :
         {"DWupe.hlp", "EWupe.hlp", "FWupe.hlp", "IWupe.hlp", "SWupe.hlp", "PWupe.hlp"}) {
        SCOPED_TRACE(name);
        Zeige(name);
        // The streamed text is evaluated only on failure, so back() is never called on an empty
        // list.
        ASSERT_TRUE(meldungen.empty()) << meldungen.back().Text.toStdString();
        ASSERT_TRUE(Text().contains("Wu-Pe"));
        // A replacement character would mean that the page's bytes were decoded in the wrong
        // character set.
        EXPECT_FALSE(Text().contains(QChar::ReplacementCharacter));
        auto* browser = Hilfefenster()->findChild<QTextBrowser*>();
        int bilder = 0;
        // Pictures sit in the text as fragments with an image format, so every fragment of every
        // block is looked at.
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                ++bilder;
                QString quelle = f.toImageFormat().name();
                QVariant bild = browser->loadResource(QTextDocument::ImageResource, QUrl(quelle));
                EXPECT_GT(bild.value<QImage>().width(), 1) << quelle.toStdString();
            }
        }
        // Without this, a page in which no picture was found would pass, as the check in the loop
        // would never run.
        EXPECT_GT(bilder, 0);
    }
}

} // namespace
