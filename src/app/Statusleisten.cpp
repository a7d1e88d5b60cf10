#include "app/Hauptfenster.h"
#include "app/Komponenten.h"
#include "app/Statustexte.h"
#include "game/Codepage.h"

#include <QLabel>

void TMainform::AktuallisiereSpielfeld() {
    const TTurnier& t = D.Turnier;
    PSpielstand->SetzeCaption(QString::fromStdString(PunkteText(t)));
    LSpieler1->setText(QString::fromStdString(Cp1252ZuUtf8(Text(t.Name1))));
    LSpieler2->setText(QString::fromStdString(Cp1252ZuUtf8(Text(t.Name2))));
    PRegeln->SetzeCaption(QString::fromStdString(RegelText(t, PRegeln->Caption.toStdString())));
    if (t.Zeitmodus != 0) {
        if (t.AmZug == 1) {
            ZeigeZeit(Sek1, t.Restzeit1);
            Sek1->show();
            sek2->hide();
        } else if (t.AmZug == 2) {
            ZeigeZeit(sek2, t.Restzeit2);
            sek2->show();
            Sek1->hide();
        }
    } else {
        Sek1->hide();
        sek2->hide();
    }
    if (t.AmZug == 1) {
        SFarbe1->show();
        SFarbe2->hide();
    } else if (t.AmZug == 2) {
        SFarbe1->hide();
        SFarbe2->show();
    }
}
