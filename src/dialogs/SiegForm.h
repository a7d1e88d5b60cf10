// Closes every game: names the winner, plays a short sound and asks whether
// another game follows. "Ja" closes with Ja; "Nein" (and Escape) ends the
// program and closes with Nein.
#pragma once

#include <QDialog>

class Klang;
class TBevel;
class TBitBtn;
class TLabel;
class TPanel;
struct Plattform;
struct Spieldaten;

class TSiegForm : public QDialog {
    Q_OBJECT

  public:
    TSiegForm(Spieldaten& d, Klang& k, Plattform& p, QWidget* eltern = nullptr);

    TPanel* Panel1;
    TLabel* Label2;
    TLabel* SiegerName; // set by the caller before each showing
    TLabel* Label1;
    TBevel* Bevel2;
    TBitBtn* NaechstesSpielButton;
    TBitBtn* SpielEndeButton;

    // Plays the winner's sound; runs at every showing.
    void FormShow();
    void SpielEndeButtonClick();

  protected:
    void showEvent(QShowEvent* e) override;
    // Escape presses SpielEndeButton.
    void reject() override;

  private:
    Spieldaten& D;
    Klang& K;
    Plattform& P;
};
