// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the rules bar and the score bar, from the record alone.
#pragma once

#include "game/Turnier.h"

#include <string>

// The rules bar's caption; for an unknown rule set the previous one stays.
std::string RegelText(const TTurnier& t, const std::string& bisher);

std::string PunkteText(const TTurnier& t);
