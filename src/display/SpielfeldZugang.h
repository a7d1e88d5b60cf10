// SPDX-License-Identifier: GPL-3.0-or-later
// The board for assistive technology: a table of 5 x 5 points, each named
// by its coordinate and what lies on it ("B3, roter Stein"), the selected
// stone marked selected and the points with a target marker named so; the
// board's description says whose turn it is. A screen reader sees nothing
// else of the board, which is only a picture.
#pragma once

#include "display/Brettansage.h"
#include "game/Spieldaten.h"

#include <QAccessibleWidget>
#include <array>
#include <string>

class QWidget;

class TSpielfeldZugang : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    // `d` must outlive the widget.
    TSpielfeldZugang(QWidget* brett, const Spieldaten& d);
    ~TSpielfeldZugang() override;

    const Spieldaten& D;

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override { return 25; }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The rectangle of a point's stone in screen coordinates.
    QRect FeldRechteck(int feld) const;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override;
    int selectedCellCount() const override { return D.Startfeld >= 1 && D.Startfeld <= 25; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int spalte) const override;
    QString rowDescription(int zeile) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return 5; }
    int rowCount() const override { return 5; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    mutable std::array<QAccessible::Id, 25> Zellen{};
};

// What assistive technology was last told about a board.
struct TBrettStand {
    std::string AmZug;
    std::array<std::string, 26> Namen;
    int Gewaehlt = 0;
    TZugstand Zug;
};

// Tells assistive technology which points, the selection and whether the
// turn changed since the last call for this board, and announces moves and
// the turn through `ansage` (made by MacheAnsage). Does nothing while no
// assistive technology listens.
void MeldeBrettAenderungen(QWidget* brett, const Spieldaten& d, TBrettStand& zuletzt,
                           QWidget* ansage = nullptr);

// An invisible notification for the board's announcements: Qt 6.4 has no
// announcement event, so its name is set to the text and it is shown anew,
// which the AT-SPI bridge passes on as a name change and a "showing" state
// change of a notification; screen readers speak those.
QWidget* MacheAnsage(QWidget* eltern);
void Sage(QWidget* ansage, const QString& text);
