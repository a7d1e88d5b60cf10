// SPDX-License-Identifier: GPL-3.0-or-later
// What the program decides before any window exists: what the command line
// asks for, and which of its data files the working folder lacks. Plain
// C++, so both run without a display and are tested as tables.
#pragma once

#include <string>
#include <vector>

struct Befehlszeile {
    enum class Art { Spielen, Hilfe, Version, Fehler };
    Art Was = Art::Spielen;
    std::string Datei;  // tournament file to load after start-up, "" for none
    std::string Fehler; // one line for the terminal when Was is Fehler
    // The toolkit's own standard options with their values, in their order,
    // to be handed to Qt (-platform, -style, -stylesheet, -display, ...).
    std::vector<std::string> QtArgumente;
};

// The arguments after the program name. At most one tournament file; "--"
// ends the options, so a file whose name begins with "-" can be given too.
// The options every Qt program takes are accepted with one or two dashes
// and with their values; any other option is an error.
Befehlszeile LiesBefehlszeile(const std::vector<std::string>& argumente);

// The texts for --help and --version.
std::string Hilfetext();
std::string Versionstext();

// The files the program looks up in its working folder: language file,
// help document and sounds. Without them it runs, but without language
// menu, help or sound.
std::vector<std::string> FehlendeDatendateien(const std::string& ordner);

// The notice for the user (German, "\r" breaks lines, as the message box
// takes it) and its one line for the terminal.
std::string FehlendeDatenMeldung(const std::string& ordner,
                                 const std::vector<std::string>& fehlend);
std::string FehlendeDatenZeile(const std::string& ordner, const std::vector<std::string>& fehlend);
