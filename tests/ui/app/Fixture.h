// SPDX-License-Identifier: GPL-3.0-or-later
// A main window with programmed answers for every dialog and a recorder in
// place of the sound device.
#pragma once

#include "TempOrdner.h"
#include "app/Hauptfenster.h"
#include "app/Komponenten.h"
#include "game/Tabellen.h"
#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"
#include "sound/Klang.h"
#include "ui/dialogs/Hilfen.h"

#include <QCheckBox>

#include <QDialog>
#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The fake platform's answers are the test's own members; a dialog that
// no answer was queued for fails the test.
class HauptfensterTest : public ::testing::Test, protected Dienste {
  protected:
    KlangRecorder K;
    std::unique_ptr<TMainform> F;

    // The window keeps the tournament in zuletzt.SAV in the working folder
    // after every move: each test works in a folder of its own.
    ~HauptfensterTest() override {
        F.reset();
        QDir::setCurrent(VorherOrdner_);
    }

    void SetUp() override {
        VorherOrdner_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(Arbeitsordner_.Pfad()));
        Modal = [](QDialog& d) {
            ADD_FAILURE() << "unexpected dialog " << d.metaObject()->className();
            return 0;
        };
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

  private:
    TempOrdner Arbeitsordner_;
    QString VorherOrdner_;
};

// The window made at once, with a temporary folder for the files a test
// writes.
class HauptfensterMitOrdner : public HauptfensterTest {
  protected:
    TempOrdner Temp;
    const QDir Ordner{QString::fromStdString(Temp.Pfad())};
    void SetUp() override {
        HauptfensterTest::SetUp();
        Erzeuge();
    }
    QString Pfad(const char* name) { return Ordner.filePath(name); }
};
