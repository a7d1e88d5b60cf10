// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/Brettspeicher.h"
#include "display/Kunst.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The board from the cache is the board as drawn, at both scales, whether
// it was just written or read back; a damaged file is drawn anew.
TEST(Brettspeicher, GibtDasGezeichneteBrettUndUeberstehtEineKaputteDatei) {
    QTemporaryDir heim;
    ASSERT_TRUE(heim.isValid());
    qputenv("XDG_CACHE_HOME", heim.path().toUtf8());
    for (int faktor : {1, 2}) {
        const QImage gezeichnet = KunstOriginal(faktor);
        const QImage geschrieben = GespeichertesBrett(faktor);
        const QImage gelesen = GespeichertesBrett(faktor);
        EXPECT_EQ(geschrieben, gezeichnet);
        EXPECT_EQ(gelesen, gezeichnet);
        EXPECT_EQ(gelesen.devicePixelRatio(), faktor);

        QDir ordner(heim.path() + "/wupe");
        const QStringList dateien = ordner.entryList({QStringLiteral("brett%1-*").arg(faktor)});
        ASSERT_EQ(dateien.size(), 1);
        QFile kaputt(ordner.filePath(dateien.front()));
        ASSERT_TRUE(kaputt.resize(1000));
        EXPECT_EQ(GespeichertesBrett(faktor), gezeichnet);
    }
    qunsetenv("XDG_CACHE_HOME");
}

} // namespace
