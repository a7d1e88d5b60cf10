// SPDX-License-Identifier: GPL-3.0-or-later
// The sound switches of the options menu and the background music.
#include "app/Hauptfenster.h"

#include <QAction>
#include <QDir>
#include <filesystem>

void TMainform::TonAnClick() {
    TonAn->setChecked(!TonAn->isChecked());
    D.Turnier.MitTon = TonAn->isChecked() ? 1 : 0;
}

void TMainform::SoundAnClick() {
    FrageGeraet();
    UebernimmGeraet();
    SoundAn->setChecked(!SoundAn->isChecked());
    D.Turnier.MitMusik = SoundAn->isChecked() ? 1 : 0;
    if (D.SoundKarte && SoundAn->isChecked()) {
        // Opened by the working folder's own bytes (its name need not be
        // valid UTF-8); the message shows the name as the toolkit reads it.
        std::error_code ec;
        const std::string ordner = std::filesystem::current_path(ec).native();
        const QString datei = QDir::currentPath() + "/sound.mid";
        if (!K.StarteMusik(ordner + "/sound.mid")) {
            QRect r = frameGeometry();
            P.Meldung("Datei " + datei + "\r\r" + "konnte nicht gefunden werden.", "Fehler",
                      QPoint(r.x() + 150, r.y() + 180));
            // Off in the menu and in the record alike, so that neither the
            // next dialog nor a saved file tries it again.
            SoundAn->setChecked(false);
            D.Turnier.MitMusik = 0;
        }
    } else {
        K.StoppeMusik();
    }
}

void TMainform::StopMusic() {
    if (D.SoundKarte && SoundAn->isChecked()) K.StoppeMusik();
}

void TMainform::RestartMusic() {
    if (D.Turnier.MitMusik == 1) {
        SoundAn->setChecked(false);
        SoundAnClick();
    }
}
