// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include "dialogs/InfoBox.h"
#include "platform/Steuerelemente.h"

#include <QPointer>
#include <QTest>
#include <stdexcept>

// The checks run inside the programmed modal answer, because the form exists only while Execute is
// running. Execute hands it to the platform's ZeigeModal, which calls the function set here when
// no answer is queued.
TEST(InfoBox, ShowsTheTextsWhereTheCallerWantsIt) {
    Dienste s;
    QWidget hauptfenster;
    TInfoBoxDlg dlg;
    dlg.Left = 81;
    dlg.Top = 120;
    // Proves that the answer really ran; without it the test could pass with none of the checks
    // inside executed.
    bool gesehen = false;
    s.Modal = [&](QDialog& d) {
        auto* f = qobject_cast<TInfoBox*>(&d);
        EXPECT_NE(f, nullptr);
        // ASSERT_NE cannot be used here, since it returns without a value and this lambda must
        // return an int.
        if (!f) return 0;
        gesehen = true;
        f->show();
        EXPECT_EQ(f->pos(), QPoint(81, 120));
        EXPECT_EQ(f->windowTitle(), "Info über Wu-Pe");
        EXPECT_TRUE(HatSchliessfeld(*f));
        PruefeFesteGroesse(*f, 277, 263);
        EXPECT_EQ(f->ProgramName->text(), "Wu-Pe");
        EXPECT_EQ(f->Version->text(), "Version : 2.0.0.0");
        EXPECT_EQ(f->ProgramName->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_TRUE(f->ProgramName->font().bold());
        EXPECT_TRUE(f->Copyright->text().contains("Wu-Pe-Projekt"));
        EXPECT_EQ(f->EMail->text(), "EMail :");
        EXPECT_EQ(f->Hompage->text(), "Homepage :");
        EXPECT_EQ(f->EMailAdresse->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(f->Homepageadresse->cursor().shape(), Qt::PointingHandCursor);
        // Rows with the size 0 by 0 compare only the position, as PruefeLagen does for an empty
        // rectangle. The widths of those labels are left to the checks on neighbouring labels
        // below.
        PruefeLagen({
            {f->MainPanel, f, {9, 5, 260, 215}},
            {f->ProgramIcon, f->MainPanel, {20, 10, 32, 32}},
            {f->ProgramName, f->MainPanel, {70, 8, 170, 16}},
            {f->Version, f->MainPanel, {70, 30, 170, 13}},
            {f->Bevel2, f->MainPanel, {13, 70, 234, 5}},
            {f->Copyright, f->MainPanel, {15, 77, 200, 13}},
            {f->Strasse, f->MainPanel, {70, 92, 170, 13}},
            {f->Ort, f->MainPanel, {70, 107, 170, 13}},
            {f->Telefon, f->MainPanel, {70, 122, 170, 13}},
            {f->EMail, f->MainPanel, {70, 145, 0, 0}},
            {f->EMailAdresse, f->MainPanel, {107, 145, 0, 0}},
            {f->Hompage, f->MainPanel, {70, 160, 0, 0}},
            {f->Homepageadresse, f->MainPanel, {130, 160, 0, 0}},
            {f->Bevel1, f->MainPanel, {13, 182, 234, 5}},
            {f->OKButton, f, {94, 230, 80, 25}},
        });
        EXPECT_TRUE(f->OKButton->isDefault());
        EXPECT_EQ(f->OKButton->Abstand, 15);
        // Labels next to each other must not run into each other.
        EXPECT_LE(f->EMail->geometry().right(), f->EMailAdresse->x());
        EXPECT_LE(f->Hompage->geometry().right(), f->Homepageadresse->x());
        PruefeTexteSichtbar(*f);
        Fotografiere(*f, "info");

        // The homepage is clicked before the mail address, and the expected list of links at the
        // end of the test has the same order.
        QTest::mouseClick(f->Homepageadresse, Qt::LeftButton);
        QTest::mouseClick(f->EMailAdresse, Qt::LeftButton);
        // The click on OK sets the dialog's result, which goes back through ZeigeModal and makes
        // Execute return true.
        QTest::mouseClick(f->OKButton, Qt::LeftButton);
        return f->result();
    };
    EXPECT_TRUE(dlg.Execute(s.P, &hauptfenster));
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(s.Links,
              (std::vector<QString>{"https://wupe.example.org", "mailto:wupe@example.org"}));
}

TEST(InfoBox, EachShowingGetsAFreshFormThatIsFreedAfterwards) {
    Dienste s;
    QWidget hauptfenster;
    TInfoBoxDlg dlg;
    // A QPointer turns null when its object is destroyed, so the forms can be checked after
    // Execute without touching freed memory.
    std::vector<QPointer<QDialog>> formen;
    s.Modal = [&](QDialog& d) {
        formen.push_back(&d);
        d.show();
        d.close(); // the close box: not OK
        return d.result();
    };
    EXPECT_FALSE(dlg.Execute(s.P, &hauptfenster));
    EXPECT_FALSE(dlg.Execute(s.P, &hauptfenster));
    ASSERT_EQ(formen.size(), 2u);
    EXPECT_TRUE(formen[0].isNull());
    EXPECT_TRUE(formen[1].isNull());

    // The return type must be spelled out: the body only throws, so it would be deduced as void
    // and would not fit a function returning int.
    s.Modal = [&](QDialog& d) -> int {
        formen.push_back(&d);
        throw std::runtime_error("dialog failed");
    };
    EXPECT_THROW(dlg.Execute(s.P, &hauptfenster), std::runtime_error);
    // The form must be gone even when the exception leaves Execute, and the main window must not
    // keep it as a child either.
    EXPECT_TRUE(formen.back().isNull());
    EXPECT_TRUE(hauptfenster.findChildren<TInfoBox*>().isEmpty());
}

TEST(InfoBox, PositionIsCentredAndNeverNegative) {
    struct Fall {
        int links, oben, breite, hoehe;
        QPoint ecke;
    };
    // The expected corners agree with centring a form of 285 by 290. For the first row, 100 + (447
    // - 285) / 2 = 181 and 50 + (530 - 290) / 2 = 170. In the second, (100 - 285) / 2 is -92 in
    // integer division, which gives 108; rounding down would give 107. Results below 0 become 0
    // and those above 65535 become 65535, each coordinate on its own.
    const Fall faelle[] = {
        {100, 50, 447, 530, {181, 170}},  // the main window at its usual size
        {200, 300, 100, 101, {108, 206}}, // halves truncate toward zero
        {-500, -400, 447, 530, {0, 0}},   // off the left and top edges
        {50, -200, 447, 530, {131, 0}},   {70000, 70000, 447, 530, {65535, 65535}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.links << "," << c.oben);
        EXPECT_EQ(InfoPosition(c.links, c.oben, c.breite, c.hoehe), c.ecke);
    }
}
