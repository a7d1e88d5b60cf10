// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include "dialogs/RegelnForm.h"
#include "game/Spieldaten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTest>

TEST(RegelnForm, Layout) {
    Spieldaten d;
    TRegelnForm f(d);
    PruefeFesteGroesse(f, 222, 173);
    EXPECT_EQ(f.windowTitle(), "Spielregeln - Auswahl");
    EXPECT_TRUE(HatSchliessfeld(f));
    PruefeLagen({
        {f.OKButton, &f, {66, 137, 90, 25}},
        {f.Regeln, &f, {11, 16, 201, 105}},
        {f.TCheck, f.Regeln, {13, 74, 97, 17}},
        {f.WCheck, f.Regeln, {13, 50, 97, 17}},
        {f.SCheck, &f, {24, 42, 97, 17}},
    });
    EXPECT_TRUE(f.OKButton->isDefault());
    EXPECT_EQ(f.Regeln->title(), "Erlaubte Züge");

    // From the top the three boxes read Senkrecht, Waagerecht, Steintausch,
    // 24 pixels apart and in line, although one of them lies outside the group.
    const QCheckBox* reihe[] = {f.SCheck, f.WCheck, f.TCheck};
    const char* texte[] = {"Senkrecht", "Waagerecht", "Steintausch"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(reihe[i]->text(), texte[i]);
        EXPECT_EQ(reihe[i]->mapTo(&f, QPoint(0, 0)), QPoint(24, 42 + 24 * i));
        EXPECT_FALSE(reihe[i]->isChecked());
    }
    // The form's own box must not be hidden under the group box.
    f.show();
    EXPECT_EQ(f.childAt(30, 50), f.SCheck);
    PruefeTexteSichtbar(f);
    Fotografiere(f, "regeln");
}

TEST(RegelnForm, PlacedFromTheMainWindowAndKeepsItsTicks) {
    Spieldaten d;
    TRegelnForm f(d);
    d.HauptLinks = 10;
    d.HauptOben = 20;
    f.show();
    EXPECT_EQ(f.pos(), QPoint(125, 185));
    f.SCheck->setChecked(true);
    f.TCheck->setChecked(true);
    f.close(); // the close box
    EXPECT_EQ(f.result(), ModalResult::Abbrechen);

    // A new tournament with other rules does not set the ticks.
    d.Turnier.ErlaubtSenkrecht = 0;
    d.Turnier.ErlaubtWaagerecht = 1;
    d.HauptLinks = 0;
    f.show();
    EXPECT_EQ(f.pos(), QPoint(115, 185));
    EXPECT_TRUE(f.SCheck->isChecked());
    EXPECT_FALSE(f.WCheck->isChecked());
    EXPECT_TRUE(f.TCheck->isChecked());
    QTest::mouseClick(f.OKButton, Qt::LeftButton);
    EXPECT_EQ(f.result(), ModalResult::Ok);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.SCheck->isChecked());
}
