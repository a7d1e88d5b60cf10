// SPDX-License-Identifier: GPL-3.0-or-later
// The seconds label of the settings dialog in every language of the shipped
// language file: the number box and its arrows sit in a run of blanks, so
// the word before must end left of the box and the words after must begin
// right of the arrows, both with a gap the eye sees.
#include "Einstellungen.h"

#include "lang/Sprachen.h"

#include <QFontMetrics>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Luecke = 3; // pixels of ground between text and the controls

struct Vermessung {
    int VorDerZahl;     // ground between the leading word and the number box
    int NachDenPfeilen; // ground between the arrows and the following words
    int RechterRand;    // ground left between the text and the frame's edge
};

Vermessung Vermiss(TOptionenform& f, const QString& text) {
    const QFontMetrics fm = f.LSekunden->fontMetrics();
    const int x = f.LSekunden->x();
    const qsizetype luecke = text.indexOf(QStringLiteral("  "));
    qsizetype rest = luecke;
    while (rest >= 0 && rest < text.size() && text[rest] == u' ') ++rest;
    return {f.SAnzahl->x() - (x + fm.horizontalAdvance(text.left(luecke))),
            x + fm.horizontalAdvance(text.left(rest)) - (f.UpDown->geometry().right() + 1),
            f.BZeit->width() - 2 - (x + fm.horizontalAdvance(text))};
}

TEST(SekundenText, FitsAroundTheNumberInEveryLanguage) {
    const std::string pfad = std::string(WUPE_TESTDATEN) + "/../assets/sprache.ini";
    for (const Sprache& s : Sprachen) {
        SCOPED_TRACE(std::string(s.Name));
        std::string text;
        for (const auto& [ziel, t] : LiesSprachtexte(pfad, std::string(s.Name), true))
            if (ziel == Ziel::LSekunden) text = t;
        Einstellungen e;
        const QString q = QString::fromStdString(text);
        e.form.LSekunden->setText(q);
        ASSERT_GE(q.indexOf(QStringLiteral("  ")), 1) << text;
        const Vermessung v = Vermiss(e.form, q);
        EXPECT_GE(v.VorDerZahl, Luecke) << text;
        EXPECT_GE(v.NachDenPfeilen, Luecke) << text;
        EXPECT_GE(v.RechterRand, 0) << text;
        if (std::getenv("WUPE_LUECKEN"))
            std::printf(
                "%-14s %3d px before the number, %3d px after the arrows, %3d px to spare\n",
                std::string(s.Name).c_str(), v.VorDerZahl, v.NachDenPfeilen, v.RechterRand);
    }
}

} // namespace
