// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RegelnForm.h"

#include "display/Bilder.h"
#include "game/Spieldaten.h"
#include "platform/Plattform.h"
#include "platform/Steuerelemente.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QShowEvent>

// Lays out the ticks for the three extra moves and places the dialog relative to the main window
// at each showing. It writes nothing to the tournament itself: TOptionenform reads the ticks once
// the dialog has closed, whichever way that happened.
TRegelnForm::TRegelnForm(Spieldaten& d, QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      D(d) {
    setWindowTitle(QStringLiteral("Spielregeln - Auswahl"));
    RichteDialogEin(*this, 222, 173);

    OKButton = new TBitBtn(this, QStringLiteral("OK"), Glyphe("ok"), ModalResult::Ok);
    OKButton->setGeometry(66, 137, 90, 25);
    OKButton->setDefault(true);

    Regeln = new TGroupBox(QStringLiteral("Erlaubte Züge"), this);
    Regeln->setGeometry(11, 16, 201, 105);
    TCheck = new QCheckBox(QStringLiteral("Steintausch"), Regeln);
    TCheck->setGeometry(13, 74, 97, 17);
    WCheck = new QCheckBox(QStringLiteral("Waagerecht"), Regeln);
    WCheck->setGeometry(13, 50, 97, 17);

    // Created after the group box, so it lies on top of it, in line with the
    // two boxes inside.
    SCheck = new QCheckBox(QStringLiteral("Senkrecht"), this);
    // The 24 is the group box's 11 plus the 13 used inside it; 42 lies 24 above Waagerecht, which
    // sits at 16 + 50 = 66.
    SCheck->setGeometry(24, 42, 97, 17);

    setTabOrder(OKButton, TCheck);
    setTabOrder(TCheck, WCheck);
    setTabOrder(WCheck, SCheck);
}

void TRegelnForm::FormShow() {
    move(D.HauptLinks + 115, D.HauptOben + 165);
}

void TRegelnForm::showEvent(QShowEvent* e) {
    // Skipped when the window system shows the window again, so a dialog the user has moved stays
    // where it is.
    if (!e->spontaneous()) FormShow();
    QDialog::showEvent(e);
}

void TRegelnForm::reject() {
    done(ModalResult::Abbrechen);
}
