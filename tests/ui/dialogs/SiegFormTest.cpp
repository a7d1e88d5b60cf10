// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfen.h"

#include "dialogs/SiegForm.h"
#include "game/Spieldaten.h"
#include "platform/Steuerelemente.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace {

// Checks the winner dialog: its layout, its answers, the tune it plays when shown and the keys it
// must ignore at first. The tests build a fresh Sieg, set up the record or the clock, show the
// form and compare its result, the recorded tunes or the Beendet count. No real time is measured,
// because the form reads Jetzt, which a test moves by hand. The members handed to the form must
// stay declared above it, since C++ initialises members in the order of their declaration.
struct Sieg {
    Spieldaten d;
    Dienste s;
    KlangRecorder k;
    TSiegForm form{d, k, s.P};
    qint64 Jetzt = 0; // the dialog's clock, in milliseconds
    Sieg() {
        // Reads Jetzt through this at each call, so the form sees a new value as soon as a test
        // assigns it.
        form.Uhrzeit = [this] { return Jetzt; };
    }
};

// A key event as the window system sends it, at a moment in milliseconds.
void Taste(QWidget* w, QEvent::Type art, int taste, quint64 zeit, bool markiert = false,
           Qt::KeyboardModifiers mit = Qt::NoModifier) {
    QKeyEvent e(art, taste, mit, QString(), markiert);
    // An event built by hand does not carry the wanted time, and the key tests depend on it: a
    // release and a press at the same moment count as a held key.
    e.setTimestamp(zeit);
    QApplication::sendEvent(w, &e);
}

} // namespace

TEST(SiegForm, Layout) {
    Sieg e;
    TSiegForm& f = e.form;
    PruefeFesteGroesse(f, 282, 163);
    EXPECT_EQ(f.windowTitle(), "Siegerehrung");
    EXPECT_FALSE(HatSchliessfeld(f));
    PruefeLagen({
        {f.Panel1, &f, {8, 8, 265, 113}},
        {f.Label2, f.Panel1, {42, 88, 0, 0}},
        {f.SiegerName, f.Panel1, {7, 40, 250, 24}},
        {f.Label1, f.Panel1, {16, 16, 0, 0}},
        {f.Bevel2, f.Panel1, {13, 70, 234, 5}},
        {f.NaechstesSpielButton, &f, {22, 128, 110, 25}},
        {f.SpielEndeButton, &f, {151, 128, 110, 25}},
    });
    EXPECT_EQ(f.Label1->text(), "SIEGER IM LETZTEN SPIEL WAR");
    EXPECT_EQ(f.Label2->text(), "Soll es noch ein Spiel sein ?");
    EXPECT_EQ(f.NaechstesSpielButton->text(), "&Ja");
    EXPECT_EQ(f.SpielEndeButton->text(), "&Nein");
    EXPECT_TRUE(f.NaechstesSpielButton->isDefault());
    EXPECT_EQ(f.SiegerName->alignment(), Qt::AlignCenter);
    EXPECT_TRUE(f.SiegerName->font().bold());
    EXPECT_EQ(f.SiegerName->font().pixelSize(), 19);
    EXPECT_EQ(f.SiegerName->palette().color(QPalette::WindowText), QColor(Qt::white));

    // A name goes in first so that the text check and the picture cover this label with real
    // content too.
    f.SiegerName->setText("der Computer");
    f.show();
    PruefeTexteSichtbar(f);
    Fotografiere(f, "sieg");
}

TEST(SiegForm, YesGoesOnAndNoEndsTheProgram) {
    enum Weg { KlickJa, KlickNein, Enter, Escape };
    struct Fall {
        Weg weg;
        int ergebnis, beendet;
    };
    // Enter must give the same answer as a click on Ja, and Escape the same as Nein. Only the Nein
    // pair asks the program to end, hence the count of 1.
    const Fall faelle[] = {
        {KlickJa, ModalResult::Ja, 0},
        {Enter, ModalResult::Ja, 0},
        {KlickNein, ModalResult::Nein, 1},
        {Escape, ModalResult::Nein, 1},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.weg);
        Sieg e;
        e.form.show();
        // The form was shown with the clock at 0, so the whole waiting time has now passed.
        // Without this step Enter and Escape would come too early and leave the form open.
        e.Jetzt = TSiegForm::Ruhezeit;
        switch (c.weg) {
        case KlickJa:
            QTest::mouseClick(e.form.NaechstesSpielButton, Qt::LeftButton);
            break;
        case KlickNein:
            QTest::mouseClick(e.form.SpielEndeButton, Qt::LeftButton);
            break;
        case Enter:
            QTest::keyClick(&e.form, Qt::Key_Return);
            break;
        case Escape:
            QTest::keyClick(&e.form, Qt::Key_Escape);
            break;
        }
        EXPECT_FALSE(e.form.isVisible());
        EXPECT_EQ(e.form.result(), c.ergebnis);
        EXPECT_EQ(e.s.Beendet, c.beendet);
    }
}

// The tune follows who won, not what a label says: a human player named
// like the computer still gets the human's tune.
TEST(SiegForm, WinnersSoundOnlyWithDeviceAndEffectsOn) {
    struct Fall {
        bool karte;
        std::uint8_t mitTon, gegner, sieger;
        const char* ton; // nullptr: silent
    };
    // Only a win of player 2 with Gegner 0 gives ton3.wav; with Gegner 1 the same winner gives
    // ton4.wav. The last three rows are silent: no device, MitTon 0, and MitTon 2, which shows
    // that not every nonzero value turns the effects on.
    const Fall faelle[] = {
        {true, 1, 0, 2, "ton3.wav"}, {true, 1, 0, 1, "ton4.wav"}, {true, 1, 1, 2, "ton4.wav"},
        {true, 1, 1, 1, "ton4.wav"}, {false, 1, 0, 2, nullptr},   {true, 0, 0, 2, nullptr},
        {true, 2, 1, 1, nullptr},
    };
    for (const Fall& c : faelle) {
        // The casts make the trace show digits; a std::uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message()
                     << c.karte << int(c.mitTon) << int(c.gegner) << int(c.sieger));
        Sieg e;
        e.d.SoundKarte = c.karte;
        e.d.Turnier.MitTon = c.mitTon;
        e.d.Turnier.Gegner = c.gegner;
        Setze(e.d.Turnier.Name2, "der Comput");
        e.form.SiegerName->setText("der Computer");
        // Must be set before show(), because the tune is chosen and played while the form is being
        // shown.
        e.form.Sieger = c.sieger;
        e.form.show();
        if (c.ton)
            EXPECT_EQ(e.k.Effekte, std::vector<std::string>{c.ton});
        else
            EXPECT_TRUE(e.k.Effekte.empty());
    }
}

TEST(SiegForm, EveryShowingPlaysAgain) {
    Sieg e;
    e.d.SoundKarte = true;
    e.d.Turnier.MitTon = 1;
    e.form.Sieger = 1;
    e.form.show();
    // The clock still stands at 0, so a mouse click has to answer without the wait that keys have.
    // If it were ignored, the form would stay visible and the next show() would not count as a new
    // showing.
    QTest::mouseClick(e.form.NaechstesSpielButton, Qt::LeftButton);
    e.form.Sieger = 2;
    e.form.show();
    EXPECT_EQ(e.k.Effekte, (std::vector<std::string>{"ton4.wav", "ton3.wav"}));
}

// Player 2's game keys are the dialog's keys. Keys held down from the game
// and any key in the first half second leave the dialog open; a fresh key
// after that answers it as always. A held key repeats as a release and a
// press at the same moment, not always flagged as a repeat.
TEST(SiegForm, KeysHeldFromTheGameDoNotAnswer) {
    enum Art { Druck, Los, Wiederholung, MarkierteWiederholung, Klick, AltN };
    struct Schritt {
        quint64 ms;
        Art art;
        int taste;
    };
    struct Fall {
        const char* was;
        std::vector<Schritt> schritte;
        int ergebnis; // 0: still open
    };
    // Times count from the showing. In "Enter pressed early and held" the press at 100 is too
    // early, and the repeat at 800 is late enough but belongs to the same held key, so the form
    // stays open. In the last Escape case the key is let go at 640 and pressed again at 900, which
    // makes it fresh and answers Nein.
    const Fall faelle[] = {
        {"Enter at once", {{0, Klick, Qt::Key_Return}}, 0},
        {"Escape one millisecond before the half second", {{499, Klick, Qt::Key_Escape}}, 0},
        {"arrow then Enter early", {{100, Klick, Qt::Key_Right}, {200, Klick, Qt::Key_Return}}, 0},
        {"Alt+N early", {{300, AltN, Qt::Key_N}}, 0},
        {"Escape held from the game",
         {{600, Wiederholung, Qt::Key_Escape}, {640, Wiederholung, Qt::Key_Escape}},
         0},
        {"Escape held from the game, repeats flagged",
         {{600, MarkierteWiederholung, Qt::Key_Escape}},
         0},
        {"Enter pressed early and held",
         {{100, Druck, Qt::Key_Return},
          {800, Wiederholung, Qt::Key_Return},
          {900, Los, Qt::Key_Return}},
         0},
        {"Space held from the game, let go", {{600, Los, Qt::Key_Space}}, 0},
        {"arrow held from the game, then a fresh Enter",
         {{600, Wiederholung, Qt::Key_Right},
          {640, Los, Qt::Key_Right},
          {700, Klick, Qt::Key_Return}},
         ModalResult::Ja},
        {"Escape held from the game, let go, pressed again",
         {{600, Wiederholung, Qt::Key_Escape},
          {640, Los, Qt::Key_Escape},
          {900, Klick, Qt::Key_Escape}},
         ModalResult::Nein},
        {"fresh Escape", {{500, Klick, Qt::Key_Escape}}, ModalResult::Nein},
        {"fresh Alt+N", {{500, AltN, Qt::Key_N}}, ModalResult::Nein},
        {"fresh Space", {{500, Klick, Qt::Key_Space}}, ModalResult::Ja},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.was);
        Sieg e;
        // The clock and the event times share this base of 1000. A step at 499 thus happens at
        // 1499, which is 499 ms after the showing, and one at 500 is the first that may answer.
        e.Jetzt = 1000;
        e.form.show();
        e.form.activateWindow();
        // Focus and accelerators work only in an active window, so the steps must not start before
        // this.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&e.form));
        // Space presses the button that has the focus, so the fresh Space case can expect Ja only
        // from this starting point.
        e.form.NaechstesSpielButton->setFocus();
        for (const Schritt& s : c.schritte) {
            e.Jetzt = 1000 + static_cast<qint64>(s.ms);
            const quint64 t = 1000 + s.ms;
            // Looked up anew for each step, since an earlier key may have moved the focus.
            QWidget* fokus = QApplication::focusWidget() ? QApplication::focusWidget() : &e.form;
            switch (s.art) {
            case Druck:
                Taste(fokus, QEvent::KeyPress, s.taste, t);
                break;
            case Los:
                Taste(fokus, QEvent::KeyRelease, s.taste, t);
                break;
            case Wiederholung:
            case MarkierteWiederholung:
                // Both events get the same t; that, and not the flag, is what marks the unflagged
                // repeat as a held key.
                Taste(fokus, QEvent::KeyRelease, s.taste, t, s.art == MarkierteWiederholung);
                Taste(fokus, QEvent::KeyPress, s.taste, t, s.art == MarkierteWiederholung);
                break;
            case Klick:
                Taste(fokus, QEvent::KeyPress, s.taste, t);
                // One millisecond later than the press, so that the pair does not look like a
                // repeat.
                Taste(fokus, QEvent::KeyRelease, s.taste, t + 1);
                break;
            case AltN:
                Taste(fokus, QEvent::KeyPress, s.taste, t, false, Qt::AltModifier);
                Taste(fokus, QEvent::KeyRelease, s.taste, t + 1, false, Qt::AltModifier);
                // An accelerator presses the button down and clicks it a moment later.
                if (e.form.SpielEndeButton->isDown()) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return !e.form.isVisible(); }));
                }
                break;
            }
            // Once the form is answered, further keys would go to a hidden window.
            if (!e.form.isVisible()) break;
        }
        EXPECT_EQ(e.form.isVisible() ? 0 : e.form.result(), c.ergebnis);
        // Also holds for the cases that stay open: an ignored key must not end the program either.
        EXPECT_EQ(e.s.Beendet, c.ergebnis == ModalResult::Nein ? 1 : 0);
    }
}
