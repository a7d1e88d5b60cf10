// SPDX-License-Identifier: GPL-3.0-or-later
// How good a quiet position looks to the side to move, for the strong
// computer's search. Stones cannot be taken, so a game is won by the race to
// the other side's home points or by leaving the other side without a step;
// a side that can hardly move must also give up the home points it guards.
#pragma once

#include "ai/Rennweg.h"
#include "ai/Suchstellung.h"

#include <cstdint>

// Points for the side to move minus points for the other side, plus what
// `ich`, the side that searches, expects from how its opponent plays.
// `rennwege` remembers race lengths between calls. Under the classic rules
// and with sideways steps alone it is the master's view below.
int Stellungswert(const TSuchstellung& s, std::uint8_t ich, TRennwege& rennwege);

// The master's view of the same position: the other side's stones on the
// points it must fill weigh by whether they can still step out, since only
// then can they leave them; closing them in there is no progress.
int Meisterwert(const TSuchstellung& s, std::uint8_t ich, TRennwege& rennwege);
