// A main window with programmed answers for every dialog and a recorder in
// place of the sound device.
#pragma once

#include "app/Hauptfenster.h"
#include "app/Komponenten.h"
#include "game/Tabellen.h"
#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"
#include "sound/Klang.h"
#include "ui/dialogs/Hilfen.h"

#include <QCheckBox>

#include <QDialog>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

struct Meldungseintrag {
    QString Text, Titel;
    std::optional<QPoint> Ecke;
};

class HauptfensterTest : public ::testing::Test {
  protected:
    // Each dialog shown takes the next answer; the function may act on the
    // dialog (tick boxes, fill fields) before it returns a modal result.
    std::deque<std::function<int(QDialog&)>> Antworten;
    std::vector<QString> GezeigteDialoge;
    std::vector<Meldungseintrag> Meldungen;
    std::deque<QString> Dateiantworten;
    std::vector<DateiDialogWunsch> Dateiwuensche;
    int Beendet = 0;
    KlangRecorder K;
    Plattform P;
    std::unique_ptr<TMainform> F;

    void SetUp() override {
        P.ZeigeModal = [this](QDialog& d) {
            GezeigteDialoge.push_back(d.metaObject()->className());
            if (Antworten.empty()) {
                ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
                return 0;
            }
            auto a = Antworten.front();
            Antworten.pop_front();
            return a(d);
        };
        P.Meldung = [this](const QString& t, const QString& ti, std::optional<QPoint> e) {
            Meldungen.push_back({t, ti, e});
        };
        P.WaehleDatei = [this](const DateiDialogWunsch& w) {
            Dateiwuensche.push_back(w);
            if (Dateiantworten.empty()) return QString();
            QString a = Dateiantworten.front();
            Dateiantworten.pop_front();
            return a;
        };
        P.BeendeProgramm = [this] { ++Beendet; };
        P.OeffneLink = [](const QString&) {};
        P.ZeigeHilfe = [](const QString&) {};
    }

    void Erzeuge() { F = std::make_unique<TMainform>(P, K); }

    // Sets the clock as the flow would; the window's timer follows it.
    void LaufendeUhr(bool an) {
        F->Ablauf.UhrLaeuft = an;
        if (an)
            F->Uhr.start();
        else
            F->Uhr.stop();
    }

    static std::function<int(QDialog&)> Ergebnis(int r) {
        return [r](QDialog&) { return r; };
    }
};
