// The program's own settings, kept in a small INI file beside the language
// file, never in a tournament file.
#pragma once

#include <string>

// The working directory at this moment followed by "/wupe.ini".
std::string EinstellungsDateiPfad();

// Whether the computer plays "Stark"; "Normal" when the file or the entry is
// missing or holds anything else.
bool LiesStarkenComputer(const std::string& pfad);

// False when the file cannot be written; the choice then holds for this run.
bool SpeichereStarkenComputer(const std::string& pfad, bool stark);
