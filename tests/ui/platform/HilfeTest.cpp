#include "platform/Hilfe.h"
#include "TempOrdner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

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
        delete Hilfefenster();
    }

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

    static QString Text() {
        auto* b = Hilfefenster() ? Hilfefenster()->findChild<QTextBrowser*>() : nullptr;
        return b ? b->toPlainText() : QString();
    }

    QString vorher;
    TempOrdner temp;
    const QDir ordner{QString::fromStdString(temp.Pfad())};
    std::vector<Meldung> meldungen;
};

TEST_F(HilfeTest, ZeigtDokumentUndNutztDasFensterWieder) {
    Schreibe("dwupe.html", "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                           "charset=utf-8\"></head><body><h1>Spielregeln für Wu-Pe</h1></body>"
                           "</html>");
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
    EXPECT_EQ(Hilfefenster(), fenster);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(Text().contains("Rules of Wu-Pe")) << Text().toStdString();
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(HilfeTest, FehlendesDokumentWirdGemeldet) {
    Schreibe("dwupe.html", "<p>Deutsch</p>");
    Zeige("PWupe.hlp");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].Titel, "Fehler");
    EXPECT_TRUE(meldungen[0].Text.contains("pwupe.html")) << meldungen[0].Text.toStdString();
    EXPECT_EQ(Hilfefenster(), nullptr);

    // An open window keeps its document.
    Zeige("dwupe.hlp");
    Zeige("");
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(Text().contains("Deutsch"));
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
        ASSERT_TRUE(meldungen.empty()) << meldungen.back().Text.toStdString();
        ASSERT_TRUE(Text().contains("Wu-Pe"));
        EXPECT_FALSE(Text().contains(QChar::ReplacementCharacter));
        auto* browser = Hilfefenster()->findChild<QTextBrowser*>();
        int bilder = 0;
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                QTextCharFormat f = it.fragment().charFormat();
                if (!f.isImageFormat()) continue;
                ++bilder;
                QString quelle = f.toImageFormat().name();
                QVariant bild = browser->loadResource(QTextDocument::ImageResource, QUrl(quelle));
                EXPECT_TRUE(bild.isValid() && !bild.isNull()) << quelle.toStdString();
            }
        }
        EXPECT_GT(bilder, 0);
    }
}

} // namespace
