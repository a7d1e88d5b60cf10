// SPDX-License-Identifier: GPL-3.0-or-later
// The two kinds of component the main window needs beyond plain labels: a
// black panel with a lowered bevel and a centred caption, and the paint box
// that shows the board.
#pragma once

#include "display/Bilder.h"
#include "display/SpielfeldZugang.h"

#include <QFrame>
#include <QImage>
#include <QWidget>
#include <functional>

class TTafel : public QFrame {
  public:
    TTafel(QWidget* eltern, int x, int y, int b, int h);
    QString Caption;
    QColor Schriftfarbe = Qt::yellow;
    // Also the panel's name for screen readers.
    void SetzeCaption(const QString& text);

  protected:
    void paintEvent(QPaintEvent* e) override;
};

class TSpielfeld : public QWidget {
    Q_OBJECT
  public:
    explicit TSpielfeld(QWidget* eltern);
    // Shows the state as it is now, drawn from `b`, which must outlive the
    // board. The state is kept, so a repaint before the next call shows the
    // same picture; the board is drawn into the window's own buffer at each
    // paint, which costs less than keeping a composed copy of it.
    void Zeige(const Bilder& b, const Spielstand& s);
    // What the player sees: the board as it is painted now.
    QImage Sichtbar() const;
    // The state the picture shows, for screen readers; unset, the board
    // is only a picture to them.
    const Spieldaten* Daten = nullptr;
    // The focus came by the keyboard, or keys were used since the last
    // click: the focus frame shows. A mouse player does not see it.
    bool FokusPerTaste = false;
    // Where moves and the turn are announced to screen readers.
    QWidget* Ansage = nullptr;
    // True while the computer chooses its answer to the move just drawn:
    // the move is told together with the answer, in one sentence, rather
    // than in one a reader would cut off a moment later.
    std::function<bool()> AnsageWartet;
    // Whether the focus frame is drawn now.
    bool FokusSichtbar() const;

  signals:
    void Maustaste(Qt::MouseButton knopf, int x, int y);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    TBrettStand Gemeldet;
    const Bilder* Bilder_ = nullptr;
    Spielstand Gezeigt_;
};
