// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Steuerelemente.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// Tests the home-made controls one at a time, without the dialogs that use them: the step arrows,
// the radio group, the button with a dialog result and the label. Steps and selections are driven
// both by direct calls and by mouse clicks, and a signal spy counts the reports, so a missing
// report fails as well as a surplus one.
TEST(UpDown, CountsItsOwnStepsWithinItsRange) {
    TUpDown pfeile(nullptr);
    QSignalSpy schritte(&pfeile, &TUpDown::Click);
    EXPECT_EQ(pfeile.Position(), 500);
    for (int i = 0; i < 500; ++i) pfeile.Schritt(true);
    EXPECT_EQ(schritte.count(), 500);
    pfeile.Schritt(true); // at the top: not reported, no wrap-around
    EXPECT_EQ(schritte.count(), 500);
    EXPECT_EQ(pfeile.Position(), 1000);

    pfeile.Schritt(false);
    ASSERT_EQ(schritte.count(), 501);
    EXPECT_EQ(schritte.last().at(0).toBool(), false);
    EXPECT_EQ(pfeile.Position(), 999);

    // Setting the position directly is not a step: the count is still 501 after this call and the
    // refused step below 0.
    pfeile.SetzePosition(0);
    pfeile.Schritt(false);
    EXPECT_EQ(schritte.count(), 501);
    EXPECT_EQ(pfeile.Position(), 0);

    // The mouse on the upper arrow is a step up.
    pfeile.resize(16, 20);
    pfeile.show();
    QTest::mouseClick(pfeile.Hoch, Qt::LeftButton);
    ASSERT_EQ(schritte.count(), 502);
    EXPECT_EQ(schritte.last().at(0).toBool(), true);
}

TEST(RadioGroup, ReportsEveryChangeOnceWhoeverMakesIt) {
    TRadioGroup gruppe(nullptr, "Wahl", {"a", "b", "c"});
    gruppe.resize(170, 90);
    gruppe.show();
    QSignalSpy klicks(&gruppe, &TRadioGroup::Click);
    EXPECT_EQ(gruppe.ItemIndex(), -1);

    gruppe.SetzeItemIndex(1);
    EXPECT_EQ(klicks.count(), 1);
    gruppe.SetzeItemIndex(1);
    EXPECT_EQ(klicks.count(), 1) << "no change, no report";

    // Anywhere in the row, also right of the short caption.
    QTest::mouseClick(gruppe.Knopf(2), Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(gruppe.ItemIndex(), 2);
    EXPECT_EQ(klicks.count(), 2);
    QTest::mouseClick(gruppe.Knopf(2), Qt::LeftButton);
    EXPECT_EQ(klicks.count(), 2);

    // Clearing the selection counts as a change and is reported, and no button may stay checked
    // afterwards.
    gruppe.SetzeItemIndex(-1);
    EXPECT_EQ(gruppe.ItemIndex(), -1);
    EXPECT_EQ(klicks.count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(gruppe.Knopf(i)->isChecked());

    // A handler that moves the selection on ends with that selection.
    QObject::connect(&gruppe, &TRadioGroup::Click, [&] {
        // The inner call reports again, but ItemIndex() is 0 by then, so the handler does not call
        // itself without end.
        if (gruppe.ItemIndex() == 2) gruppe.SetzeItemIndex(0);
    });
    // The handler moves on to 0 before this call returns; the outer call must not put 2 back,
    // neither in the index nor on the buttons.
    gruppe.SetzeItemIndex(2);
    EXPECT_EQ(gruppe.ItemIndex(), 0);
    EXPECT_TRUE(gruppe.Knopf(0)->isChecked());
    EXPECT_FALSE(gruppe.Knopf(2)->isChecked());

    // Items share the room below the caption without overlapping.
    for (int i = 1; i < 3; ++i)
        EXPECT_LE(gruppe.Knopf(i - 1)->geometry().bottom(), gruppe.Knopf(i)->y());
    EXPECT_LE(gruppe.Knopf(2)->geometry().bottom(), gruppe.height());
}

TEST(BitBtn, HandlerRunsBeforeTheDialogClosesWithItsResult) {
    QDialog dialog;
    // The dialog is the parent and deletes both buttons, so there is no delete here.
    auto* knopf = new TBitBtn(&dialog, "OK", {}, 6);
    auto* ohne = new TBitBtn(&dialog, "Laden");
    // Starts as false, so a handler that never runs fails the test just like one that runs after
    // the closing.
    bool offenImHandler = false;
    knopf->OnClick = [&] { offenImHandler = dialog.isVisible(); };
    dialog.show();
    QTest::mouseClick(ohne, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << "a button without a result leaves the dialog open";
    QTest::mouseClick(knopf, Qt::LeftButton);
    EXPECT_TRUE(offenImHandler);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 6);
}

TEST(Label, FitsItsTextUnlessItHasAFixedSize) {
    QWidget eltern;
    TLabel frei(&eltern, "kurz", 8, 20, 61, 13);
    // The last argument fixes the size: this label keeps its 61 x 13 with the long text, while the
    // other one grows to fit it.
    TLabel fest(&eltern, "kurz", 8, 40, 61, 13, true);
    const QString lang = "ein deutlich längerer Text";
    frei.setText(lang);
    fest.setText(lang);
    EXPECT_EQ(frei.pos(), QPoint(8, 20));
    EXPECT_GE(frei.width(), frei.fontMetrics().horizontalAdvance(lang));
    EXPECT_EQ(fest.geometry(), QRect(8, 40, 61, 13));
}
