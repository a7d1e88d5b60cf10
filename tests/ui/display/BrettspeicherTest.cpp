// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettspeicher.h"
#include "display/Bilder.h"
#include "display/Kunst.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A cached picture is the picture as drawn, at both scales, whether it was
// just written or read back; a damaged file is drawn anew.
TEST(Brettspeicher, GibtDasGezeichneteBildUndUeberstehtEineKaputteDatei) {
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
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
             return GespeichertesBild("rstein", {56, 56}, QImage::Format_ARGB32_Premultiplied,
                                      faktor, [&] { return stein(faktor); });
         }},
    };
    for (const Fall& f : faelle) {
        for (int faktor : {1, 2}) {
            SCOPED_TRACE(testing::Message() << f.name << " " << faktor);
            const QImage gezeichnet = f.zeichne(faktor);
            const QImage geschrieben = f.gespeichert(faktor);
            WarteAufGespeicherteBilder();
            const QImage gelesen = f.gespeichert(faktor);
            EXPECT_EQ(geschrieben, gezeichnet);
            EXPECT_EQ(gelesen, gezeichnet);
            EXPECT_EQ(gelesen.devicePixelRatio(), faktor);

            QDir ordner(heim.path() + "/wupe");
            const QStringList dateien =
                ordner.entryList({QStringLiteral("%1%2-*").arg(f.name).arg(faktor)});
            ASSERT_EQ(dateien.size(), 1);
            QFile kaputt(ordner.filePath(dateien.front()));
            ASSERT_TRUE(kaputt.resize(1000));
            EXPECT_EQ(f.gespeichert(faktor), gezeichnet);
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
    const auto zeichne = [&] {
        ++gezeichnet;
        QImage bild(10, 10, QImage::Format_RGB32);
        bild.fill(Qt::red);
        return bild;
    };
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(GespeichertesBild("probe", {12, 10}, QImage::Format_RGB32, 1, zeichne).size(),
                  QSize(10, 10));
        WarteAufGespeicherteBilder();
    }
    EXPECT_EQ(gezeichnet, 2);
    EXPECT_TRUE(QDir(heim.path() + "/wupe").entryList({"probe*"}).isEmpty());
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace
