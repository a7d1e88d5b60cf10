// The position the strong computer searches on: the record's board and rule
// flags, the side to move and a hash of both, with the steps the move test
// allows. Every step is found by the game's own move test, so the search can
// never play by rules of its own.
#pragma once

#include "game/Turnier.h"

#include <array>
#include <cstdint>

struct TZug {
    std::uint8_t Von = 0;
    std::uint8_t Nach = 0;
    bool operator==(const TZug&) const = default;
};

// Seven stones with at most eight directions each.
using TZugliste = std::array<TZug, 56>;

struct TSuchstellung {
    TTurnier T;             // board and rule flags; nothing else is read
    std::uint8_t AmZug = 1; // 1 or 2
    std::uint64_t Schluessel = 0;
};

TSuchstellung SuchstellungAus(const TTurnier& t, std::uint8_t amZug);

// The legal steps of the side to move, stones in cell order and directions
// 1..8; returns how many.
int Zuege(const TSuchstellung& s, TZugliste& zuege);

// How many legal steps `spieler` has.
int ZahlDerZuege(const TSuchstellung& s, std::uint8_t spieler);

// A step swaps the contents of two cells, so the same call takes it back.
// Both hand the turn to the other side.
void Tausche(TSuchstellung& s, TZug z);

// True when the side that has just moved has won: it holds all the other
// side's home points, or the side to move has no step (checked in that order
// by the caller's move list being empty).
bool VorgaengerHatHeim(const TSuchstellung& s);
