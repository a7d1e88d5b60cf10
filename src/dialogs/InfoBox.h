// SPDX-License-Identifier: GPL-3.0-or-later
// The program information: icon, name, version, the maker's notice and
// contact lines with two links. TInfoBoxDlg carries the texts and makes a
// fresh TInfoBox for every showing.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <cstdint>

class QLabel;
class TBevel;
class TBitBtn;
class TLabel;
class TPanel;
struct Plattform;

class TInfoBox : public QDialog {
    Q_OBJECT

  public:
    TInfoBox(Plattform& p, QWidget* eltern = nullptr);

    TPanel* MainPanel;
    QLabel* ProgramIcon;
    TLabel* ProgramName;
    TLabel* Version;
    TBevel* Bevel2;
    TLabel* Copyright;
    TLabel* Strasse;
    TLabel* Ort;
    TLabel* Telefon;
    TLabel* EMail;
    TLabel* EMailAdresse;
    TLabel* Hompage;
    TLabel* Homepageadresse;
    TBevel* Bevel1;
    TBitBtn* OKButton;

    void HomepageadresseClick();
    void EMailAdresseClick();

  protected:
    // Escape and the close box close with Cancel.
    void reject() override;

  private:
    Plattform& P;
};

class TInfoBoxDlg {
  public:
    QString ProgramName = QStringLiteral("Wu-Pe");
    QString Version = QStringLiteral("2.0.0.0");
    std::uint16_t Left = 0;
    std::uint16_t Top = 0;

    // Shows a new info dialog at Left, Top and frees it afterwards; true when
    // it was closed with OK.
    bool Execute(Plattform& p, QWidget* eltern);
};

// Where the info dialog goes to be centred over the main window's outer
// rectangle; a corner off the top or left of the screen is moved to 0, as
// the dialog's position cannot be negative.
QPoint InfoPosition(int mainLeft, int mainTop, int mainWidth, int mainHeight);
