// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of every dialog has a name of its own for screen readers.
#include "Einstellungen.h"
#include "dialogs/InfoBox.h"
#include "dialogs/SiegForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

namespace {

QString Name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// The controls a person reaches or reads: buttons, fields, labels.
void PruefeNamen(QDialog& dialog) {
    SCOPED_TRACE(dialog.metaObject()->className());
    QSet<QString> namen;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const bool steuer = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                            qobject_cast<QLabel*>(w);
        if (!steuer) continue;
        const QString name = Name(w);
        EXPECT_FALSE(name.trimmed().isEmpty()) << w->metaObject()->className();
        // Labels may repeat, as "Computer" in a group and a field; what can
        // be used may not.
        if (qobject_cast<QLabel*>(w)) continue;
        EXPECT_FALSE(namen.contains(name)) << name.toStdString();
        namen.insert(name);
    }
}

TEST(Zugangsnamen, JedesSteuerelementHatEinenEigenenNamen) {
    Einstellungen e;
    PruefeNamen(e.form);
    PruefeNamen(e.regeln);
    KlangRecorder klang;
    TSiegForm sieg(e.d, klang, e.s.P);
    PruefeNamen(sieg);
    TInfoBox info(e.s.P);
    PruefeNamen(info);
}

TEST(Zugangsnamen, NamensfelderHeissenWieIhreBeschriftung) {
    Einstellungen e;
    EXPECT_EQ(Name(e.form.ESpieler1), "Spieler Nr.1 :");
    EXPECT_EQ(Name(e.form.ESpieler2), "Spieler Nr.2 :");
    // A language change renames them with their labels.
    e.form.LSpieler1->setText("Player No.: 1");
    EXPECT_EQ(Name(e.form.ESpieler1), "Player No.: 1");
}

} // namespace
