// SPDX-License-Identifier: GPL-3.0-or-later
// The sound switches of the options menu and the background music. The
// record holds both switches; the menu's ticks follow it.
#include "app/Hauptfenster.h"

#include "platform/Texte.h"
#include <QAction>
#include <QDir>
#include <filesystem>

void TMainform::TonAnClick() {
    D.Turnier.MitTon = D.Turnier.MitTon == 1 ? 0 : 1;
    ZeigeSchalter();
}

void TMainform::SoundAnClick() {
    SchalteMusik(D.Turnier.MitMusik != 1);
}

void TMainform::SchalteMusik(bool an) {
    FrageGeraet();
    UebernimmGeraet();
    D.Turnier.MitMusik = an ? 1 : 0;
    ZeigeSchalter();
    if (D.SoundKarte && an) {
        // Opened by the working folder's own bytes (its name need not be
        // valid UTF-8); the message shows the name as the toolkit reads it.
        std::error_code ec;
        const std::string ordner = std::filesystem::current_path(ec).native();
        const QString datei = QDir::currentPath() + "/sound.mid";
        if (!K.StarteMusik(ordner + "/sound.mid")) {
            QRect r = frameGeometry();
            P.Meldung(Tx(Ft::DateiFehlt, datei), Tx(Ft::Fehler), QPoint(r.x() + 150, r.y() + 180));
            // Off in the record, and so in the menu, so that neither the next
            // dialog nor a saved file tries it again.
            D.Turnier.MitMusik = 0;
            ZeigeSchalter();
        }
    } else {
        K.StoppeMusik();
    }
}

void TMainform::StopMusic() {
    if (D.SoundKarte && D.Turnier.MitMusik == 1) K.StoppeMusik();
}

void TMainform::RestartMusic() {
    if (D.Turnier.MitMusik == 1) SchalteMusik(true);
}
