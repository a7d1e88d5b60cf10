// SPDX-License-Identifier: GPL-3.0-or-later
// Writes every picture of the game as PNG so a developer can look at it:
//   wupe_kunst [folder]        pictures at 1x and 2x, 8x enlargements of the
//                              small ones and a few composed boards
//   wupe_kunst --icons folder  only the program icons (assets/icons)
// The program does not read these files; it draws the same pictures itself.
#include "display/Bilder.h"
#include "display/Kunst.h"
#include "display/Spielfeld.h"
#include "game/Tabellen.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// QImage::save picks the format from the file suffix, so the path must end in .png. A failure is
// reported here and returned, which lets callers carry on with the remaining pictures.
bool Schreibe(const QImage& bild, const QString& pfad) {
    if (bild.save(pfad)) return true;
    std::fprintf(stderr, "wupe_kunst: cannot write %s\n", qPrintable(pfad));
    return false;
}

bool Icons(const QString& ordner) {
    bool gut = QDir().mkpath(ordner);
    // Schreibe stands left of && so that the remaining sizes are still written after a failure,
    // while gut keeps the earlier false.
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        gut = Schreibe(KunstIcon(groesse), ordner + QString("/wupe-%1.png").arg(groesse)) && gut;
    return gut;
}

// Fills fields 1 to 25 row by row from the text. Slashes only separate rows and use up no field:
// in "22222/2...2" the character after the slash has index 6 and lands on field 6. Characters
// other than 1 and 2 leave a field empty.
Spieldaten Stellung(const char* bild) {
    Spieldaten d;
    d.Turnier.Brett[0] = -1;
    for (int i = 0, feld = 1; bild[i] && feld <= 25; ++i) {
        if (bild[i] == '/') continue;
        d.Turnier.Brett[feld++] = bild[i] == '1' ? 1 : bild[i] == '2' ? 2 : 0;
    }
    d.Turnier.MitZughilfe = 1;
    d.Turnier.ErlaubtSenkrecht = d.Turnier.ErlaubtWaagerecht = d.Turnier.ErlaubtTausch = 1;
    return d;
}

// Takes the position by value, so one Stellung serves several scenes without their settings
// mixing.
QImage Szene(const Bilder& b, Spieldaten d, int spieler, int feld, int gegner, int cursor) {
    d.Turnier.AmZug = std::uint8_t(spieler);
    d.Turnier.Gegner = std::uint8_t(gegner);
    d.Startfeld = std::uint8_t(feld);
    d.Cursorfeld = std::uint8_t(cursor);
    // Runs after AmZug and Startfeld are set, as it takes both; a feld of 0 skips it.
    if (feld) ZugMoeglich(d.Turnier, d.Startfeld, d.Turnier.AmZug, d.Richtungen);
    return GemaltesBrett(b, d);
}

bool Alles(const QString& ordner) {
    bool gut = true;
    for (int faktor : {1, 2}) {
        const QString unter = ordner + QString("/%1x").arg(faktor);
        gut = QDir().mkpath(unter) && gut;
        // Enlarges only in the 1x pass, so each small picture gets one copy in lupe; a width of 70
        // becomes 560.
        auto schreibe = [&](const QImage& bild, const char* name) {
            gut = Schreibe(bild, unter + "/" + name + ".png") && gut;
            if (faktor == 1 && bild.width() <= 70) {
                QDir().mkpath(ordner + "/lupe");
                gut = Schreibe(bild.scaled(bild.size() * 8), ordner + "/lupe/" + name + ".png") &&
                      gut;
            }
        };
        schreibe(KunstOriginal(faktor), "Original");
        schreibe(KunstStein(1, faktor), "RStein");
        schreibe(KunstStein(2, faktor), "BStein");
        for (const char* name : {"kr1", "kr2", "kr3", "kb1", "kb2", "kb3"})
            schreibe(KunstMarker(name, faktor), name);
        schreibe(KunstTastatur(faktor), "Tastatur");
        schreibe(KunstFarbbalken(1, faktor), "SFarbe1");
        schreibe(KunstFarbbalken(2, faktor), "SFarbe2");
        for (const char* name : {"ok", "abbruch", "ordner", "ja", "nein"})
            schreibe(KunstGlyphe(name, faktor), name);

        Bilder b = Bilder::Laden(faktor);
        const Spieldaten start = Stellung("22222/2...2/...../1...1/11111");
        const Spieldaten mitte = Stellung("2.2.2/.21.2/.1.2./1.1.1/21.1.");
        gut = Schreibe(Szene(b, start, 1, 16, 0, 1), unter + "/szene-start-spieler1.png") && gut;
        gut = Schreibe(Szene(b, start, 2, 6, 1, 6), unter + "/szene-start-spieler2.png") && gut;
        // Field 12 holds a 1 and field 7, directly above, a 2, so these two scenes start from
        // facing stones.
        gut = Schreibe(Szene(b, mitte, 1, 12, 1, 9), unter + "/szene-tausch-spieler1.png") && gut;
        gut = Schreibe(Szene(b, mitte, 2, 7, 1, 14), unter + "/szene-tausch-spieler2.png") && gut;
    }
    return Icons(ordner + "/icons") && gut;
}

} // namespace

int main(int argc, char** argv) {
    // Must precede the QGuiApplication, which chooses its platform plugin when constructed. A
    // value already set is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--icons") == 0) return Icons(argv[2]) ? 0 : 1;
    // Rejecting a lone argument with a leading dash keeps "--icons" without a folder from becoming
    // a folder name.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: wupe_kunst [folder] | wupe_kunst --icons folder\n");
        return 2;
    }
    return Alles(argc == 2 ? argv[1] : "kunst") ? 0 : 1;
}
