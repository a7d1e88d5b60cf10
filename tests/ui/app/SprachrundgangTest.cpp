// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the whole program in each language of the shipped language
// file: every window and dialog, every menu item, the file dialogs' titles,
// the message boxes of a failed load, save, music start and help, and what a
// screen reader hears of the board. The German walk gives the words German
// shows; no other language may show one of them unless it is a word of that
// language too (its own texts in the language file) or a proper noun.
#include "Fixture.h"
#include "Testdaten.h"
#include "app/Programmstart.h"
#include "dialogs/InfoBox.h"
#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "dialogs/SiegForm.h"
#include "display/Brettansage.h"
#include "lang/Fenstertexte.h"
#include "lang/IniDatei.h"
#include "lang/Sprachen.h"
#include "platform/Hilfe.h"

#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <set>

namespace {

// Names and marks that are the same in every language.
const std::set<QString> Eigennamen = {
    "Wu-Pe",   "Wu-Pe-Projekt", "Projekt",     "GPL", "GNU",  "General", "Public",
    "License", "Beispielweg",   "Musterstadt", "SAV", "wupe", "example", "org"};

// The words of a text, without paths, file names and version marks, which
// are no language's.
QStringList Woerter(const QString& text) {
    QStringList w;
    static const QRegularExpression datei(QStringLiteral("\\S*(/|\\w\\.\\w)\\S*"));
    static const QRegularExpression wort(QStringLiteral("[\\p{L}]{3,}"));
    for (auto it = wort.globalMatch(QString(text).remove('&').remove(datei)); it.hasNext();)
        w << it.next().captured();
    return w;
}

// One text the program shows or exposes, and where.
struct Fund {
    QString Ort, Text;
};

class Rundgang : public HauptfensterTest {
  protected:
    std::vector<Fund> Funde;

    void Merke(const QString& ort, const QString& text) {
        if (!text.trimmed().isEmpty()) Funde.push_back({ort, text});
    }

    // Every text of a window and of the widgets and menus in it.
    void Sammle(QWidget* fenster) {
        QList<QWidget*> alle = fenster->findChildren<QWidget*>();
        alle.prepend(fenster);
        for (QWidget* w : alle) {
            const QString ort = QString::fromUtf8(w->metaObject()->className()) + " " +
                                w->objectName() + " in " +
                                QString::fromUtf8(fenster->metaObject()->className());
            if (w->isWindow()) Merke(ort + " title", w->windowTitle());
            Merke(ort + " accessible name", w->accessibleName());
            Merke(ort + " accessible description", w->accessibleDescription());
            Merke(ort + " tooltip", w->toolTip());
            if (auto* l = qobject_cast<QLabel*>(w)) Merke(ort, l->text());
            if (auto* k = qobject_cast<QAbstractButton*>(w)) Merke(ort, k->text());
            if (auto* g = qobject_cast<QGroupBox*>(w)) Merke(ort, g->title());
            if (auto* e = qobject_cast<QLineEdit*>(w)) Merke(ort, e->text());
            if (auto* m = qobject_cast<QMenu*>(w)) Merke(ort, m->title());
            for (QAction* a : w->actions()) Merke(ort + " action", a->text());
        }
    }

    void SammleBrett() {
        QAccessibleInterface* brett = QAccessible::queryAccessibleInterface(F->Spielfeld);
        ASSERT_NE(brett, nullptr);
        Merke("board", brett->text(QAccessible::Name));
        Merke("board", brett->text(QAccessible::Description));
        for (int i = 0; i < brett->childCount(); ++i)
            Merke("board cell", brett->child(i)->text(QAccessible::Name));
    }

    // The whole program, driven through its own handlers, in `sprache`:
    // chosen in the file it starts with, or, `umschalten`, in the language
    // menu after a German start.
    void Gehe(const std::string& sprache, bool umschalten) {
        Funde.clear();
        Meldungen.clear();
        Dateiwuensche.clear();
        QFile quelle(QString::fromStdString(Testdaten("../assets/sprache.ini").string()));
        ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
        QByteArray inhalt = quelle.readAll();
        if (!umschalten)
            inhalt.replace("Aktuell=Deutsch", QByteArray("Aktuell=") + sprache.c_str());
        QFile ziel("sprache.ini");
        ASSERT_TRUE(ziel.open(QIODevice::WriteOnly));
        ziel.write(inhalt);
        ziel.close();
        // As the program starts: the start's texts, the window, its language.
        SetzeFenstertexte(StartFenstertexte("sprache.ini"));
        if (!umschalten)
            Meldungen.push_back({FehlendeDatenMeldung(".", {"sound.mid"}).c_str(), "", {}});
        Erzeuge();
        F->Sprachstart();
        if (umschalten) {
            auto* a = F->Sprache->findChild<QAction*>(QString::fromStdString(sprache));
            if (!a)
                for (QAction* b : F->Sprache->actions())
                    if (b->objectName() == QString::fromStdString(sprache)) a = b;
            ASSERT_NE(a, nullptr);
            a->trigger();
        }
        Sammle(F.get());
        SammleBrett();

        // A tournament between two humans, custom rules, a time per game.
        Antworten.push_back([&](QDialog& d) {
            d.show();
            auto& o = *F->Optionenform;
            Sammle(&o);
            o.RGegner->SetzeItemIndex(1);
            o.ProSpiel->setChecked(true);
            Sammle(&o);
            o.RRegeln->SetzeItemIndex(2);
            d.done(ModalResult::Ok);
            return ModalResult::Ok;
        });
        Antworten.push_back([&](QDialog& d) {
            Sammle(&d);
            F->RegelnForm->SCheck->setChecked(true);
            F->RegelnForm->WCheck->setChecked(true);
            return ModalResult::Ok;
        });
        F->NewGameClick(true);
        Sammle(F.get());
        Sammle(F->Optionenform.operator->());
        SammleBrett();
        // A move, as a screen reader hears it.
        const TZugstand vorher = ZugstandVon(F->D);
        TTurnier& t = F->D.Turnier;
        const int von = t.AmZug == 1 ? 21 : 1, nach = t.AmZug == 1 ? 17 : 7;
        std::swap(t.Brett[von], t.Brett[nach]);
        t.AmZug = t.AmZug == 1 ? 2 : 1;
        Merke("announcement", QString::fromStdString(Zugansage(vorher, F->D)));
        F->D.Startfeld = 1;
        F->D.Zielfeld = 7;
        t.Gegner = 0;
        Merke("announcement", QString::fromStdString(Zugansage(vorher, F->D)));

        // The victory dialog, won by the computer.
        Antworten.push_back([&](QDialog& d) {
            Sammle(&d);
            return ModalResult::Nein;
        });
        F->Zeige(F->Ablauf.SpielEnde(2));
        Antworten.push_back([&](QDialog& d) {
            Sammle(&d);
            return ModalResult::Ok;
        });
        F->InfoClick();

        // Messages: a file that is no tournament, one too short, a save into
        // a folder that is gone, music that is missing, help that is missing.
        QFile fremd("fremd.SAV");
        ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
        fremd.write(QByteArray(168, 'x'));
        fremd.close();
        Dateiantworten = {QDir::current().filePath("fremd.SAV"),
                          QDir::current().filePath("fehlt.SAV")};
        F->LoadGameClick();
        F->LoadGameClick();
        Dateiantworten = {QDir::current().filePath("weg/t.SAV")};
        F->SaveGameClick();
        K.MusikOk = false;
        F->D.Turnier.MitMusik = 0;
        F->SoundAnClick();
        ZeigeHilfefenster(F->HelpFile + "x", nullptr,
                          [&](const QString& text, const QString& titel, std::optional<QPoint>) {
                              Meldungen.push_back({text, titel, {}});
                          });
        for (const Meldungseintrag& m : Meldungen) {
            Merke("message", m.Text);
            Merke("message title", m.Titel);
        }
        for (const DateiDialogWunsch& w : Dateiwuensche) {
            Merke("file dialog title", w.Titel);
            Merke("file dialog filter", w.Filter);
        }
        Merke("load dialog of the settings", F->Optionenform->TurnierLaden.Titel);
        Merke("load dialog of the settings", F->Optionenform->TurnierLaden.Filter);
        EXPECT_EQ(Meldungen.size(), umschalten ? 5u : 6u);
    }
};

TEST_F(Rundgang, KeinDeutschesWortInEinerAnderenSprache) {
    Gehe("Deutsch", false);
    std::set<QString> deutsch;
    for (const Fund& f : Funde)
        for (const QString& w : Woerter(f.Text)) deutsch.insert(w);
    ASSERT_GT(deutsch.size(), 100u);
    const IniDatei datei = IniDatei::Lade(Testdaten("../assets/sprache.ini").string());
    for (const Sprache& s : Sprachen) {
        if (s.Name == "Deutsch") continue;
        SCOPED_TRACE(std::string(s.Name));
        // The words of this language: its own texts in the language file.
        std::set<QString> eigene = Eigennamen;
        QFile f(QString::fromStdString(Testdaten("../assets/sprache.ini").string()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString ganz = QString::fromLatin1(f.readAll());
        static const QRegularExpression sektion(QStringLiteral("^\\[(.*)\\]\\r?$"),
                                                QRegularExpression::MultilineOption);
        for (auto it = sektion.globalMatch(ganz); it.hasNext();) {
            const std::string name = it.next().captured(1).toStdString();
            for (const QString& w :
                 Woerter(QString::fromStdString(datei.Wert(name, s.Schluessel, ""))))
                eigene.insert(w);
        }
        for (bool umschalten : {false, true}) {
            SCOPED_TRACE(umschalten ? "chosen in the menu" : "chosen at the start");
            Gehe(std::string(s.Name), umschalten);
            ASSERT_GT(Funde.size(), 100u);
            for (const Fund& f : Funde)
                for (const QString& w : Woerter(f.Text))
                    if (deutsch.count(w) && !eigene.count(w))
                        ADD_FAILURE() << "German \"" << w.toStdString() << "\" in "
                                      << f.Ort.toStdString() << ": " << f.Text.toStdString();
        }
    }
}

} // namespace
