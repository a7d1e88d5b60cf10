// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog belongs to the main window, so that a compositor places it
// over that window; the main window and the fixed dialogs tell it their one
// size and offer no maximise button.
#include "Fixture.h"
#include "dialogs/InfoBox.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "dialogs/SiegForm.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

struct Befund {
    QString Klasse;
    QWindow* Eltern = nullptr;
    Qt::WindowFlags Flaggen;
    QSize Min, Max;
};

Befund Sieh(QWidget& w) {
    return {w.metaObject()->className(),
            w.windowHandle() ? w.windowHandle()->transientParent() : nullptr, w.windowFlags(),
            w.minimumSize(), w.maximumSize()};
}

// Whatever modal dialog comes up next is looked at and closed.
void SiehNaechstenModalen(std::vector<Befund>& befunde) {
    auto* suche = new QTimer;
    suche->setInterval(10);
    QObject::connect(suche, &QTimer::timeout, [suche, &befunde] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        suche->stop();
        suche->deleteLater();
        befunde.push_back(Sieh(*d));
        d->reject();
    });
    suche->start();
}

} // namespace

class FensterbindungTest : public HauptfensterTest {
  protected:
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
        Antworten.push_back(Ergebnis(ModalResult::Ok));
        F->show();
        F->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.get()));
        // The first settings dialog has been answered.
        QTRY_VERIFY(Antworten.empty());
    }
};

TEST_F(FensterbindungTest, JederDialogIstKindDesHauptfensters) {
    std::vector<Befund> befunde;
    Modal = [&befunde](QDialog& d) {
        d.show();
        befunde.push_back(Sieh(d));
        d.hide();
        return ModalResult::Ok;
    };
    // The program's own dialogs, each opened as the program opens it.
    for (QDialog* d :
         std::initializer_list<QDialog*>{&*F->Optionenform, &*F->RegelnForm, &*F->SiegForm}) {
        P.ZeigeModal(*d);
    }
    F->InfoClick();
    // The desktop's message box and file dialog, as the real platform shows them.
    Plattform echt = Plattform::Standard();
    SiehNaechstenModalen(befunde);
    echt.Meldung("Text", "Fehler", std::nullopt);
    SiehNaechstenModalen(befunde);
    echt.Meldung("Text", "Fehler", QPoint(10, 20));
    SiehNaechstenModalen(befunde);
    echt.WaehleDatei({"Laden", "Turnierdateien (*.SAV)|*.SAV", "SAV", QDir::currentPath(), {}});

    ASSERT_EQ(befunde.size(), 7u);
    for (const Befund& b : befunde) {
        SCOPED_TRACE(b.Klasse.toStdString());
        EXPECT_EQ(b.Eltern, F->windowHandle());
        EXPECT_FALSE(b.Flaggen.testFlag(Qt::WindowMaximizeButtonHint));
    }
    // The four dialogs of the game have one size.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(befunde[i].Klasse.toStdString());
        EXPECT_EQ(befunde[i].Min, befunde[i].Max);
    }
}

TEST_F(FensterbindungTest, HauptfensterHatEineGroesseOhneMaximieren) {
    EXPECT_FALSE(F->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(F->minimumSize(), F->maximumSize());
    EXPECT_EQ(F->size(), F->minimumSize());
    ASSERT_TRUE(F->windowHandle());
    EXPECT_EQ(F->windowHandle()->minimumSize(), F->windowHandle()->maximumSize());
}
