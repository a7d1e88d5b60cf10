// SPDX-License-Identifier: GPL-3.0-or-later
// A tournament file named on the command line.
#include "Fixture.h"
#include "dialogs/Optionenform.h"
#include "files/Turnierdatei.h"
#include "lang/Fenstertexte.h"
#include "unit/files/Testdatensatz.h"

#include <QDir>
#include <QFile>
#include <sys/stat.h>

namespace {

class Startdatei : public HauptfensterMitOrdner {};

TEST_F(Startdatei, EinGueltigesTurnierErsetztDenErstenEinstellungsdialog) {
    const TTurnier gespeichert = Testdatensatz(); // music on, two humans
    ASSERT_TRUE(SchreibeTurnierdatei(Pfad("t.SAV").toStdString(), gespeichert));
    F->Startdatei = Pfad("t.SAV").toStdString();
    F->FormActivate();
    EXPECT_TRUE(GezeigteDialoge.empty());
    EXPECT_TRUE(Meldungen.empty());
    EXPECT_EQ(Bytes(F->D.Turnier), Bytes(gespeichert));
    // What a load from the menu brings back, and the later settings dialog
    // leads back to the game instead of ending the program.
    EXPECT_TRUE(F->SoundAn->isChecked() || !F->SoundAn->isEnabled());
    EXPECT_EQ(F->LSpieler2->text(), "Anna-Maria");
    EXPECT_EQ(F->Optionenform->AbbruchModalResult, ModalResult::Abbrechen);
    EXPECT_EQ(F->Optionenform->AbbruchButton->text(), "Zurück zum Spiel");
    EXPECT_EQ(QDir(QString::fromStdString(F->D.LetzterOrdner)), QDir(Ordner.path()));
}

// A name from an older system, Latin-1 and so not valid UTF-8, loads as
// given; its folder, which the file dialogs could not open, is not offered
// to them.
TEST_F(Startdatei, EinNameDerKeinUtf8IstLaedt) {
    const TTurnier gespeichert = Testdatensatz();
    const std::string ordner = Temp.Pfad() + "/Spielst\xe4nde";
    ASSERT_EQ(::mkdir(ordner.c_str(), 0777), 0);
    ASSERT_TRUE(SchreibeTurnierdatei(ordner + "/t\xe4st.SAV", gespeichert));
    F->Startdatei = ordner + "/t\xe4st.SAV";
    F->FormActivate();
    EXPECT_TRUE(Meldungen.empty());
    EXPECT_TRUE(GezeigteDialoge.empty());
    EXPECT_EQ(Bytes(F->D.Turnier), Bytes(gespeichert));
    EXPECT_EQ(F->D.LetzterOrdner, "");
}

TEST_F(Startdatei, EineFalscheDateiMeldetWieTurnierLadenUndDannKommtDerDialog) {
    QFile kurz(Pfad("kurz.SAV"));
    ASSERT_TRUE(kurz.open(QIODevice::WriteOnly));
    kurz.write("\x05WU-PE");
    kurz.close();
    QFile fremd(Pfad("fremd.SAV"));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    fremd.write(QByteArray(168, 'x'));
    fremd.close();
    const struct {
        const char* datei;
        const char* text;
    } faelle[] = {{"kurz.SAV", Wort(Ft::LadeFehler).c_str()},
                  {"fremd.SAV", Wort(Ft::FalscheDaten).c_str()},
                  {"fehlt.SAV", Wort(Ft::LadeFehler).c_str()}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        Erzeuge();
        Meldungen.clear();
        GezeigteDialoge.clear();
        const TTurnier vorher = F->D.Turnier;
        F->Startdatei = Pfad(f.datei).toStdString();
        Antworten.push_back(Ergebnis(ModalResult::Abbruch));
        F->FormActivate();
        ASSERT_EQ(Meldungen.size(), 1u);
        EXPECT_EQ(Meldungen[0].Text, QString::fromUtf8(f.text));
        EXPECT_EQ(Meldungen[0].Titel, "Fehler");
        EXPECT_EQ(GezeigteDialoge, std::vector<QString>{"TOptionenform"});
        EXPECT_EQ(Bytes(F->D.Turnier), Bytes(vorher));
    }
}

} // namespace
