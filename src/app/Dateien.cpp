// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading a tournament from the main menu, and what follows a
// successful load from either place.
#include "app/Hauptfenster.h"
#include "dialogs/Dateiwahl.h"
#include "platform/Texte.h"

#include <QAction>

namespace {} // namespace

// The file dialogs hold the clock while they are open, as every modal
// dialog of the window does.
void TMainform::SaveGameClick() {
    DateiDialogWunsch w;
    w.Titel = Tx(Ft::TitelTurnierSpeichern);
    w.Filter = Tx(Ft::Dateifilter);
    w.Erweiterung = "SAV";
    w.Speichern = true;
    const QString pfad = WaehleTurnierdatei(P, D, w);
    if (!pfad.isEmpty()) SpeichereTurnierdatei(P, pfad, D.Turnier);
}

void TMainform::LoadGameClick() {
    StopMusic();
    DateiDialogWunsch w;
    w.Titel = Tx(Ft::TitelTurnierLaden);
    w.Filter = Tx(Ft::Dateifilter);
    w.Erweiterung = "SAV";
    const QString pfad = WaehleTurnierdatei(P, D, w);
    if (!pfad.isEmpty() && LadeTurnierdatei(P, pfad, D.Turnier)) NachDemLaden(false);
}

// `musikZuletzt`: after a load from the settings dialog its caller restarts
// the music itself, after everything else.
void TMainform::NachDemLaden(bool musikZuletzt) {
    const Folgen f = Ablauf.NachDemLaden();
    ZeigeSchalter();
    if (!musikZuletzt) RestartMusic();
    Zeige(f);
}
