// SPDX-License-Identifier: GPL-3.0-or-later
// The steps every tournament file dialog shares, from the main menu and from
// the settings dialog: where the dialog starts, and how a load reports.
#pragma once

#include "platform/Plattform.h"

#include <QString>
#include <string>

struct Spieldaten;
struct TTurnier;

// Where the program keeps a tournament in progress when it ends, in its
// working directory.
inline constexpr const char* ZuletztDatei = "zuletzt.SAV";

// Shows the file dialog, starting in the folder of the last file chosen in
// any of them, also in an earlier run (before that the platform's documents
// folder if it names one, else the working directory, the home folder when
// running from a disc), and remembers the folder of the chosen file if it
// exists. A remembered folder that no longer exists is passed over. The
// working directory itself never moves. Until a file was chosen, a load
// dialog that opens in the working directory offers the last run's
// tournament first, if there is one. Empty when cancelled.
QString WaehleTurnierdatei(Plattform& p, Spieldaten& d, DateiDialogWunsch wunsch);

// Remembers the folder of a chosen tournament file, for this run and in the
// program's settings.
void MerkeOrdner(Plattform& p, Spieldaten& d, const QString& datei);

// Reads a tournament file into `ziel`; a failure is reported in the error
// box and leaves `ziel` as it was. The second form takes the name as the
// system's bytes, which need not be valid UTF-8 (from the command line).
bool LadeTurnierdatei(Plattform& p, const QString& pfad, TTurnier& ziel);
bool LadeTurnierdatei(Plattform& p, const std::string& pfad, TTurnier& ziel);

// Writes a tournament file; a failure is reported in the error box.
bool SpeichereTurnierdatei(Plattform& p, const QString& pfad, const TTurnier& t);
