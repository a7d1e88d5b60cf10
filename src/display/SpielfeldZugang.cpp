// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/SpielfeldZugang.h"

#include "display/Brettansage.h"
#include "game/Tabellen.h"
#include "lang/Fenstertexte.h"

#include <QWidget>

namespace {

// One board point, offered to assistive software as a table cell. It keeps only its number and a
// plain pointer to the board's interface and reads the game state anew on each query, so text and
// selection need no updating. That pointer means a cell must not outlive its board, whose
// destructor therefore deletes the cells.
class TFeldZugang : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    TFeldZugang(TSpielfeldZugang* brett, int feld) : Brett(brett), Feld(feld) {}

    bool isValid() const override { return Brett->isValid(); }
    // A point has no QObject behind it, so events about it go to the board widget with a child
    // index.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return Brett->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return Brett; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString::fromStdString(FeldAnsage(Brett->D, Feld))
                                      : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return Brett->FeldRechteck(Feld); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = Brett->state().invisible;
        s.selectable = true;
        s.selected = isSelected();
        return s;
    }
    // With two base classes the cast shifts the pointer to the right base, which a bare `this`
    // passed as void* would not do.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return Brett->D.Startfeld == Feld; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Points count from 1, row by row: point 8 gives column 7 % 5 = 2 and row 7 / 5 = 1, the
    // inverse of cellAt.
    int columnIndex() const override { return (Feld - 1) % 5; }
    int rowIndex() const override { return (Feld - 1) / 5; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Brett; }

  private:
    TSpielfeldZugang* Brett;
    int Feld;
};

} // namespace

TSpielfeldZugang::TSpielfeldZugang(QWidget* brett, const Spieldaten& d)
    : QAccessibleWidget(brett, QAccessible::Table), D(d) {}

// An id of 0 marks a cell nobody has asked for yet.
TSpielfeldZugang::~TSpielfeldZugang() {
    for (QAccessible::Id id : Zellen)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

QString TSpielfeldZugang::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QString::fromStdString(Wort(Ft::Spielbrett));
    if (t == QAccessible::Description) return QString::fromStdString(AmZugAnsage(D));
    return QAccessibleWidget::text(t);
}

// Takes an index from 0 to 24 and serves point index + 1.
QAccessibleInterface* TSpielfeldZugang::child(int index) const {
    if (index < 0 || index >= 25) return nullptr;
    // The toolkit keeps interfaces that belong to no object of their own
    // by id; made once, they live as long as the board's.
    if (!Zellen[index])
        Zellen[index] = QAccessible::registerAccessibleInterface(
            new TFeldZugang(const_cast<TSpielfeldZugang*>(this), index + 1));
    return QAccessible::accessibleInterface(Zellen[index]);
}

// Compares only cells already made; looking through child() instead would create all 25 just to
// search.
int TSpielfeldZugang::indexOfChild(const QAccessibleInterface* kind) const {
    for (int i = 0; i < 25; ++i)
        if (Zellen[i] && QAccessible::accessibleInterface(Zellen[i]) == kind) return i;
    return -1;
}

// Takes screen coordinates, as FeldRechteck returns them; a spot between the points yields null.
QAccessibleInterface* TSpielfeldZugang::childAt(int x, int y) const {
    for (int feld = 1; feld <= 25; ++feld)
        if (FeldRechteck(feld).contains(x, y)) return child(feld - 1);
    return nullptr;
}

void* TSpielfeldZugang::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QRect TSpielfeldZugang::FeldRechteck(int feld) const {
    const QPoint ecke = widget()->mapToGlobal(QPoint(FeldPos[feld].X, FeldPos[feld].Y));
    return QRect(ecke, QSize(56, 56));
}

QAccessibleInterface* TSpielfeldZugang::cellAt(int zeile, int spalte) const {
    // Both limits matter: row 0, column 5 would otherwise become index 5, the first cell of the
    // next row.
    if (zeile < 0 || zeile >= 5 || spalte < 0 || spalte >= 5) return nullptr;
    return child(zeile * 5 + spalte);
}

QList<QAccessibleInterface*> TSpielfeldZugang::selectedCells() const {
    // A start point outside 1 to 25 counts as no selection.
    if (D.Startfeld < 1 || D.Startfeld > 25) return {};
    return {child(D.Startfeld - 1)};
}

QString TSpielfeldZugang::columnDescription(int spalte) const {
    return spalte >= 0 && spalte < 5 ? QString(QChar('A' + spalte)) : QString();
}

QString TSpielfeldZugang::rowDescription(int zeile) const {
    return zeile >= 0 && zeile < 5 ? QString::number(zeile + 1) : QString();
}

namespace {

// The event names only the flag that changed, not its new value; that is read from the cell's
// state(). So one call serves both selecting and deselecting, and numbers off the board are
// ignored.
void MeldeAuswahl(QWidget* brett, int feld) {
    if (feld < 1 || feld > 25) return;
    QAccessible::State geaendert;
    geaendert.selected = true;
    QAccessibleStateChangeEvent e(brett, geaendert);
    e.setChild(feld - 1);
    QAccessible::updateAccessibility(&e);
}

} // namespace

namespace {

class TAnsageZugang : public QAccessibleWidget {
  public:
    explicit TAnsageZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = false; // one pixel, never painted, but there to be read
        return s;
    }
};

// Recognises the widget by its object name, which must match the one set in MacheAnsage. Returning
// null leaves other objects to the remaining factories.
QAccessibleInterface* AnsageFabrik(const QString&, QObject* objekt) {
    if (objekt && objekt->isWidgetType() && objekt->objectName() == QLatin1String("Zugansage"))
        return new TAnsageZugang(static_cast<QWidget*>(objekt));
    return nullptr;
}

} // namespace

QWidget* MacheAnsage(QWidget* eltern) {
    // The static initialiser installs the factory once, however many announcement widgets are
    // made.
    static const bool fabrik = (QAccessible::installFactory(AnsageFabrik), true);
    (void)fabrik;
    auto* w = new QWidget(eltern);
    w->setObjectName(QStringLiteral("Zugansage"));
    w->setGeometry(0, 0, 1, 1);
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void Sage(QWidget* ansage, const QString& text) {
    if (!ansage || text.isEmpty()) return;
    ansage->setAccessibleName(text); // tells of the name's change itself
    // Sent after the name is set, so whoever reacts to it already finds the new text.
    QAccessibleEvent zeige(ansage, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&zeige);
}

// Compares the game with the snapshot in `zuletzt`, reports only the differences and brings the
// snapshot up to date.
void MeldeBrettAenderungen(QWidget* brett, const Spieldaten& d, TBrettStand& zuletzt,
                           QWidget* ansage) {
    // Returning here leaves the snapshot untouched, so the first call with accessibility active
    // reports everything that differs since the last active one.
    if (!QAccessible::isActive()) return;
    // The text must be made before the next line overwrites the old move state it is built from.
    const std::string text = Zugansage(zuletzt.Zug, d);
    zuletzt.Zug = ZugstandVon(d);
    Sage(ansage, QString::fromStdString(text));
    if (const std::string zug = AmZugAnsage(d); zug != zuletzt.AmZug) {
        zuletzt.AmZug = zug;
        QAccessibleEvent e(brett, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&e);
    }
    for (int feld = 1; feld <= 25; ++feld) {
        std::string name = FeldAnsage(d, feld);
        if (name == zuletzt.Namen[feld]) continue;
        zuletzt.Namen[feld] = std::move(name);
        QAccessibleEvent e(brett, QAccessible::NameChanged);
        // Names are stored under 1 to 25, while child indices start at 0.
        e.setChild(feld - 1);
        QAccessible::updateAccessibility(&e);
    }
    // Both ends are reported: from point 8 to 12 sends events for children 7 and 11, from 8 to 0
    // only for child 7. The old number is replaced last because the first report needs it.
    if (d.Startfeld != zuletzt.Gewaehlt) {
        MeldeAuswahl(brett, zuletzt.Gewaehlt);
        MeldeAuswahl(brett, d.Startfeld);
        zuletzt.Gewaehlt = d.Startfeld;
    }
}
