// SPDX-License-Identifier: GPL-3.0-or-later
// The texts with numbers and names in them fit their fixed controls in every
// language of the shipped language file, measured at their widest: the
// seconds label at 900 seconds, the rules bar with every custom rule set,
// the victory dialog with the computer as winner, the default names in the
// score bar, the menu bar in one row, and every label and button of the
// dialogs. WUPE_BREITEN=1 prints what is left to spare.
#include "Fixture.h"
#include "Testdaten.h"
#include "app/Statustexte.h"
#include "dialogs/InfoBox.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "dialogs/SiegForm.h"
#include "lang/Sprachen.h"
#include "platform/Texte.h"

#include <QFile>
#include <QFontMetrics>
#include <QMenuBar>
#include <cstdio>
#include <cstdlib>

namespace {

class Textbreiten : public HauptfensterTest {
  protected:
    // The room left for `text` in `w`'s own font and inner width.
    void Passt(const QWidget* w, const QString& text, const char* was, int rand = 0) {
        const int frei =
            w->contentsRect().width() - rand - w->fontMetrics().horizontalAdvance(text);
        EXPECT_GE(frei, 0) << was << ": " << text.toStdString();
        if (std::getenv("WUPE_BREITEN"))
            std::printf("%-22s %4d px to spare: %s\n", was, frei, text.toUtf8().constData());
    }

    // Labels that grow with their text (the victory dialog's) stay inside
    // their panel, and every text fits its control.
    static void AllesSichtbar(QWidget& d) {
        PruefeTexteSichtbar(d);
        for (QLabel* l : d.findChildren<QLabel*>()) {
            if (l->text().isEmpty()) continue;
            SCOPED_TRACE(l->text().toStdString());
            EXPECT_TRUE(l->parentWidget()->contentsRect().contains(l->geometry()));
        }
    }
};

TEST_F(Textbreiten, ZahlenUndNamenPassenInJederSprache) {
    QFile quelle(QString::fromStdString(Testdaten("../assets/sprache.ini").string()));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    const QByteArray inhalt = quelle.readAll();
    for (const Sprache& s : Sprachen) {
        SCOPED_TRACE(std::string(s.Name));
        QFile ziel("sprache.ini");
        ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
        ziel.write(
            QByteArray(inhalt).replace("Aktuell=Deutsch", QByteArray("Aktuell=") + s.Name.data()));
        ziel.close();
        SetzeFenstertexte(StartFenstertexte("sprache.ini"));
        Erzeuge();
        F->Sprachstart();

        // Score bar: the widest time of a game and the default names.
        Passt(F->Sek1, Tx(Ft::Sekunden, QStringLiteral("900")), "seconds");
        Passt(F->LSpieler1, Tx(Ft::NameSpieler), "name 1");
        Passt(F->LSpieler2, Tx(Ft::NameComputer), "name 2");
        Passt(F->LSpieler1, Tx(Ft::NameSpieler1), "name 1, two humans");
        Passt(F->LSpieler2, Tx(Ft::NameSpieler2), "name 2, two humans");
        // Rules bar: every rule set, inside its bevel.
        TTurnier t = F->D.Turnier;
        for (int regel = 0; regel < 10; ++regel) {
            t.Regel = regel < 2 ? regel : 2;
            t.ErlaubtSenkrecht = regel >= 2 && (regel - 2) & 1;
            t.ErlaubtWaagerecht = regel >= 2 && (regel - 2) & 2;
            t.ErlaubtTausch = regel >= 2 && (regel - 2) & 4;
            Passt(F->PRegeln, QString::fromStdString(RegelText(t, "")), "rules bar", 4);
        }
        // The menu bar keeps all its menus in one row.
        const QMenuBar* leiste = F->menuBar();
        const QRect letztes = leiste->actionGeometry(leiste->actions().last());
        EXPECT_LE(letztes.right(), leiste->width()) << "menu bar";
        EXPECT_EQ(letztes.top(), leiste->actionGeometry(leiste->actions().first()).top());

        // The dialogs: every label and button, the victory dialog with the
        // computer's name, the info dialog as it is shown.
        for (QDialog* d : {static_cast<QDialog*>(F->Optionenform.operator->()),
                           static_cast<QDialog*>(F->RegelnForm.operator->())}) {
            d->show(); // laid out as the player sees it
            AllesSichtbar(*d);
            d->hide();
        }
        F->D.Turnier.Gegner = 0;
        Antworten.push_back([&](QDialog& d) {
            d.show();
            AllesSichtbar(d);
            Passt(F->SiegForm->SiegerName, F->SiegForm->SiegerName->text(), "winner");
            return ModalResult::Nein;
        });
        F->Zeige(F->Ablauf.SpielEnde(2));
        Antworten.push_back([&](QDialog& d) {
            d.show();
            AllesSichtbar(d);
            return ModalResult::Ok;
        });
        F->InfoClick();
    }
}

} // namespace
