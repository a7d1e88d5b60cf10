// How good a quiet position looks to the side to move, for the strong
// computer's search: stones that have come further towards the other side,
// stones already on the other side's home points, and room to move (a side
// without a step loses).
#pragma once

#include "ai/Suchstellung.h"

// Points for the side to move minus points for the other side.
// `zuegeAmZug` is the number of steps of the side to move, which the search
// has counted already.
int Stellungswert(const TSuchstellung& s, int zuegeAmZug);
