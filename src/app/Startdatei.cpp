// SPDX-License-Identifier: GPL-3.0-or-later
// A tournament file named on the command line, as a file manager passes it.
#include "app/Hauptfenster.h"
#include "dialogs/Dateiwahl.h"
#include "dialogs/Optionenform.h"
#include "platform/Steuerelemente.h"

#include <QFile>

// Loads as "Turnier laden" loads a chosen file, with the same messages for
// a file that cannot be read. A loaded tournament takes the place of the
// first settings dialog, so from now on that dialog's end button leads back
// to the game, as after its first showing. False when nothing was loaded.
bool TMainform::LadeStartdatei() {
    StopMusic();
    if (!LadeTurnierdatei(P, Startdatei, D.Turnier)) return false;
    // The file dialogs name folders in Unicode and cannot open one whose
    // name is not valid UTF-8; such a folder is not handed to them.
    const QString name = QFile::decodeName(Startdatei.c_str());
    if (QFile::encodeName(name).toStdString() == Startdatei) MerkeOrdner(P, D, name);
    NachDemLaden(false);
    Optionenform->AbbruchButton->setText(QString::fromStdString(D.TextZurueck));
    Optionenform->AbbruchModalResult = ModalResult::Abbrechen;
    return true;
}
