// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs bring all their colours with them: under a dark desktop
// palette they look exactly as under the light one.
#include "Einstellungen.h"
#include "Hilfen.h"

#include "dialogs/InfoBox.h"
#include "dialogs/RegelnForm.h"
#include "dialogs/SiegForm.h"
#include "game/Spieldaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace {

// What a dark desktop theme hands every widget: light text on dark ground.
QPalette DunklePalette() {
    // The ground serves as both button and window colour below, and the field colour is the base
    // of input fields. QPalette takes its arguments by position: window text, button, light, dark,
    // mid, text, bright text, base, window.
    const QColor grund(53, 53, 53), text(238, 238, 238), feld(42, 42, 42);
    QPalette pal(text, grund, QColor(80, 80, 80), QColor(20, 20, 20), QColor(40, 40, 40), text,
                 Qt::white, feld, grund);
    pal.setColor(QPalette::Highlight, QColor(42, 130, 218));
    pal.setColor(QPalette::HighlightedText, Qt::black);
    // Disabled controls need their own grey: with a computer opponent the time boxes are locked,
    // so the first picture draws text in this colour group.
    for (auto rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, rolle, QColor(127, 127, 127));
    return pal;
}

// Builds a dialog in a given state and photographs it.
using Aufnahme = std::function<QImage()>;

QImage Foto(QWidget& w) {
    // grab() renders the widget with its children into a pixmap, so the dialog need not be on the
    // screen.
    return w.grab().toImage();
}

TEST(Farben, DialogsLookTheSameUnderADarkPalette) {
    // Each entry builds its dialog inside the lambda, so every call creates it anew under the
    // palette in force at that moment. Only the finished image outlives the call.
    const std::pair<const char*, Aufnahme> dialoge[] = {
        {"settings, computer",
         [] {
             Einstellungen e;
             return Foto(e.form);
         }},
        {"settings, two humans with a limit",
         [] {
             Einstellungen e;
             e.Mensch();
             e.form.ProZug->setChecked(true);
             // Selected text is drawn with the highlight colours, which would otherwise not appear
             // in any picture.
             e.form.ESpieler1->selectAll();
             return Foto(e.form);
         }},
        {"rules",
         [] {
             Spieldaten d;
             TRegelnForm f(d);
             return Foto(f);
         }},
        {"victory",
         [] {
             Spieldaten d;
             Dienste s;
             KlangRecorder k;
             TSiegForm f(d, k, s.P);
             f.SiegerName->setText("Anna");
             return Foto(f);
         }},
        {"info",
         [] {
             Dienste s;
             TInfoBox f(s.P);
             return Foto(f);
         }},
    };
    const QPalette hell = QApplication::palette();
    for (const auto& [name, aufnahme] : dialoge) {
        SCOPED_TRACE(name);
        QApplication::setPalette(hell);
        const QImage erwartet = aufnahme();
        QApplication::setPalette(DunklePalette());
        const QImage dunkel = aufnahme();
        // The light palette comes back before the first assertion, because a failing ASSERT leaves
        // the test at once and would hand the dark palette to the tests after it.
        QApplication::setPalette(hell);
        // Equal sizes are a precondition of the loop below, which reads both images at the same
        // coordinates.
        ASSERT_EQ(dunkel.size(), erwartet.size());
        int anders = 0;
        for (int y = 0; y < dunkel.height(); ++y)
            for (int x = 0; x < dunkel.width(); ++x)
                anders += dunkel.pixel(x, y) != erwartet.pixel(x, y);
        EXPECT_EQ(anders, 0) << "pixels that took the desktop's colours";
    }
}

} // namespace
