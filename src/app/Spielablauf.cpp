// The flow of a tournament: turn change, end of a game, the next game, a new
// tournament, the clock, and the computer's turn.
#include "app/Hauptfenster.h"
#include "app/Komponenten.h"
#include "dialogs/Optionenform.h"
#include "dialogs/SiegForm.h"
#include "display/Spielfeld.h"
#include "game/Codepage.h"
#include "game/Spielende.h"
#include "game/Tabellen.h"
#include "platform/Steuerelemente.h"

#include <QLabel>
#include <QPushButton>

bool TMainform::ZugMoeglich(std::uint8_t feld) {
    return ZugMoeglich(feld, D.Turnier.AmZug);
}

bool TMainform::ZugMoeglich(std::uint8_t feld, std::uint8_t spieler) {
    return ::ZugMoeglich(D.Turnier, feld, spieler, D.Richtungen);
}

void TMainform::ZeigeZeit(QLabel* label, std::int32_t sekunden) {
    label->setText(QString::number(sekunden) + " Sek.");
}

void TMainform::SpielerWechsel() {
    TTurnier& t = D.Turnier;
    if (t.AmZug == 1) {
        if (HeimBesetzt(t, 1)) return SpielEnde(1);
        if (!KannZiehen(t, 2, D.Richtungen)) return SpielEnde(1);
        t.AmZug = 2;
        SFarbe1->hide();
        SFarbe2->show();
        if (t.Zeitmodus != 0) {
            if (t.Zeitmodus == 1) {
                t.Restzeit2 = t.Zeitlimit;
                ZeigeZeit(sek2, t.Restzeit2);
            }
            sek2->show();
            Sek1->hide();
        }
    } else {
        if (HeimBesetzt(t, 2)) return SpielEnde(2);
        if (!KannZiehen(t, 1, D.Richtungen)) return SpielEnde(2);
        t.AmZug = 1;
        SFarbe1->show();
        SFarbe2->hide();
        if (t.Zeitmodus != 0) {
            if (t.Zeitmodus == 1) {
                t.Restzeit1 = t.Zeitlimit;
                ZeigeZeit(Sek1, t.Restzeit1);
            }
            Sek1->show();
            sek2->hide();
        }
    }
    D.Startfeld = 0;
    SpielfeldPaint();
}

void TMainform::SpielEnde(std::uint8_t sieger) {
    TTurnier& t = D.Turnier;
    Uhr.stop();
    SpielfeldPaint();
    // A score stops at its largest value instead of wrapping to zero.
    std::uint16_t& punkte = sieger == 1 ? t.Punkte1 : t.Punkte2;
    if (punkte < 65535) ++punkte;
    PSpielstand->SetzeCaption(QString("%1 : %2").arg(t.Punkte1).arg(t.Punkte2));
    if (sieger == 1)
        SiegForm->SiegerName->setText(QString::fromStdString(Cp1252ZuUtf8(Text(t.Name1))));
    else if (t.Gegner == 0)
        SiegForm->SiegerName->setText("der Computer");
    else
        SiegForm->SiegerName->setText(QString::fromStdString(Cp1252ZuUtf8(Text(t.Name2))));
    QRect r = frameGeometry();
    SiegForm->move(r.x() + (r.width() - 290) / 2, r.y() + (r.height() - 190) / 2);
    if (P.ZeigeModal(*SiegForm) == ModalResult::Ja) NextGame();
}

void TMainform::NextGame() {
    TTurnier& t = D.Turnier;
    D.Cursorfeld = 1;
    D.Startfeld = 0;
    D.Zielfeld = 0;
    Uhr.stop();
    // The byte wraps after 255 games; odd and even still alternate.
    ++t.SpielNr;
    if (t.SpielNr % 2 == 1) {
        t.AmZug = 1;
        SFarbe1->show();
        SFarbe2->hide();
    } else {
        t.AmZug = 2;
        SFarbe1->hide();
        SFarbe2->show();
    }
    t.Restzeit1 = t.Zeitlimit;
    t.Restzeit2 = t.Zeitlimit;
    if (t.Zeitmodus != 0) {
        QLabel* an = t.AmZug == 1 ? Sek1 : sek2;
        QLabel* aus = t.AmZug == 1 ? sek2 : Sek1;
        ZeigeZeit(an, t.Zeitlimit);
        an->show();
        aus->hide();
    } else {
        Sek1->hide();
        sek2->hide();
    }
    for (int i = 0; i < 26; ++i) t.Brett[i] = Startbrett[i];
    SpielfeldPaint();
    if (t.Gegner == 0 && t.AmZug == 2 && !Uhr.isActive()) ComputerZug();
}

void TMainform::NewGameClick(bool startAufruf) {
    TTurnier& t = D.Turnier;
    QRect r = frameGeometry();
    D.HauptLinks = r.x();
    D.HauptOben = r.y();
    StopMusic();
    const int ergebnis = P.ZeigeModal(*Optionenform);
    if (ergebnis == ModalResult::Ok) {
        Setze(t.Kennung, "WU-PE");
        t.SpielNr = 0;
        t.AmZug = 1;
        t.Punkte1 = 0;
        t.Punkte2 = 0;
        t.Restzeit1 = t.Zeitlimit;
        t.Restzeit2 = t.Zeitlimit;
        t.MitTon = TonAn->isChecked() ? 1 : 0;
        t.MitMusik = SoundAn->isChecked() ? 1 : 0;
        t.MitZughilfe = Zughilfe->isChecked() ? 1 : 0;
        AktuallisiereSpielfeld();
        NextGame();
    } else if (ergebnis == ModalResult::Ja) {
        NachDemLaden(true);
    }
    RestartMusic();
    if (startAufruf) {
        Optionenform->AbbruchButton->setText(QString::fromStdString(D.TextZurueck));
        Optionenform->AbbruchModalResult = ModalResult::Abbrechen;
    }
}

void TMainform::UhrTimer() {
    TTurnier& t = D.Turnier;
    if (t.Gegner == 1) {
        if (t.AmZug == 1) {
            if (t.Restzeit1 > 0) {
                --t.Restzeit1;
                ZeigeZeit(Sek1, t.Restzeit1);
            } else {
                SpielEnde(2);
            }
        } else if (t.AmZug == 2) {
            if (t.Restzeit2 > 0) {
                --t.Restzeit2;
                ZeigeZeit(sek2, t.Restzeit2);
            } else {
                SpielEnde(1);
            }
        }
        return;
    }
    // Completing the computer's announced move. Without one there is
    // nothing to complete, and the clock has no business running.
    const std::uint8_t von = D.Startfeld, nach = D.Zielfeld;
    if (von < 1 || von > 25 || nach < 1 || nach > 25) {
        Uhr.stop();
        return;
    }
    t.Brett[von] = t.Brett[nach];
    t.Brett[nach] = 2;
    D.Startfeld = 0;
    if (D.SoundKarte && TonAn->isChecked()) SpieleEffekt("ton2.wav");
    SpielfeldPaint();
    Uhr.stop();
    SpielerWechsel();
}

void TMainform::ComputerZug() {
    std::uint8_t von = 0, nach = 0;
    if (!WaehleComputerZug(D.Turnier, Ki, D.Richtungen, Zufall, von, nach)) return;
    D.Startfeld = von;
    D.Zielfeld = nach;
    ZeichneComputerwahl(Spielfeld->Sichtbar, B, D);
    Spielfeld->update();
    Uhr.start();
}

void TMainform::SpielfeldPaint() {
    ::SpielfeldPaint(B, D);
    Spielfeld->Sichtbar = B.Kopie;
    Spielfeld->update();
}
