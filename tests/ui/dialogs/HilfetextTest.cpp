// SPDX-License-Identifier: GPL-3.0-or-later
// The German help names the settings dialog's buttons as the dialog shows
// them at start.
#include "Einstellungen.h"

#include <QFile>

namespace {

TEST(Hilfetext, NamesTheSettingsButtonsAsTheyRead) {
    QFile datei(QString(WUPE_TESTDATEN) + "/../assets/dwupe.html");
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString hilfe = QString::fromUtf8(datei.readAll());
    Einstellungen e;
    for (const TBitBtn* knopf : {e.form.OKButton, e.form.LadenButton, e.form.AbbruchButton}) {
        const QString text = QString(knopf->text()).remove('&');
        EXPECT_TRUE(hilfe.contains("<b>" + text + "</b>")) << text.toStdString();
    }
}

} // namespace
