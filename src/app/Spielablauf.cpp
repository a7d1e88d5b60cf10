// SPDX-License-Identifier: GPL-3.0-or-later
// What the tournament flow hands back, shown on the window: the bars, the
// board, the clock, the effects and the victory dialog; and the settings
// dialog that begins a tournament.
#include "app/Hauptfenster.h"
#include "app/Komponenten.h"
#include "dialogs/Dateiwahl.h"
#include "dialogs/Optionenform.h"
#include "dialogs/SiegForm.h"
#include "game/Codepage.h"
#include "platform/Steuerelemente.h"
#include "platform/Texte.h"

#include "app/Statustexte.h"

#include <QLabel>
#include <QPushButton>

namespace {

QString Zeittext(std::int32_t sekunden) {
    return Tx(Ft::Sekunden, QString::number(sekunden));
}

} // namespace

void TMainform::Zeige(const Folgen& f) {
    if (f.Effekt && EffekteAn(D)) {
        K.SpieleEffekt(f.Effekt);
        FrageGeraet();
    }
    StelleUhr(f.Uhr);
    if (f.LeistenNeu) AktuallisiereSpielfeld();
    if (f.AmZugNeu) ZeigeAmZug();
    if (f.ZeitNeu) {
        const Zuganzeige z = ZuganzeigeVon(D.Turnier);
        if (z.Zeitlabel != 0) (z.Zeitlabel == 1 ? Sek1 : sek2)->setText(Zeittext(z.Sekunden));
    }
    if (f.PunkteNeu) PSpielstand->SetzeCaption(QString::fromStdString(PunkteText(D.Turnier)));
    if (f.Neuzeichnen) SpielfeldPaint();
    // The computer's choice begins once the board shows the player's move;
    // one no longer awaited is dropped.
    if (f.Denken && Ablauf.Denkt && f.Denken == Ablauf.Denkauftrag)
        Denke(f.Denken);
    else if (!Ablauf.Denkt)
        Spieler.Verwirf();
    ZeigeSpielmenue();
    // Handed to the writer's thread, so the repaint never waits for the disk.
    if (f.Sichern)
        if (const std::optional<TTurnier> t = Ablauf.Sicherung())
            Sicherung_.Vormerken(ZuletztDatei, *t);
    if (f.Sieger) ZeigeSieger(f.Sieger);
}

// The choice runs on a worker thread; its answer comes back to this thread
// as an event. The board is drawn at once, so the player's move is on the
// screen whatever the choice costs.
void TMainform::Denke(std::uint32_t nr) {
    Spielfeld->repaint();
    Spieler.Beginne(nr, D.Turnier, Ablauf.Verlauf.VorZug,
                    [this](std::uint32_t n, bool gefunden, std::uint8_t von, std::uint8_t nach) {
                        QMetaObject::invokeMethod(
                            this, [=, this] { Zeige(Ablauf.ZugGewaehlt(n, gefunden, von, nach)); },
                            Qt::QueuedConnection);
                    });
}

// The one place that shows whose turn it is: colour bar and time label.
void TMainform::ZeigeAmZug() {
    const Zuganzeige z = ZuganzeigeVon(D.Turnier);
    SFarbe1->setVisible(z.Balken == 1);
    SFarbe2->setVisible(z.Balken == 2);
    if (z.Zeitlabel != 0) (z.Zeitlabel == 1 ? Sek1 : sek2)->setText(Zeittext(z.Sekunden));
    Sek1->setVisible(z.Zeitlabel == 1);
    sek2->setVisible(z.Zeitlabel == 2);
}

void TMainform::ZeigeSieger(std::uint8_t sieger) {
    // The computer is named in the player's language; a human by his name.
    const QString name = sieger == 2 && D.Turnier.Gegner == 0
                             ? Tx(Ft::DerComputer)
                             : QString::fromStdString(Cp1252ZuUtf8(SiegerName(D.Turnier, sieger)));
    SiegForm->SiegerName->setText(name);
    SiegForm->Sieger = sieger;
    // A screen reader hears first who won and why, then the buttons.
    const QString grund = Tx(Ablauf.Ausgang == Spielausgang::Heimfelder ? Ft::GrundHeimfelder
                             : Ablauf.Ausgang == Spielausgang::KeinZug  ? Ft::GrundKeinZug
                                                                        : Ft::GrundZeit);
    SiegForm->Panel1->setAccessibleName(Tx(Ft::SiegerAnsage, name, grund));
    SiegForm->setAccessibleDescription(Tx(Ft::SiegerBeschreibung, name, grund));
    QRect r = frameGeometry();
    SiegForm->move(r.x() + (r.width() - 290) / 2, r.y() + (r.height() - 190) / 2);
    if (P.ZeigeModal(*SiegForm) == ModalResult::Ja) Zeige(Ablauf.NextGame());
}

void TMainform::StelleUhr(Uhrbefehl befehl) {
    // While a dialog holds the clock only the flow's state changes; the
    // timer follows it when the last dialog closes.
    if (OffeneDialoge_ > 0) return;
    if (befehl == Uhrbefehl::Stoppen)
        Uhr.stop();
    else if (befehl == Uhrbefehl::Neustarten || (befehl == Uhrbefehl::Starten && !Uhr.isActive()))
        Uhr.start();
}

void TMainform::HalteUhr() {
    if (OffeneDialoge_++ == 0) Uhr.stop();
}

void TMainform::LasseUhrWeiter() {
    if (--OffeneDialoge_ == 0 && Ablauf.UhrLaeuft) Uhr.start();
}

void TMainform::NewGameClick(bool startAufruf) {
    QRect r = frameGeometry();
    D.HauptLinks = r.x();
    D.HauptOben = r.y();
    StopMusic();
    const int ergebnis = P.ZeigeModal(*Optionenform);
    if (ergebnis == ModalResult::Ok)
        Zeige(Ablauf.NeuesTurnier(D.Turnier.MitTon == 1, D.Turnier.MitMusik == 1,
                                  D.Turnier.MitZughilfe == 1));
    else if (ergebnis == ModalResult::Ja)
        NachDemLaden(true);
    RestartMusic();
    if (startAufruf) {
        Optionenform->AbbruchButton->setText(QString::fromStdString(D.TextZurueck));
        Optionenform->AbbruchModalResult = ModalResult::Abbrechen;
    }
}

void TMainform::UhrTimer() {
    // The move is due: a choice still running ends now with what it has.
    if (Ablauf.Denkt && Ablauf.S.Turnier.Gegner == 0)
        if (const auto e = Spieler.Sofort())
            Zeige(Ablauf.ZugGewaehlt(e->Nr, e->Gefunden, e->Von, e->Nach));
    Zeige(Ablauf.UhrTimer());
}

void TMainform::SpielfeldPaint() {
    Spielfeld->Zeige(B, D);
}
