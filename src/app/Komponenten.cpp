// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Komponenten.h"

#include "display/Spielfeld.h"
#include "game/Brettmarken.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

// Paints the black caption panels and the playing board. The board draws the pictures and state
// last handed to Zeige at its next paint event, lays a focus frame on top when the keyboard is in
// use, and then reports changes in Daten to screen readers.
TTafel::TTafel(QWidget* eltern, int x, int y, int b, int h) : QFrame(eltern) {
    setGeometry(x, y, b, h);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Light, QColor(255, 255, 255));
    p.setColor(QPalette::Dark, QColor(128, 128, 128));
    setPalette(p);
}

void TTafel::SetzeCaption(const QString& text) {
    if (Caption == text) return;
    Caption = text;
    setAccessibleName(text);
    update();
}

void TTafel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(Schriftfarbe);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, Caption);
}

namespace {

QAccessibleInterface* BrettFabrik(const QString&, QObject* objekt) {
    auto* brett = qobject_cast<TSpielfeld*>(objekt);
    // Null leaves the object to Qt's other factories; a board gets its own interface only once
    // Daten is set.
    return brett && brett->Daten ? new TSpielfeldZugang(brett, *brett->Daten) : nullptr;
}

} // namespace

TSpielfeld::TSpielfeld(QWidget* eltern) : QWidget(eltern) {
    // Qt no longer clears the background, so paintEvent must cover the whole widget, even before
    // the first Zeige.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The static initialiser installs the factory once, however many boards are made.
    static const bool fabrik = (QAccessible::installFactory(BrettFabrik), true);
    (void)fabrik;
}

// Every change of the state ends in a repaint, so this is where screen
// readers hear of it.
void TSpielfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (Bilder_)
        SpielfeldPaint(p, *Bilder_, Gezeigt_);
    else
        p.fillRect(rect(), Qt::black);
    if (FokusSichtbar()) {
        // Over the board's black edge, in the desktop's highlight colour
        // with a white line inside it.
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        // A 3 pixel pen centred 1.5 inside covers 0 to 3 from the edge; the white line at 3.5
        // covers 3 to 4.
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
    }
    // While AnsageWartet answers true, Gemeldet stays untouched until a later paint.
    if (Daten && !(AnsageWartet && AnsageWartet()))
        MeldeBrettAenderungen(this, *Daten, Gemeldet, Ansage);
}

void TSpielfeld::Zeige(const Bilder& b, const Spielstand& s) {
    // Only the address is kept, so the pictures must outlive their use here.
    Bilder_ = &b;
    Gezeigt_ = s;
    update();
}

QImage TSpielfeld::Sichtbar() const {
    return Bilder_ ? GemaltesBrett(*Bilder_, Gezeigt_) : QImage();
}

bool TSpielfeld::FokusSichtbar() const {
    return hasFocus() && (FokusPerTaste || (Daten && Tastaturspieler(*Daten) != 0));
}

void TSpielfeld::focusInEvent(QFocusEvent* e) {
    const Qt::FocusReason grund = e->reason();
    // Other reasons, such as a click or window activation, leave the flag as it was.
    if (grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
        grund == Qt::ShortcutFocusReason)
        FokusPerTaste = true;
    update();
}

void TSpielfeld::focusOutEvent(QFocusEvent*) {
    update();
}

void TSpielfeld::mousePressEvent(QMouseEvent* e) {
    FokusPerTaste = false;
    update();
    emit Maustaste(e->button(), static_cast<int>(e->position().x()),
                   static_cast<int>(e->position().y()));
}
