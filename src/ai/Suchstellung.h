// SPDX-License-Identifier: GPL-3.0-or-later
// The position the strong computer searches on: one bit per cell for each
// side's stones, the rule flags, the side to move and a hash of it all. The
// steps follow the move test exactly (a test compares them on many boards);
// bit masks only make them fast enough to look many moves ahead.
#pragma once

#include "game/Turnier.h"
#include "game/Zuege.h"

#include <array>
#include <cstdint>

// Room for eight directions from every cell, so even a board this program
// never writes cannot overrun it.
inline constexpr int MaxZuege = 200;
using TZugliste = std::array<TZug, MaxZuege>;

// Bit n - 1 stands for cell n.
using TFelder = std::uint32_t;

struct TSuchstellung {
    // [1], [2]: the players' stones; [0]: anything else a board might hold,
    // which the move test treats as an enemy of both.
    std::array<TFelder, 3> Steine{};
    bool Senkrecht = false, Waagerecht = false, Tausch = false;
    std::uint8_t AmZug = 1; // 1 or 2
    std::uint64_t Schluessel = 0;
};

TSuchstellung SuchstellungAus(const TTurnier& t, std::uint8_t amZug);

// Whether direction d (1..8, numbered as in the move test) is open: diagonal
// steps always, straight ones (2, 7) and sideways ones (4, 5) by their flags.
constexpr bool RichtungErlaubt(bool senkrecht, bool waagerecht, int d) {
    if (d == 2 || d == 7) return senkrecht;
    if (d == 4 || d == 5) return waagerecht;
    return true;
}

// The rule sets by their flags: diagonal steps only, or one kind of step
// besides them.
inline bool Klassisch(const TSuchstellung& s) {
    return !s.Senkrecht && !s.Waagerecht && !s.Tausch;
}
inline bool NurWaagerecht(const TSuchstellung& s) {
    return s.Waagerecht && !s.Senkrecht && !s.Tausch;
}
inline bool NurSenkrecht(const TSuchstellung& s) {
    return s.Senkrecht && !s.Waagerecht && !s.Tausch;
}
// Exactly one kind of step besides the diagonal ones.
inline bool EineSchrittart(const TSuchstellung& s) {
    return s.Senkrecht + s.Waagerecht + s.Tausch == 1;
}

// The legal steps of the side to move; returns how many.
int Zuege(const TSuchstellung& s, TZugliste& zuege);

// What `spieler` could do now: how many legal steps, which of his stones
// have at least one, and which have one towards the other side's home.
struct TBeweglichkeit {
    int Zuege = 0;
    TFelder Bewegliche = 0;
    TFelder Vorwaerts = 0;
};
TBeweglichkeit Beweglichkeit(const TSuchstellung& s, std::uint8_t spieler);

// Which of `spieler`'s stones would have a legal step to a point outside
// his own home points if his other stones made way: the stones there that
// only the other side (or the rules) keeps from freeing a home point.
TFelder HinausOhneEigene(const TSuchstellung& s, std::uint8_t spieler);

// A step swaps the contents of two cells, so the same call takes it back.
// Both hand the turn to the other side.
void Tausche(TSuchstellung& s, TZug z);

// The home points of player 1 or 2: the points the other side must fill.
TFelder HeimFelder(std::uint8_t spieler);

// Whether the side that has just moved holds all the other side's home points.
bool VorgaengerHatHeim(const TSuchstellung& s);
