// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog of the desktop services, driven as a user would: typing a
// name into its name field and pressing Enter.
#include "TempOrdner.h"
#include "platform/Plattform.h"
#include "platform/QtSprache.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `schritt` with the topmost modal dialog once it is open.
void Sobald(std::function<void(QWidget&)> schritt) {
    QTimer::singleShot(0, [schritt] {
        if (QWidget* w = QApplication::activeModalWidget())
            schritt(*w);
        else
            Sobald(schritt);
    });
}

void Tippe(QWidget& dialog, const QString& name) {
    auto* feld = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(feld, nullptr);
    feld->setText(name);
    QTest::keyClick(feld, Qt::Key_Return);
}

TEST(Dateidialog, SavingNeedsAFolderThatExists) {
    TempOrdner temp;
    const QDir ordner(QString::fromStdString(temp.Pfad()));
    DateiDialogWunsch w;
    w.Titel = "Turnier speichern";
    w.Filter = "Turnierdateien (*.SAV)|*.SAV";
    w.Erweiterung = "SAV";
    w.Ordner = ordner.path();
    w.Speichern = true;

    QString meldung;
    bool offenNachDerMeldung = false;
    Sobald([&](QWidget& dialog) {
        // The refusal comes as a message box over the file dialog.
        Sobald([&](QWidget& box) {
            if (auto* m = qobject_cast<QMessageBox*>(&box)) meldung = m->text();
            box.close();
        });
        Tippe(dialog, ordner.filePath("fehlt/turnier"));
        offenNachDerMeldung = dialog.isVisible();
        Tippe(dialog, "turnier");
    });
    const QString pfad = Plattform::Standard().WaehleDatei(w);

    EXPECT_TRUE(meldung.contains(ordner.filePath("fehlt"))) << meldung.toStdString();
    EXPECT_TRUE(offenNachDerMeldung);
    EXPECT_EQ(pfad, ordner.filePath("turnier.SAV"));
}

// The toolkit's own texts follow the language of the interface.
TEST(QtSprache, FileDialogTextsInTheChosenLanguage) {
    const char* quelle = "Look in:";
    struct Fall {
        const char* code;
        const char* text;
    } faelle[] = {
        {"de", "Suchen in:"},
        {"en", "Look in:"},
        {"fr", "Voir dans :"},
        {"de", "Suchen in:"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_TRUE(SetzeQtSprache(f.code));
        EXPECT_EQ(QFileDialog::tr(quelle).toStdString(), f.text);
    }
    SetzeQtSprache("en");
}

} // namespace
