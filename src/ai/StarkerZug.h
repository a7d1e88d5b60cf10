// SPDX-License-Identifier: GPL-3.0-or-later
// The strong computer: looks ahead with iterative-deepening negamax,
// alpha-beta, a transposition table and move ordering, within a fixed number
// of searched positions per move. Counting positions instead of time makes
// the choice a function of the position alone: the same on every machine
// and under any load.
#pragma once

#include "ai/Rennweg.h"
#include "game/Turnier.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// Positions searched per move. Sized so the slowest move stays well inside
// 50 ms on a modest machine.
inline constexpr std::uint32_t StarkesBudget = 60000;

struct TTabellenEintrag {
    std::uint64_t Schluessel = 0;
    std::uint32_t Suche = 0; // which search wrote it; others count as empty
    std::int16_t Wert = 0;
    std::int8_t Tiefe = 0;
    std::uint8_t Art = 0; // exact, lower or upper bound
    std::uint8_t Von = 0, Nach = 0;
};

// The transposition table and what the last search found, kept between
// moves so the table is allocated once. Entries of an earlier search are
// never used, so each choice depends on the position alone. The race
// lengths counted so far are kept too: each depends on its stones alone.
struct TStarkeDaten {
    std::vector<TTabellenEintrag> Tabelle;
    std::uint32_t Suche = 0;
    TRennwege Rennwege;
    // Of the last choice: the deepest finished iteration, the positions
    // searched and the score from the mover's side (above 29000 a forced
    // win, below -29000 a forced loss).
    int Tiefe = 0;
    std::uint32_t Knoten = 0;
    int Wert = 0;
};

// Chooses the move of `spieler` (1 or 2) on t.Brett under t's rule flags,
// whoever t.AmZug names, so it serves the computer and a hint for the human
// alike. `frueher` holds the records before each move of the game so far
// (each with its side to move): going back to one of those positions counts
// as no progress, so the computer does not walk in circles. False, with startfeld and zielfeld
// untouched, when `spieler` has no legal move or is not 1 or 2.
bool WaehleStarkenZug(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> frueher,
                      TStarkeDaten& daten, std::uint8_t& startfeld, std::uint8_t& zielfeld,
                      std::uint32_t budget = StarkesBudget);

// Where a longer search ends besides its budget: a moment on the steady
// clock, and a flag another thread may raise. Either cuts the search short;
// the best step of the deepest finished work is still chosen.
struct TSuchende {
    std::optional<std::chrono::steady_clock::time_point> Frist;
    const std::atomic<bool>* Stopp = nullptr;
};

// Which judgement of quiet positions the search uses: the strong
// computer's, or the master's, which measures progress under every rule set.
// With the master's, a search cut short never keeps a step it has just
// proven lost while another is untried at that depth; and under one kind of
// step besides the diagonal ones, root steps the search values alike go to
// the one that looks best right after it.
enum class TBewertung : std::uint8_t { Stark, Meister };

// The same search with a table of 2^tabellenBits entries and an end of its
// own, for the master and the hint.
bool WaehleStarkenZug(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> frueher,
                      TStarkeDaten& daten, std::uint8_t& startfeld, std::uint8_t& zielfeld,
                      std::uint32_t budget, int tabellenBits, const TSuchende& ende,
                      TBewertung bewertung = TBewertung::Stark);
