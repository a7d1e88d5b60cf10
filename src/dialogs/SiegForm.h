// SPDX-License-Identifier: GPL-3.0-or-later
// Closes every game: names the winner, plays a short sound and asks whether
// another game follows. "Ja" closes with Ja; "Nein" (and Escape) ends the
// program and closes with Nein.
//
// Its keys are also player 2's game keys. So that a player still pressing
// them when the dialog appears does not answer it unseen, keys already held
// down then, and any key pressed in its first half second, are ignored.
#pragma once

#include <QDialog>
#include <QHash>
#include <QSet>
#include <cstdint>
#include <functional>

class Klang;
class TBevel;
class TBitBtn;
class TLabel;
class TPanel;
class QKeyEvent;
struct Plattform;
struct Spieldaten;

class TSiegForm : public QDialog {
    Q_OBJECT

  public:
    TSiegForm(Spieldaten& d, Klang& k, Plattform& p, QWidget* eltern = nullptr);

    TPanel* Panel1;
    TLabel* Label2;
    TLabel* SiegerName;      // set by the caller before each showing
    std::uint8_t Sieger = 0; // the winner, 1 or 2, set with SiegerName
    TLabel* Label1;
    TBevel* Bevel2;
    TBitBtn* NaechstesSpielButton;
    TBitBtn* SpielEndeButton;

    // Plays the winner's sound; runs at every showing.
    void FormShow();
    void SpielEndeButtonClick();

    // How long keys are ignored after the dialog appears.
    static constexpr qint64 Ruhezeit = 500;
    // Milliseconds of a steady clock; a test puts its own in.
    std::function<qint64()> Uhrzeit;

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;
    // Escape presses SpielEndeButton.
    void reject() override;

  private:
    Spieldaten& D;
    Klang& K;
    Plattform& P;

    bool TasteZaehlt(const QKeyEvent& k);
    qint64 GezeigtUm = 0;
    QSet<int> Gedrueckt;             // keys pressed down in full view of the dialog
    QHash<int, quint64> Losgelassen; // when each key was last let go
    bool DruckZaehlt = false;        // the last key judged, for the shortcut it sets off
};
