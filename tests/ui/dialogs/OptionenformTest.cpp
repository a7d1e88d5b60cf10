// SPDX-License-Identifier: GPL-3.0-or-later
#include "Einstellungen.h"

#include "dialogs/Optionenform.h"
#include "dialogs/RegelnForm.h"
#include "game/Spieldaten.h"
#include "game/Turnierablauf.h"
#include "platform/Steuerelemente.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <cstring>

namespace {

// Ticks the box for a limit per move (1) or per game (2); 0 leaves both empty. Ticking also sets
// the default number, so the arrows have to be used after this call.
void Zeitboxen(Einstellungen& e, int box) {
    if (box == 1) e.form.ProZug->setChecked(true);
    if (box == 2) e.form.ProSpiel->setChecked(true);
}

} // namespace

// The dialog's first values are set in the record once, before it exists;
// creating the dialog writes nothing.
TEST(Optionenform, CreationWritesNothingAndTheSeedIsOpponentNamesAndNoLimit) {
    // The parts are put together by hand, because Einstellungen seeds the record before it creates
    // the dialog and would hide a constructor that writes to it.
    Spieldaten d;
    TTurnier& t = d.Turnier;
    // All these values except the rule set differ from what the seed must produce, so they show
    // both an unwanted write by the constructor and a field the seed forgets.
    t.Gegner = 1;
    t.Zeitmodus = 2;
    t.Zeitlimit = 300;
    t.Regel = 2;
    t.ErlaubtSenkrecht = t.ErlaubtWaagerecht = t.ErlaubtTausch = 1;
    const TTurnier vorher = t;
    {
        Dienste s;
        TRegelnForm regeln(d);
        TOptionenform form(d, regeln, s.P);
        EXPECT_EQ(std::memcmp(&vorher, &t, sizeof t), 0);
    }
    // Runs on a record that is already filled, so the seed has to reset the fields and cannot rely
    // on finding them empty.
    Einstellungsvorgaben(t);
    EXPECT_EQ(t.Gegner, 0);
    EXPECT_EQ(Text(t.Name1), "Spieler");
    EXPECT_EQ(Text(t.Name2), "Computer");
    EXPECT_EQ(t.Zeitmodus, 0);
    EXPECT_EQ(t.Zeitlimit, 0);
    EXPECT_EQ(t.ErlaubtSenkrecht + t.ErlaubtWaagerecht + t.ErlaubtTausch, 0);
    EXPECT_EQ(t.Regel, 2) << "the rule set is not part of the seed";
}

TEST(Optionenform, Layout) {
    Einstellungen e;
    TOptionenform& f = e.form;
    PruefeFesteGroesse(f, 407, 233);
    EXPECT_EQ(f.windowTitle(), "Einstellungen Wu-Pe");
    EXPECT_FALSE(HatSchliessfeld(f));
    EXPECT_EQ(f.font().pixelSize(), 11);
    // Labels with the size 0 by 0 are checked for position only. Coordinates count from the parent
    // named in the row, so those of the name and time fields are relative to their group box.
    PruefeLagen({
        {f.OKButton, &f, {6, 200, 120, 25}},
        {f.AbbruchButton, &f, {280, 200, 120, 25}},
        {f.LadenButton, &f, {144, 200, 120, 25}},
        {f.RRegeln, &f, {5, 96, 170, 90}},
        {f.RGegner, &f, {5, 8, 170, 75}},
        {f.SNamen, &f, {185, 8, 215, 75}},
        {f.LSpieler1, f.SNamen, {8, 20, 0, 0}},
        {f.LSpieler2, f.SNamen, {8, 48, 0, 0}},
        {f.ESpieler1, f.SNamen, {80, 16, 121, 21}},
        {f.ESpieler2, f.SNamen, {80, 44, 121, 21}},
        {f.BZeit, &f, {185, 96, 215, 90}},
        {f.LSekunden, f.BZeit, {10, 64, 0, 0}},
        {f.SAnzahl, f.BZeit, {32, 61, 25, 20}},
        {f.ProZug, f.BZeit, {10, 17, 97, 17}},
        {f.ProSpiel, f.BZeit, {10, 40, 97, 17}},
        {f.UpDown, f.BZeit, {56, 61, 16, 20}},
    });
    EXPECT_EQ(f.OKButton->text(), "Übernehmen");
    EXPECT_TRUE(f.OKButton->isDefault());
    EXPECT_EQ(f.AbbruchButton->text(), "Spiel beenden");
    EXPECT_EQ(f.LadenButton->text(), "Tunier laden");
    EXPECT_EQ(f.LSekunden->text(), "auf                 Sekunden begrenzen");
    EXPECT_EQ(f.RRegeln->ItemIndex(), 0);
    EXPECT_EQ(f.RGegner->ItemIndex(), 0);
    EXPECT_EQ(f.RGegner->Eintrag(1), "Mensch");
    EXPECT_EQ(f.RRegeln->Eintrag(2), "Auswahl");
    EXPECT_EQ(f.ESpieler1->maxLength(), 10);
    EXPECT_EQ(f.SAnzahl->alignment(), Qt::AlignCenter);
    EXPECT_EQ(f.SAnzahl->font().pixelSize(), 13);
    for (QWidget* w : {(QWidget*)f.ProZug, (QWidget*)f.ProSpiel, (QWidget*)f.LSekunden,
                       (QWidget*)f.SAnzahl, (QWidget*)f.UpDown})
        EXPECT_FALSE(w->isEnabled());

    // The number and the arrows sit in the gap of the seconds label.
    const QFontMetrics fm = f.LSekunden->fontMetrics();
    const int luecke = f.LSekunden->x() + fm.horizontalAdvance("auf ");
    // The label leaves 17 blanks between its first two words. This is where the second word
    // starts, and it must not lie left of the arrows' last pixel column, 56 + 16 - 1 = 71. A font
    // with narrow blanks would break this.
    const int sekunden = f.LSekunden->x() + fm.horizontalAdvance("auf" + QString(17, ' '));
    EXPECT_LE(luecke, f.SAnzahl->x());
    EXPECT_GE(sekunden, f.UpDown->geometry().right());

    f.show();
    PruefeTexteSichtbar(f);
    Fotografiere(f, "einstellungen");
    // The second picture needs a human opponent first, since the time boxes are locked against the
    // computer.
    e.Mensch();
    f.ProSpiel->setChecked(true);
    Fotografiere(f, "einstellungen-mensch");
}

// Switching the opponent writes default names over whatever was typed and, towards the computer,
// also clears the time limit. Code that fills the dialog therefore has to set the opponent before
// the names and the limit.
TEST(Optionenform, OpponentSwitchSetsDefaults) {
    Einstellungen e;
    TOptionenform& f = e.form;
    e.Mensch();
    EXPECT_EQ(f.ESpieler1->text(), "Spieler 1");
    EXPECT_EQ(f.ESpieler2->text(), "Spieler 2");
    for (QWidget* w : {(QWidget*)f.ESpieler2, (QWidget*)f.LSpieler2, (QWidget*)f.ProZug,
                       (QWidget*)f.ProSpiel, (QWidget*)f.LSekunden, (QWidget*)f.SAnzahl})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(f.UpDown->isEnabled()) << "no limit chosen yet";

    f.ProSpiel->setChecked(true);
    // A name of the user's own, to show that the switch back replaces it too.
    f.ESpieler1->setText("Anna");
    f.RGegner->SetzeItemIndex(0);
    EXPECT_EQ(f.ESpieler1->text(), "Spieler");
    EXPECT_EQ(f.ESpieler2->text(), "Computer");
    EXPECT_FALSE(f.ProZug->isChecked());
    EXPECT_FALSE(f.ProSpiel->isChecked());
    EXPECT_EQ(e.Zahl(), "0");
    for (QWidget* w :
         {(QWidget*)f.ESpieler2, (QWidget*)f.LSpieler2, (QWidget*)f.ProZug, (QWidget*)f.ProSpiel,
          (QWidget*)f.LSekunden, (QWidget*)f.SAnzahl, (QWidget*)f.UpDown})
        EXPECT_FALSE(w->isEnabled());

    // Back to a human: a box ticked meanwhile keeps the arrows usable.
    f.ProZug->setEnabled(true);
    f.ProZug->setChecked(true);
    e.Mensch();
    // Unlike the first switch to a human, the arrows are free at once: their state follows the
    // tick boxes and not the opponent alone.
    EXPECT_TRUE(f.UpDown->isEnabled());
}

TEST(Optionenform, TimeBoxesExcludeEachOtherAndRestartAtDefault) {
    Einstellungen e;
    TOptionenform& f = e.form;
    e.Mensch();
    f.ProZug->setChecked(true);
    EXPECT_EQ(e.Zahl(), "10");
    EXPECT_TRUE(f.UpDown->isEnabled());
    // One step is one second for a limit per move; for a limit per game it is five, as the next
    // tests show.
    f.UpDown->Schritt(true);
    EXPECT_EQ(e.Zahl(), "11");

    // A real click here, while the other box is ticked from code, so the mutual exclusion is
    // tested both ways.
    QTest::mouseClick(f.ProSpiel, Qt::LeftButton);
    EXPECT_TRUE(f.ProSpiel->isChecked());
    EXPECT_FALSE(f.ProZug->isChecked());
    EXPECT_EQ(e.Zahl(), "300");
    EXPECT_TRUE(f.UpDown->isEnabled());

    f.ProZug->setChecked(true);
    EXPECT_FALSE(f.ProSpiel->isChecked());
    EXPECT_EQ(e.Zahl(), "10") << "ticking a box starts at its default again";

    // With no box ticked there is no limit: the number falls back to 0 and the arrows are locked.
    f.ProZug->setChecked(false);
    EXPECT_EQ(e.Zahl(), "0");
    EXPECT_FALSE(f.UpDown->isEnabled());
}

TEST(Optionenform, ArrowsStayWithinLimits) {
    struct Fall {
        int box; // 0 none, 1 per move, 2 per game
        bool hoch;
        int schritte;
        const char* zahl;
    };
    // A limit per move starts at 10, moves by 1 and stays within 5 and 30: 25 steps up would reach
    // 35 and stop at 30. A limit per game starts at 300, moves by 5 and stays within 30 and 900:
    // 200 steps up would reach 1300 and stop at 900. Without a limit the arrows leave the 0 alone.
    const Fall faelle[] = {
        {1, true, 3, "13"},    {1, true, 25, "30"},   {1, false, 10, "5"}, {2, true, 1, "305"},
        {2, true, 200, "900"}, {2, false, 100, "30"}, {0, true, 5, "0"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.box << (c.hoch ? " up " : " down ") << c.schritte);
        Einstellungen e;
        e.Mensch();
        Zeitboxen(e, c.box);
        for (int i = 0; i < c.schritte; ++i) e.form.UpDown->Schritt(c.hoch);
        EXPECT_EQ(e.Zahl(), c.zahl);
    }
}

TEST(Optionenform, OkWritesTheChoices) {
    struct Fall {
        int gegner, regel;
        bool s, w, t; // ticks in the rule dialog
        int box, pfeileHoch;
        int erwSenk, erwWaag, erwTausch, zeitmodus, zeitlimit;
    };
    // Rule 0 writes no permissions even when boxes are ticked, rule 1 writes all three even when
    // none is, and rule 2 copies the ticks. The limits follow from the arrow steps: 10 + 2 * 1 =
    // 12 and 300 + 1 * 5 = 305.
    const Fall faelle[] = {
        {0, 0, true, true, false, 0, 0, 0, 0, 0, 0, 0},
        {0, 1, false, false, false, 0, 0, 1, 1, 1, 0, 0},
        {1, 2, true, false, true, 0, 0, 1, 0, 1, 0, 0},
        {1, 2, false, true, false, 1, 2, 0, 1, 0, 1, 12},
        {1, 0, false, false, false, 2, 1, 0, 0, 0, 2, 305},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "opponent " << c.gegner << " rules " << c.regel << " box " << c.box);
        Einstellungen e;
        // Choosing rule 2 opens the rule dialog. This answer closes it without touching it, so the
        // ticks set below stay as they are.
        e.s.Modal = [](QDialog&) { return ModalResult::Ok; };
        e.form.show(); // takes the record first, as the user sees it
        // The ticks must be set before the rule is chosen: with none ticked, the choice of rule 2
        // would fall back to rule 0 when the rule dialog closes.
        e.regeln.SCheck->setChecked(c.s);
        e.regeln.WCheck->setChecked(c.w);
        e.regeln.TCheck->setChecked(c.t);
        // The opponent comes before the time box, because a switch to the computer clears the
        // boxes and the number.
        e.form.RGegner->SetzeItemIndex(c.gegner);
        e.form.RRegeln->SetzeItemIndex(c.regel);
        Zeitboxen(e, c.box);
        for (int i = 0; i < c.pfeileHoch; ++i) e.form.UpDown->Schritt(true);

        QTest::mouseClick(e.form.OKButton, Qt::LeftButton);
        EXPECT_EQ(e.form.result(), ModalResult::Ok);
        EXPECT_FALSE(e.form.isVisible());
        const TTurnier& t = e.d.Turnier;
        EXPECT_EQ(t.Gegner, c.gegner);
        EXPECT_EQ(t.Regel, c.regel);
        EXPECT_EQ(t.ErlaubtSenkrecht, c.erwSenk);
        EXPECT_EQ(t.ErlaubtWaagerecht, c.erwWaag);
        EXPECT_EQ(t.ErlaubtTausch, c.erwTausch);
        EXPECT_EQ(t.Zeitmodus, c.zeitmodus);
        EXPECT_EQ(t.Zeitlimit, c.zeitlimit);
        // No name was typed, so the record receives the default that belongs to the chosen
        // opponent.
        EXPECT_EQ(Text(t.Name2), c.gegner ? "Spieler 2" : "Computer");
    }
}

TEST(Optionenform, NamesTravelAsWindows1252) {
    Einstellungen e;
    TTurnier& t = e.d.Turnier;
    t.Gegner = 1;
    // The record holds one byte per character, and FC is the u with two dots in Windows-1252. Read
    // as UTF-8 this byte would be invalid.
    Setze(t.Name1, "J\xFCrgen");
    Setze(t.Name2, "");
    e.form.show();
    EXPECT_EQ(e.form.ESpieler1->text(), "Jürgen");
    EXPECT_EQ(e.form.ESpieler2->text(), "");

    // The field holds ten characters, so the text is cut after the second letter of the second
    // word. The limit counts characters, and each of them becomes one byte in the record.
    e.form.ESpieler1->setText("Ölprinz Ägidius");
    e.form.ESpieler2->setText("€uro");
    e.form.OKButtonClick();
    EXPECT_EQ(Text(t.Name1), "\xD6lprinz \xC4g");
    // The euro sign is 80 in Windows-1252 but has no place in Latin-1, so this catches a
    // conversion with the wrong one of the two.
    EXPECT_EQ(Text(t.Name2), "\x80uro");
    EXPECT_EQ(t.Gegner, 1);
}

TEST(Optionenform, AuswahlGivesWayWhenNoneOrAllTicked) {
    struct Fall {
        bool s, w, t;
        int index;
    };
    // No tick means the same as rule 0 and three ticks the same as rule 1, so the selection moves
    // there. One or two ticks keep rule 2.
    const Fall faelle[] = {
        {false, false, false, 0},
        {true, true, true, 1},
        {true, false, false, 2},
        {false, true, true, 2},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.s << c.w << c.t);
        Einstellungen e;
        QDialog* gezeigt = nullptr;
        // Plays the user inside the rule dialog: the ticks are set while it is open, and the main
        // dialog evaluates them after this function returns.
        e.s.Modal = [&](QDialog& d) {
            gezeigt = &d;
            d.show();
            e.regeln.SCheck->setChecked(c.s);
            e.regeln.WCheck->setChecked(c.w);
            e.regeln.TCheck->setChecked(c.t);
            e.regeln.close(); // the close box, as good as OK here
            return d.result();
        };
        QTest::mouseClick(e.form.RRegeln->Knopf(2), Qt::LeftButton);
        // The dialog shown must be the shared rule dialog itself and not a new one, since the
        // ticks are read from it later.
        EXPECT_EQ(gezeigt, &e.regeln);
        EXPECT_EQ(e.form.RRegeln->ItemIndex(), c.index);
        EXPECT_TRUE(e.form.RRegeln->Knopf(c.index)->isChecked());
    }
}

TEST(Optionenform, AuswahlOpensTheRuleDialogOnlyWhenNewlyChosen) {
    Einstellungen e;
    int gezeigt = 0;
    e.s.Modal = [&](QDialog&) {
        ++gezeigt;
        // One tick is needed to keep the selection at 2. With none it would fall back to 0, and
        // the next choice of 2 would count as new and open the dialog again.
        e.regeln.SCheck->setChecked(true);
        return ModalResult::Ok;
    };
    e.form.RRegeln->SetzeItemIndex(2);
    EXPECT_EQ(gezeigt, 1);
    // Neither a click nor a call from code may reopen the dialog while the entry is already
    // chosen.
    QTest::mouseClick(e.form.RRegeln->Knopf(2), Qt::LeftButton);
    e.form.RRegeln->SetzeItemIndex(2);
    EXPECT_EQ(gezeigt, 1);
    // Leaving the entry and coming back makes it a new choice, so the dialog opens a second time.
    e.form.RRegeln->SetzeItemIndex(1);
    e.form.RRegeln->SetzeItemIndex(2);
    EXPECT_EQ(gezeigt, 2);
}

TEST(Optionenform, EndButtonEndsTheProgramOnlyInItsFirstRole) {
    struct Fall {
        int rolle;
        bool escape;
        int ergebnis, beendet;
    };
    // With Abbruch as its role the button also ends the program; with Abbrechen it only closes the
    // dialog. Escape must act like the click in both roles.
    const Fall faelle[] = {
        {ModalResult::Abbruch, false, ModalResult::Abbruch, 1},
        {ModalResult::Abbruch, true, ModalResult::Abbruch, 1},
        {ModalResult::Abbrechen, false, ModalResult::Abbrechen, 0},
        {ModalResult::Abbrechen, true, ModalResult::Abbrechen, 0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << "role " << c.rolle << (c.escape ? " Escape" : " click"));
        Einstellungen e;
        // The role is a field that the caller sets before showing the dialog; it also becomes the
        // dialog's result.
        e.form.AbbruchModalResult = c.rolle;
        const TTurnier vorher = e.d.Turnier;
        e.form.show();
        if (c.escape)
            QTest::keyClick(&e.form, Qt::Key_Escape);
        else
            QTest::mouseClick(e.form.AbbruchButton, Qt::LeftButton);
        EXPECT_FALSE(e.form.isVisible());
        EXPECT_EQ(e.form.result(), c.ergebnis);
        EXPECT_EQ(e.s.Beendet, c.beendet);
        // Leaving this way never writes the choices, whichever role the button has.
        EXPECT_EQ(std::memcmp(&vorher, &e.d.Turnier, sizeof(TTurnier)), 0);
    }
}

TEST(Optionenform, EnterInANameFieldConfirms) {
    Einstellungen e;
    e.form.show();
    e.form.ESpieler1->setText("Anna");
    // Return in a line edit goes on to the dialog's default button, which is OK, so the name is
    // written as after a click.
    QTest::keyClick(e.form.ESpieler1, Qt::Key_Return);
    EXPECT_FALSE(e.form.isVisible());
    EXPECT_EQ(e.form.result(), ModalResult::Ok);
    EXPECT_EQ(Text(e.d.Turnier.Name1), "Anna");
}

TEST(Optionenform, ShowingTakesOpponentNamesAndTimeFromTheRecord) {
    struct Fall {
        int gegner, zeitmodus, zeitlimit;
        bool proZug, proSpiel;
        const char* zahl;
        bool pfeile;
        const char* name2;
    };
    // In the last row the record names the second player Bert, yet the dialog shows Computer:
    // against the computer the stored second name is not used, while the first one still is.
    const Fall faelle[] = {
        {1, 2, 450, false, true, "450", true, "Bert"},
        {1, 1, 17, true, false, "17", true, "Bert"},
        {1, 0, 0, false, false, "0", false, "Bert"},
        {0, 0, 0, false, false, "0", false, "Computer"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(testing::Message() << c.gegner << "/" << c.zeitmodus);
        Einstellungen e;
        // Left over from an earlier showing: a human with a limit per game.
        e.Mensch();
        e.form.ProSpiel->setChecked(true);
        TTurnier& t = e.d.Turnier;
        t.Gegner = static_cast<std::uint8_t>(c.gegner);
        t.Zeitmodus = static_cast<std::uint8_t>(c.zeitmodus);
        t.Zeitlimit = c.zeitlimit;
        Setze(t.Name1, "Anna");
        Setze(t.Name2, "Bert");
        // Showing has to set the opponent and the box first and the names and the number after
        // them, because both switches write defaults. In the first row, the wrong order would show
        // 300 instead of 450.
        e.form.show();
        EXPECT_EQ(e.form.RGegner->ItemIndex(), c.gegner);
        EXPECT_EQ(e.form.ESpieler1->text(), "Anna");
        EXPECT_EQ(e.form.ESpieler2->text(), c.name2);
        EXPECT_EQ(e.form.ESpieler2->isEnabled(), c.gegner == 1);
        EXPECT_EQ(e.form.ProZug->isChecked(), c.proZug);
        EXPECT_EQ(e.form.ProSpiel->isChecked(), c.proSpiel);
        EXPECT_EQ(e.Zahl(), c.zahl);
        EXPECT_EQ(e.form.UpDown->isEnabled(), c.pfeile);
    }
}

TEST(Optionenform, ShowingPlacesTheDialogAndKeepsTheRuleSet) {
    Einstellungen e;
    e.s.Modal = [](QDialog&) { return ModalResult::Ok; };
    // One tick keeps the choice of rule 2 below from falling back to 0.
    e.regeln.WCheck->setChecked(true);
    e.form.RRegeln->SetzeItemIndex(2);
    // The record now contradicts the dialog. Unlike opponent, names and time, the rule set is not
    // taken from the record on showing, so the dialog's choice has to survive.
    e.d.Turnier.Regel = 0;
    e.d.HauptLinks = 100;
    e.d.HauptOben = 50;
    e.form.show();
    // The dialog stands 18 to the right of and 135 below the main window's stored corner: 100 + 18
    // = 118 and 50 + 135 = 185.
    EXPECT_EQ(e.form.pos(), QPoint(118, 185));
    EXPECT_EQ(e.form.RRegeln->ItemIndex(), 2);
    e.form.hide();
    // Only the left edge changes, and the second showing must follow it: 300 + 18 = 318. The
    // position is worked out at each showing, not once at creation.
    e.d.HauptLinks = 300;
    e.form.show();
    EXPECT_EQ(e.form.pos(), QPoint(318, 185));
}
