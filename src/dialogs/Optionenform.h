// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog that begins every tournament: opponent, names, rule
// set and the thinking-time limit between two humans. It is made once and
// shown again and again; its controls keep their state between showings.
#pragma once

#include "platform/Plattform.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class TBitBtn;
class TLabel;
class TRadioGroup;
class TRegelnForm;
class TUpDown;
struct Spieldaten;

class TOptionenform : public QDialog {
    Q_OBJECT

  public:
    // Reads the tournament when shown and writes it only when confirmed;
    // the values it begins with are set by Einstellungsvorgaben.
    TOptionenform(Spieldaten& d, TRegelnForm& regeln, Plattform& p, QWidget* eltern = nullptr);
    // The rule selection dialog is asked for when it is first needed (the
    // custom rules chosen), so that the first showing does not make it.
    TOptionenform(Spieldaten& d, std::function<TRegelnForm&()> regeln, Plattform& p,
                  QWidget* eltern = nullptr);

    TBitBtn* OKButton;
    TBitBtn* AbbruchButton;
    TRadioGroup* RRegeln;
    TRadioGroup* RGegner;
    QGroupBox* SNamen;
    TLabel* LSpieler1;
    TLabel* LSpieler2;
    QLineEdit* ESpieler1;
    QLineEdit* ESpieler2;
    QGroupBox* BZeit;
    TLabel* LSekunden;
    TLabel* SAnzahl;
    QCheckBox* ProZug;
    QCheckBox* ProSpiel;
    TUpDown* UpDown;
    TBitBtn* LadenButton;
    DateiDialogWunsch TurnierLaden; // the load dialog's settings

    // What AbbruchButton and Escape close the dialog with: Abbruch (ends the
    // program) until the caller switches it to Abbrechen after the first showing.
    int AbbruchModalResult = ModalResult::Abbruch;

    // Takes opponent, names and time settings from the tournament; runs at
    // every showing. The rule set is left as the user last chose it.
    void FormShow();
    void RGegnerClick();
    void ProZugClick();
    void ProSpielClick();
    void UpDownClick(bool hoch);
    void RRegelnClick();
    void OKButtonClick();
    void AbbruchButtonClick();
    void LadenButtonClick();

  protected:
    void showEvent(QShowEvent* e) override;
    // Escape presses AbbruchButton.
    void reject() override;

  private:
    // Parts of the constructor, in the order the controls are made.
    void ErzeugeAuswahl();
    void ErzeugeBedenkzeit();
    void SetzeZeitEnabled(bool an);

    Spieldaten& D;
    std::function<TRegelnForm&()> RegelDialog;
    Plattform& P;
};
