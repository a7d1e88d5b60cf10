// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Steuerelemente.h"

#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>

QFont DialogSchrift(int pixel, bool fett) {
    QFont f(QStringLiteral("Liberation Sans"));
    // Steers the choice to another sans-serif family where the named one is not installed.
    f.setStyleHint(QFont::SansSerif);
    // A size in pixels does not grow with the screen's DPI setting, so text keeps its proportion
    // to layouts given in pixels.
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

QPalette DialogPalette() {
    const QColor schwarz(Qt::black), weiss(Qt::white), grau(128, 128, 128), silber(Silber);
    // The constructor takes its colours in the order window text, button, light, dark, mid, text,
    // bright text, base, window. Seven of the nine have the same type and look, so a swapped pair
    // would compile unnoticed.
    QPalette pal(schwarz, silber, weiss, grau, QColor(160, 160, 160), schwarz, weiss, weiss,
                 silber);
    // Without a colour group, setColor writes to the active, inactive and disabled groups alike.
    // The disabled colours further down therefore have to come after these lines, or Highlight
    // would overwrite its grey.
    pal.setColor(QPalette::Midlight, QColor(223, 223, 223));
    pal.setColor(QPalette::Shadow, QColor(64, 64, 64));
    pal.setColor(QPalette::AlternateBase, QColor(240, 240, 240));
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, weiss);
    pal.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    pal.setColor(QPalette::ToolTipText, schwarz);
    pal.setColor(QPalette::PlaceholderText, grau);
    pal.setColor(QPalette::Link, QColor(0, 0, 255));
    pal.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    // Greyed-out captions stay readable on the silver ground; a disabled
    // field turns silver like the dialog.
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, rolle, grau);
    pal.setColor(QPalette::Disabled, QPalette::Base, silber);
    pal.setColor(QPalette::Disabled, QPalette::Highlight, grau);
    return pal;
}

void RichteDialogEin(QDialog& dialog, int breite, int hoehe) {
    dialog.setFixedSize(breite, hoehe);
    dialog.setPalette(DialogPalette());
    dialog.setAutoFillBackground(true);
    // Child controls without a font of their own inherit this one; a self-fitting TLabel then
    // measures itself again in changeEvent.
    dialog.setFont(DialogSchrift(11));
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(QWidget* eltern, const QString& text, int x, int y, int b, int h, bool festeGroesse)
    : QLabel(text, eltern), AutoSize(!festeGroesse) {
    setGeometry(x, y, b, h);
    // For a self-fitting label only x and y last: the width and height passed in are replaced at
    // once by the size of the text.
    if (AutoSize) resize(sizeHint());
}

void TLabel::setText(const QString& text) {
    QLabel::setText(text);
    if (AutoSize) resize(sizeHint());
}

void TLabel::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    // The size was measured with the old font. A font inherited from the dialog may arrive only
    // after the label was built, and without this step the caption could be cut off.
    if (AutoSize && e->type() == QEvent::FontChange) resize(sizeHint());
}

void TLabel::mouseReleaseEvent(QMouseEvent* e) {
    QLabel::mouseReleaseEvent(e);
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // The test of the position lets the user withdraw a click by dragging away.
    if (OnClick && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        OnClick();
}

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(QWidget* eltern, Kante innen, Kante aussen)
    : QWidget(eltern), Innen(innen), Aussen(aussen) {
    // paintEvent draws only the edges; the ground between them comes from this automatic fill.
    setAutoFillBackground(true);
}

namespace {

// Both match the Light and Dark roles of DialogPalette, but are fixed here: another palette on a
// control does not change its bevels.
const QColor Hell(255, 255, 255);
const QColor Schatten(128, 128, 128);

// Draws a one-pixel bevel along the edge of r and returns the rectangle inside it.
QRect ZeichneKante(QPainter& p, QRect r, Kante k) {
    // Handing r back unchanged lets calls be nested without a special case for a missing edge.
    if (k == Kante::Keine) return r;
    const QColor& oben = k == Kante::Erhaben ? Hell : Schatten;
    const QColor& unten = k == Kante::Erhaben ? Schatten : Hell;
    p.setPen(oben);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn second, so the bottom-left and top-right corner pixels take this colour. An r of 100 x
    // 50 at (0, 0) leaves 98 x 48 at (1, 1).
    p.setPen(unten);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    return r.adjusted(1, 1, -1, -1);
}

// A radio item answers to a click anywhere in its row, not only on the
// circle and the caption.
class Radioknopf : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// The caption without its mnemonic marks, as it is drawn.
QString OhneKuerzel(const QString& text) {
    QString s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the mark and keeps the character after it: "&Datei" gives "Datei", "A && B" gives
        // "A & B". A single mark at the very end has nothing to skip to and stays.
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        s += text[i];
    }
    return s;
}

} // namespace

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The inner call runs first: it draws the outer edge and returns the rectangle in which the
    // inner edge is then drawn.
    ZeichneKante(p, ZeichneKante(p, rect(), Aussen), Innen);
}

// ---------------------------------------------------------------- TBevel

TBevel::TBevel(QWidget* eltern, bool erhaben) : QWidget(eltern), Erhaben(erhaben) {}

void TBevel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Erhaben ? Hell : Schatten);
    p.drawLine(0, 0, width() - 1, 0);
    p.setPen(Erhaben ? Schatten : Hell);
    p.drawLine(0, 1, width() - 1, 1);
}

// ---------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(const QString& titel, QWidget* eltern) : QGroupBox(titel, eltern) {}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm = fontMetrics();
    // With a font height of 16 the frame starts at y = 8, the middle of the caption's field. The
    // right and bottom are drawn in by one pixel to leave room for the second, shifted rectangle.
    const QRect rahmen = rect().adjusted(0, fm.height() / 2, -1, -1);
    p.setPen(Schatten);
    // drawRect covers one pixel more than the width it is given. In a box 200 wide the dark frame
    // spans x = 0 to 198 and the light one 1 to 199, which makes the etched look.
    p.drawRect(rahmen.adjusted(0, 0, -1, -1));
    p.setPen(Hell);
    p.drawRect(rahmen.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect feld(6, 0, fm.horizontalAdvance(OhneKuerzel(title())) + 4, fm.height());
    // Has to follow the frame, since it wipes out the piece of line behind the caption.
    p.fillRect(feld, palette().brush(QPalette::Window));
    style()->drawItemText(&p, feld, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

// ---------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(QWidget* eltern, const QString& titel, const QStringList& eintraege)
    : TGroupBox(titel, eltern), Gruppe(new QButtonGroup(this)) {
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = new Radioknopf(eintraege[i], this);
        Gruppe->addButton(knopf, i);
        Knoepfe.push_back(knopf);
        // Listens to toggled, not clicked, so that a change made by setChecked is reported as
        // well.
        connect(knopf, &QRadioButton::toggled, this, [this, i](bool an) { Umgeschaltet(i, an); });
    }
    Anordnen();
}

int TRadioGroup::ItemIndex() const {
    return Auswahl;
}

void TRadioGroup::SetzeItemIndex(int index) {
    if (index < -1 || index >= Anzahl()) index = -1;
    if (index == Auswahl) return;
    if (index >= 0) {
        // Click has already been emitted when this returns, so a second emit here would report the
        // change twice.
        Knoepfe[index]->setChecked(true); // reports through Umgeschaltet
        return;
    }
    // An exclusive group never lets its last ticked button go by itself.
    Gruppe->setExclusive(false);
    Knoepfe[Auswahl]->setChecked(false);
    Gruppe->setExclusive(true);
    // Unticking reaches Umgeschaltet with `an` false and is ignored there, so the index and the
    // signal are dealt with here.
    Auswahl = -1;
    emit Click();
}

void TRadioGroup::Umgeschaltet(int index, bool an) {
    // Moving the tick toggles two buttons, one off and one on. Only the one going on counts, which
    // gives a single Click.
    if (!an || index == Auswahl) return;
    // Stored before the signal, so a receiver that asks ItemIndex gets the new selection.
    Auswahl = index;
    emit Click();
}

QString TRadioGroup::Eintrag(int index) const {
    // An index of -1 is allowed, so Eintrag(ItemIndex()) gives an empty text when nothing is
    // selected.
    return index >= 0 && index < Anzahl() ? Knoepfe[index]->text() : QString();
}

void TRadioGroup::SetzeEintrag(int index, const QString& text) {
    if (index >= 0 && index < Anzahl()) Knoepfe[index]->setText(text);
}

QRadioButton* TRadioGroup::Knopf(int index) const {
    return index >= 0 && index < Anzahl() ? Knoepfe[index] : nullptr;
}

void TRadioGroup::resizeEvent(QResizeEvent* e) {
    TGroupBox::resizeEvent(e);
    Anordnen();
}

// The items share the room below the caption in equal rows, the remainder
// split above and below.
void TRadioGroup::Anordnen() {
    // Without items the division by n below would be a division by zero.
    if (Knoepfe.isEmpty()) return;
    const int n = Anzahl();
    const int textHoehe = fontMetrics().height();
    const int frei = std::max(0, height() - textHoehe - 5);
    const int zeile = frei / n;
    // With height 107, text height 16 and three items, 86 pixels are free: rows of 28, remainder
    // 2, first row at 16 + 1 + 1 = 18.
    const int oben = textHoehe + 1 + (frei % n) / 2;
    for (int i = 0; i < n; ++i)
        Knoepfe[i]->setGeometry(8, oben + i * zeile, std::max(0, width() - 10), zeile);
}

// ---------------------------------------------------------------- TBitBtn

TBitBtn::TBitBtn(QWidget* eltern, const QString& text, const QPixmap& glyphe, int modalResult)
    : QPushButton(text, eltern), ModalResult(modalResult), Bild(glyphe) {
    connect(this, &QPushButton::clicked, this, [this] { Geklickt(); });
}

void TBitBtn::Geklickt() {
    // OnClick may destroy the button, for instance along with its dialog. The guarded pointer then
    // turns null and is tested before any member is read.
    QPointer<TBitBtn> selbst(this);
    if (OnClick) OnClick();
    // ModalResult is read only after OnClick, so a handler can still change it, or set it to 0 to
    // keep the dialog open.
    if (!selbst || ModalResult == 0) return;
    if (auto* dialog = qobject_cast<QDialog*>(window())) dialog->done(ModalResult);
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The style draws just the empty button; picture and caption are painted below as one centred
    // group.
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    QRect innen = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // While the button is held down or checked, its contents move by the style's own offset along
    // with the bevel.
    if (opt.state & (QStyle::State_Sunken | QStyle::State_On))
        innen.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));

    // Measured in layout pixels: a picture of 32 pixels with a device pixel ratio of 2 counts as
    // 16.
    const QSize bildGroesse = Bild.isNull() ? QSize() : Bild.deviceIndependentSize().toSize();
    const int textBreite = fontMetrics().horizontalAdvance(OhneKuerzel(text()));
    const int abstand = Bild.isNull() || text().isEmpty() ? 0 : Abstand;
    const int gesamt = bildGroesse.width() + abstand + textBreite;
    // With 100 pixels of room, a picture of 16, a gap of 4 and a caption of 40, the group is 60
    // wide: the picture starts at 20, the caption at 40.
    int x = innen.left() + (innen.width() - gesamt) / 2;

    if (!Bild.isNull()) {
        // QIcon derives the greyed picture for a disabled button.
        QPixmap bild = isEnabled() ? Bild : QIcon(Bild).pixmap(bildGroesse, QIcon::Disabled);
        p.drawPixmap(x, innen.top() + (innen.height() - bildGroesse.height()) / 2, bild);
        x += bildGroesse.width() + abstand;
    }
    const QRect textFeld(x, innen.top(), textBreite + 1, innen.height());
    style()->drawItemText(&p, textFeld, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), text(), QPalette::ButtonText);

    // The bevel element drawn above does not include the focus mark, so it is added here, on top
    // of the contents.
    if (hasFocus()) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        fokus.backgroundColor = palette().color(QPalette::Button);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}

// ---------------------------------------------------------------- TUpDown

TUpDown::TUpDown(QWidget* eltern)
    : QWidget(eltern), Hoch(new QToolButton(this)), Runter(new QToolButton(this)) {
    for (QToolButton* k : {Hoch, Runter}) {
        // While an arrow is held down, clicked is emitted again and again, and each time makes one
        // step.
        k->setAutoRepeat(true);
        // A mouse click on an arrow leaves the keyboard focus where it is, such as in a field next
        // to it.
        k->setFocusPolicy(Qt::TabFocus);
    }
    Hoch->setArrowType(Qt::UpArrow);
    Runter->setArrowType(Qt::DownArrow);
    connect(Hoch, &QToolButton::clicked, this, [this] { Schritt(true); });
    connect(Runter, &QToolButton::clicked, this, [this] { Schritt(false); });
}

void TUpDown::SetzePosition(int position) {
    // Out-of-range values go to the nearer limit, 1200 to 1000. No Click is emitted, so code can
    // set the position without triggering a step.
    Pos = std::clamp(position, Minimum, Maximum);
}

void TUpDown::Schritt(bool hoch) {
    // From 999 a step up reaches 1000 and is reported; the next one ends here, without a signal.
    if (hoch ? Pos >= Maximum : Pos <= Minimum) return;
    Pos += hoch ? 1 : -1;
    emit Click(hoch);
}

void TUpDown::resizeEvent(QResizeEvent*) {
    const int oben = height() / 2;
    Hoch->setGeometry(0, 0, width(), oben);
    // The lower arrow takes the odd pixel: a height of 21 is split into 10 and 11, leaving no gap.
    Runter->setGeometry(0, oben, width(), height() - oben);
}
