// How good a quiet position looks to the side to move, for the strong
// computer's search. Stones cannot be taken, so a game is won by the race to
// the other side's home points or by leaving the other side without a step;
// a side that can hardly move must also give up the home points it guards.
#pragma once

#include "ai/Suchstellung.h"

// Points for the side to move minus points for the other side.
int Stellungswert(const TSuchstellung& s);
