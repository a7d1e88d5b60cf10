// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the extra moves allowed under the custom rule set. The ticks
// belong to the dialog and outlive each showing; the settings dialog reads
// them into the tournament.
#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class TBitBtn;
struct Spieldaten;

class TRegelnForm : public QDialog {
    Q_OBJECT

  public:
    TRegelnForm(Spieldaten& d, QWidget* eltern = nullptr);

    TBitBtn* OKButton;
    QGroupBox* Regeln;
    QCheckBox* TCheck;
    QCheckBox* WCheck;
    QCheckBox* SCheck; // a child of the form, lying over the group box

    // Places the dialog relative to the main window; runs at every showing.
    void FormShow();

  protected:
    void showEvent(QShowEvent* e) override;
    // Escape and the close box: closes with Cancel, keeping the ticks.
    void reject() override;

  private:
    Spieldaten& D;
};
