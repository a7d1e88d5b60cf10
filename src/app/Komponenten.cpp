#include "app/Komponenten.h"

#include <QMouseEvent>
#include <QPainter>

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
    update();
}

void TTafel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    p.setPen(Schriftfarbe);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, Caption);
}

TSpielfeld::TSpielfeld(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSpielfeld::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, Sichtbar);
}

void TSpielfeld::mousePressEvent(QMouseEvent* e) {
    emit Maustaste(e->button(), static_cast<int>(e->position().x()),
                   static_cast<int>(e->position().y()));
}
