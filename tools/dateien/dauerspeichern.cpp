// SPDX-License-Identifier: GPL-3.0-or-later
// Saves into one folder, for the kill loop: the tournament file t.SAV
// alternately with two records, and sprache.ini alternately with two
// languages, without end or COUNT times. Whatever moment a kill hits, each
// file must hold one of its two contents.
#include "files/Turnierdatei.h"
#include "lang/IniDatei.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: dauerspeichern FOLDER [COUNT]\n");
        return 2;
    }
    const unsigned long anzahl = argc == 3 ? std::stoul(argv[2]) : 0;
    const std::string ordner = argv[1];
    TTurnier t[2] = {LeeresTurnier(), LeeresTurnier()};
    Setze(t[0].Kennung, "WU-PE");
    Setze(t[1].Kennung, "WU-PE");
    Setze(t[0].Name1, "Erster");
    Setze(t[1].Name1, "Zweiter");
    const char* sprachen[2] = {"Englisch", "Deutsch"};
    for (unsigned long i = 0; anzahl == 0 || i < anzahl; ++i) {
        SchreibeTurnierdatei(ordner + "/t.SAV", t[i % 2]);
        SchreibeIniWert(ordner + "/sprache.ini", "Sprache", "Aktuell", sprachen[i % 2]);
        if (i == 0) {
            std::puts("saving"); // the kill loop waits for this before it aims
            std::fflush(stdout);
        }
    }
    return 0;
}
