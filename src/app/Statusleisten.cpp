// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Hauptfenster.h"
#include "app/Komponenten.h"
#include "app/Statustexte.h"
#include "game/Codepage.h"

#include <QLabel>

// Refreshes the score, both names and the rules caption from the tournament record. The current
// rules caption is passed in because RegelText hands it back for an unknown rule set.
void TMainform::AktuallisiereSpielfeld() {
    const TTurnier& t = D.Turnier;
    PSpielstand->SetzeCaption(QString::fromStdString(PunkteText(t)));
    LSpieler1->setText(QString::fromStdString(Cp1252ZuUtf8(Text(t.Name1))));
    LSpieler2->setText(QString::fromStdString(Cp1252ZuUtf8(Text(t.Name2))));
    PRegeln->SetzeCaption(QString::fromStdString(RegelText(t, PRegeln->Caption.toStdString())));
    ZeigeAmZug();
}
