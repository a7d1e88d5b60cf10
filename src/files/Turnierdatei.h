// SPDX-License-Identifier: GPL-3.0-or-later
// Tournament files: one TTurnier record of 168 bytes, read with every check
// that keeps a broken or foreign file out of memory, and written so that a
// failed save never destroys the file it was meant to replace.
#pragma once

#include "game/Turnier.h"

#include <cstddef>
#include <string>

enum class LadeErgebnis { Ok, LesenFehlgeschlagen, FalscheDaten };

// Checks a file's bytes; fills `ziel` only when the result is Ok. Fewer than
// 168 bytes is a failed read; bytes after the first 168 are ignored.
LadeErgebnis PruefeTurnierDaten(const unsigned char* daten, std::size_t laenge, TTurnier& ziel);

// Reads the first 168 bytes of a file (opened read-only); `ziel` unchanged
// unless Ok.
LadeErgebnis LiesTurnierdatei(const std::string& pfad, TTurnier& ziel);

// Writes exactly 168 bytes: into a temporary file in the target's folder,
// flushed (fsync), then renamed over the target. False on any failure, and
// then an existing target file is left untouched and no temporary file stays
// behind.
bool SchreibeTurnierdatei(const std::string& pfad, const TTurnier& t);
