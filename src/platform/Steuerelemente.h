// SPDX-License-Identifier: GPL-3.0-or-later
// Small controls our dialogs are laid out with, in the manner of the classic
// Windows look: a panel with bevelled edges, a bevel line, a radio group that
// reports its selection as an index, a button with a picture and a modal
// result, and a pair of arrow buttons that only report steps.
#pragma once

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QDialog;
class QToolButton;

// The grey of dialog backgrounds.
inline constexpr QRgb Silber = 0xFFC0C0C0;

// A sans-serif font of the given pixel height (character height, as dialog
// layouts state it); Liberation Sans where installed, since it has the
// metrics the layouts were made for.
QFont DialogSchrift(int pixel, bool fett = false);

// Every colour our dialogs draw with, light on silver in the classic
// manner. It is complete so that no colour of the desktop theme (a dark
// one above all) mixes in: the dialogs read the same under any theme.
QPalette DialogPalette();

// Gives a dialog its fixed client size, its palette and base font.
void RichteDialogEin(QDialog& dialog, int breite, int hoehe);

// A label at a fixed place. Unless it has a fixed size, it fits itself to
// its text at every setText, keeping its top-left corner, so that a longer
// caption (another language) is never cut off.
class TLabel : public QLabel {
  public:
    TLabel(QWidget* eltern, const QString& text, int x, int y, int b, int h,
           bool festeGroesse = false);
    bool AutoSize;
    // Runs on a left click that is released over the label.
    std::function<void()> OnClick;
    // Hides QLabel::setText so that callers holding a TLabel* get the fitting.
    void setText(const QString& text);

  protected:
    void changeEvent(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

enum class Kante { Keine, Erhaben, Vertieft };

// A plain area with up to two bevelled edges, one inside the other.
class TPanel : public QWidget {
  public:
    explicit TPanel(QWidget* eltern, Kante innen = Kante::Vertieft, Kante aussen = Kante::Erhaben);
    Kante Innen;
    Kante Aussen;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A separating line along the top edge of its box, raised or sunk.
class TBevel : public QWidget {
  public:
    explicit TBevel(QWidget* eltern, bool erhaben = true);
    bool Erhaben;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A group frame in the classic manner: an etched line whose top runs
// through the middle of the caption.
class TGroupBox : public QGroupBox {
  public:
    TGroupBox(const QString& titel, QWidget* eltern);

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A framed group of radio buttons, one item per row. The selection is an
// index, -1 for none; any change of it, by the user or by code, emits
// Click once.
class TRadioGroup : public TGroupBox {
    Q_OBJECT
  public:
    TRadioGroup(QWidget* eltern, const QString& titel, const QStringList& eintraege);

    int ItemIndex() const;
    void SetzeItemIndex(int index);
    int Anzahl() const { return static_cast<int>(Knoepfe.size()); }
    QString Eintrag(int index) const;
    void SetzeEintrag(int index, const QString& text);
    QRadioButton* Knopf(int index) const;

  signals:
    void Click();

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    void Anordnen();
    void Umgeschaltet(int index, bool an);

    QVector<QRadioButton*> Knoepfe;
    QButtonGroup* Gruppe;
    int Auswahl = -1;
};

// A push button with a picture left of its caption, both centred together.
// A click runs OnClick first; then, if ModalResult is not 0, the dialog the
// button sits in is closed with that result.
class TBitBtn : public QPushButton {
  public:
    TBitBtn(QWidget* eltern, const QString& text, const QPixmap& glyphe = {}, int modalResult = 0);

    std::function<void()> OnClick;
    int ModalResult;
    int Abstand = 4; // pixels between picture and caption

    const QPixmap& Glyphe() const { return Bild; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void Geklickt();
    QPixmap Bild;
};

// Two arrow buttons, one above the other, without a number of their own.
// The control keeps a position within 0..1000, starting at 500, and does
// not wrap; a step that would leave that range is not reported.
class TUpDown : public QWidget {
    Q_OBJECT
  public:
    explicit TUpDown(QWidget* eltern);

    static constexpr int Minimum = 0;
    static constexpr int Maximum = 1000;

    int Position() const { return Pos; }
    void SetzePosition(int position);
    // What a click on an arrow does: one step, reported if it was possible.
    void Schritt(bool hoch);

    QToolButton* Hoch;
    QToolButton* Runter;

  signals:
    void Click(bool hoch);

  protected:
    void resizeEvent(QResizeEvent*) override;

  private:
    int Pos = 500;
};
