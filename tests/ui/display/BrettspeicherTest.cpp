// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettspeicher.h"
#include "display/Bilder.h"
#include "display/Kunst.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A cached picture is the picture as drawn, at both scales, whether it was
// just written or read back; a damaged file is drawn anew.
TEST(Brettspeicher, GibtDasGezeichneteBildUndUeberstehtEineKaputteDatei) {
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    // The cache lives under XDG_CACHE_HOME, so pointing it at a fresh folder means that the files
    // found below are this test's own and that the first lookup finds none.
    qputenv("XDG_CACHE_HOME", heim.path().toUtf8());
    struct Fall {
        const char* name;
        std::function<QImage(int)> zeichne, gespeichert;
    };
    const auto stein = [](int faktor) { return MitSchluesselfarbe(KunstStein(1, faktor)); };
    const Fall faelle[] = {
        {"brett", KunstOriginal, GespeichertesBrett},
        {"rstein", stein,
         [&](int faktor) {
             // The size stays 56 by 56 at both scales because it is given in logical pixels;
             // faktor alone says how many real pixels each of them takes.
             return GespeichertesBild("rstein", {56, 56}, QImage::Format_ARGB32_Premultiplied,
                                      faktor, [&] { return stein(faktor); });
         }},
    };
    for (const Fall& f : faelle) {
        for (int faktor : {1, 2}) {
            SCOPED_TRACE(testing::Message() << f.name << " " << faktor);
            const QImage gezeichnet = f.zeichne(faktor);
            const QImage geschrieben = f.gespeichert(faktor);
            // Writing may still be going on when the call returns. Without this wait the next call
            // could find no finished file and draw again, and reading back would go untested.
            WarteAufGespeicherteBilder();
            const QImage gelesen = f.gespeichert(faktor);
            EXPECT_EQ(geschrieben, gezeichnet);
            EXPECT_EQ(gelesen, gezeichnet);
            // Comparing two QImages leaves out the device pixel ratio, so a picture read back with
            // the wrong scale would pass the checks above.
            EXPECT_EQ(gelesen.devicePixelRatio(), faktor);

            QDir ordner(heim.path() + "/wupe");
            // For "brett" at scale 1 the pattern is "brett1-*". Exactly one match shows that both
            // calls used the same file.
            const QStringList dateien =
                ordner.entryList({QStringLiteral("%1%2-*").arg(f.name).arg(faktor)});
            ASSERT_EQ(dateien.size(), 1);
            QFile kaputt(ordner.filePath(dateien.front()));
            // 1000 bytes are too few for either picture: even the stone at scale 1 needs 56 * 56 *
            // 4 = 12544 bytes for its pixels.
            ASSERT_TRUE(kaputt.resize(1000));
            EXPECT_EQ(f.gespeichert(faktor), gezeichnet);
            // The redrawn picture may be written again, which has to end before the temporary
            // folder goes away.
            WarteAufGespeicherteBilder();
        }
    }
    qunsetenv("XDG_CACHE_HOME");
}

// A drawing that does not have the size and format the cache expects is
// shown but not kept: read back, its bytes would be taken for another shape.
TEST(Brettspeicher, BehaeltKeineZeichnungAndererGestalt) {
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    qputenv("XDG_CACHE_HOME", heim.path().toUtf8());
    int gezeichnet = 0;
    // The format is the one asked for and only the width differs, 10 instead of 12, so the size
    // alone must keep the picture out of the cache.
    const auto zeichne = [&] {
        ++gezeichnet;
        QImage bild(10, 10, QImage::Format_RGB32);
        bild.fill(Qt::red);
        return bild;
    };
    // The second round is the proof: had the first picture been kept, it would be read now and the
    // counter would stay at 1.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(GespeichertesBild("probe", {12, 10}, QImage::Format_RGB32, 1, zeichne).size(),
                  QSize(10, 10));
        WarteAufGespeicherteBilder();
    }
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_TRUE(QDir(heim.path() + "/wupe").entryList({"probe*"}).isEmpty());
    qunsetenv("XDG_CACHE_HOME");
}

// Pictures drawn ahead into the working folder's "kunst" are read instead of
// drawn, pixel for pixel what the drawing gives, at both scales; the cache
// is then left alone.
TEST(Brettspeicher, LiestVorgezeichneteBilderStattZuZeichnen) {
    QTemporaryDir daten, heim;
    ASSERT_TRUE(daten.isValid() && heim.isValid());
    const QString vorher = QDir::currentPath();
    // "kunst" is looked up relative to the working folder, which belongs to the whole process, so
    // the old one is put back at the end.
    QDir::setCurrent(daten.path());
    qputenv("XDG_CACHE_HOME", heim.path().toUtf8());
    ASSERT_TRUE(SchreibeVorgezeichnet((daten.path() + "/kunst").toStdString()));
    for (int faktor : {1, 2}) {
        SCOPED_TRACE(faktor);
        const QImage brett = GespeichertesBrett(faktor);
        EXPECT_EQ(brett, KunstOriginal(faktor));
        EXPECT_EQ(brett.devicePixelRatio(), faktor);
        EXPECT_EQ(GespeicherterStein(1, faktor), MitSchluesselfarbe(KunstStein(1, faktor)));
        EXPECT_EQ(GespeicherterStein(2, faktor), MitSchluesselfarbe(KunstStein(2, faktor)));
        // Equal pixels cannot tell reading from drawing, so a drawing function that counts its
        // calls does.
        int gezeichnet = 0;
        GespeichertesBild("brett", {420, 422}, QImage::Format_RGB32, faktor, [&] {
            ++gezeichnet;
            return KunstOriginal(faktor);
        });
        EXPECT_EQ(gezeichnet, 0);
    }
    WarteAufGespeicherteBilder();
    EXPECT_FALSE(QDir(heim.path() + "/wupe").exists()) << "nothing was drawn, nothing cached";
    QDir::setCurrent(vorher);
    qunsetenv("XDG_CACHE_HOME");
}

// A file drawn ahead is believed only when it is whole and of this version of
// the drawing code: anything else is drawn anew, never blocks and never
// crashes.
TEST(Brettspeicher, MisstrautKaputtenVorgezeichnetenBildern) {
    QTemporaryDir daten, heim, draussen;
    ASSERT_TRUE(daten.isValid() && heim.isValid() && draussen.isValid());
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(daten.path());
    qputenv("XDG_CACHE_HOME", heim.path().toUtf8());
    const QString kunst = daten.path() + "/kunst";
    const QString datei = kunst + "/" + QString::fromStdString(VorgezeichneterName("brett", 1));
    // Flips a single bit of the byte at `stelle` and keeps the file's length, so only a look at
    // the contents can notice. Reading the byte moves the position on by one, hence the second
    // seek.
    const auto aendere = [&](qint64 stelle) {
        QFile f(datei);
        if (!f.open(QIODevice::ReadWrite) || !f.seek(stelle)) return false;
        char c = 0;
        if (!f.getChar(&c) || !f.seek(stelle)) return false;
        return f.putChar(char(c ^ 0x10));
    };
    // Each case spoils the good file in one way and returns whether that worked. The changed pixel
    // is at byte 40 + 4 * 420 * 200 + 17 = 336057, deep inside the picture, where a check of the
    // beginning alone would miss it.
    struct Fall {
        const char* name;
        std::function<bool()> verderbe;
    } faelle[] = {
        {"fehlt", [&] { return QFile::remove(datei); }},
        {"gekuerzt", [&] { return QFile(datei).resize(1000); }},
        {"verlaengert", [&] { return QFile(datei).resize(QFileInfo(datei).size() + 1); }},
        {"ein Pixel anders", [&] { return aendere(40 + 4 * 420 * 200 + 17); }},
        {"Kopf anders", [&] { return aendere(12); }},
        {"Pruefsumme anders", [&] { return aendere(33); }},
        {"andere Version",
         [&] { return QFile::rename(datei, kunst + "/brett1-0000000000000000.bild"); }},
        {"Verweis auf ein gutes Bild",
         [&] {
             // The picture behind the link is intact, so being a link is the only reason left to
             // refuse it. QFile::rename does not overwrite, so an old target has to go first.
             const QString gut = draussen.path() + "/gut.bild";
             QFile::remove(gut);
             return QFile::rename(datei, gut) && QFile::link(gut, datei);
         }},
        {"Ordner", [&] { return QFile::remove(datei) && QDir().mkdir(datei); }},
        {"FIFO",
         [&] {
             // Opening a FIFO for reading normally waits for a writer, and none ever comes here: a
             // plain open would hang the test.
             return QFile::remove(datei) && ::mkfifo(datei.toLocal8Bit().constData(), 0600) == 0;
         }},
    };
    const QImage erwartet = KunstOriginal(1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The case before may have left a folder, a link or a FIFO under the file's name, so each
        // one starts from an empty place.
        QDir(kunst).removeRecursively();
        ASSERT_TRUE(SchreibeVorgezeichnet(kunst.toStdString()));
        ASSERT_TRUE(f.verderbe());
        int gezeichnet = 0;
        const QImage bild = GespeichertesBild("brett", {420, 422}, QImage::Format_RGB32, 1, [&] {
            ++gezeichnet;
            return KunstOriginal(1);
        });
        EXPECT_EQ(gezeichnet, 1);
        EXPECT_EQ(bild, erwartet);
        WarteAufGespeicherteBilder();
        // The redrawn picture would otherwise be read from the cache in the next case, leaving its
        // counter at 0. The wait comes first so that no late write brings the file back.
        QDir(heim.path() + "/wupe").removeRecursively();
    }
    QDir::setCurrent(vorher);
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace
