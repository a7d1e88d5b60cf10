// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players as one type: the level, the random generator with
// the table computer's draw, and every engine's working data. The game hands
// it the record and the records before each move of the game so far; a
// choice can run on a worker thread, be stopped at any time, and never
// reports once it has been dropped.
#pragma once

#include "ai/Computerzug.h"
#include "ai/StarkerZug.h"
#include "game/Turnier.h"
#include "game/Turnierablauf.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string_view>

// The record with player 1's stones made player 2's and the board turned
// half round, under which the rules are the same: how the table computers
// play player 1.
TTurnier Gedreht(const TTurnier& t);

enum class Spielstaerke : std::uint8_t { Anfaenger, Normal, Stark, Meister };

// The names kept in the settings file, in the menu's order.
inline constexpr std::string_view StaerkeNamen[] = {"Anfaenger", "Normal", "Stark", "Meister"};
// The level a kept name stands for; "Normal" for anything unknown.
Spielstaerke StaerkeAusName(std::string_view name);
std::string_view NameDerStaerke(Spielstaerke s);

// What the master may spend on a move. Positions make a run repeatable (the
// tools), time fits the game's wait for the move; 0 means no limit of that
// kind.
struct TDenkgrenze {
    std::uint32_t Knoten = 0;
    std::chrono::milliseconds Zeit{0};
};

// The game waits one second between the player's move and the computer's;
// the master searches for half of it, so its markers still show for half a
// second before the move.
inline constexpr TDenkgrenze MeisterImSpiel{0, std::chrono::milliseconds(500)};
// The hint answers a key press: the master's search within this many
// positions.
inline constexpr std::uint32_t TippBudget = 200000;

// Every engine's working data. One set per running choice, so a dropped
// choice still finishing on its thread shares nothing with the next one.
struct TEngineDaten {
    std::mt19937 Generator;
    TComputerDaten Tabelle; // the table computer's, also the beginner's
    TStarkeDaten Stark;
    TStarkeDaten Meister;
    TStarkeDaten Anfaenger; // its look ahead once it leads the race
};

struct TDenkauftrag;

class TComputerspieler {
  public:
    explicit TComputerspieler(std::uint32_t saat);
    // Stops a running choice without waiting for it.
    ~TComputerspieler();
    TComputerspieler(const TComputerspieler&) = delete;
    TComputerspieler& operator=(const TComputerspieler&) = delete;

    Spielstaerke Stufe = Spielstaerke::Normal;
    TDenkgrenze Meistergrenze = MeisterImSpiel;

    // The table computer's draw: a uniform whole number from 0 to 55.
    int Zufallszahl();

    // Chooses the move of `spieler` (1 or 2) on t at the player's level.
    // `verlauf` holds the records before each move of the game so far. The
    // table levels play player 1 on the board turned half round, so the
    // tools can seat any level on either side. False when `spieler` has no
    // legal move.
    bool Waehle(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> verlauf,
                std::uint8_t& von, std::uint8_t& nach, const std::atomic<bool>* stopp = nullptr);

    // The hint: the master's search within TippBudget positions, the same
    // for the same position and history.
    bool Tipp(const TTurnier& t, std::uint8_t spieler, std::span<const TTurnier> verlauf,
              std::uint8_t& von, std::uint8_t& nach);
    // The hint as the tournament flow asks for it.
    Tippwahl Tippgeber();

    // Chooses player 2's move on a worker thread. `melde` gets the number,
    // whether a move was found and the move, on that thread, unless the
    // choice was dropped first. A choice still running is dropped.
    using Meldung =
        std::function<void(std::uint32_t nr, bool gefunden, std::uint8_t von, std::uint8_t nach)>;
    void Beginne(std::uint32_t nr, const TTurnier& t, std::span<const TTurnier> verlauf,
                 Meldung melde);
    // The running choice, if any, is told to stop and never reports. Does
    // not wait.
    void Verwirf();
    // The move is due: the running choice is told to stop now and its result
    // is awaited (the search gives up within a few thousand positions).
    // Nothing when no choice runs.
    struct TErgebnis {
        std::uint32_t Nr;
        bool Gefunden;
        std::uint8_t Von, Nach;
    };
    std::optional<TErgebnis> Sofort();

  private:
    std::shared_ptr<TEngineDaten> Daten_;
    std::shared_ptr<TDenkauftrag> Auftrag_;
    // The last choice begun, dropped or not: until it is done it may still
    // use Daten_.
    std::shared_ptr<TDenkauftrag> Letzter_;
    // Seeds of the data sets made while a dropped choice still runs.
    std::mt19937 Saat_;
    // The hint's own table: a hint may be asked while a dropped choice
    // still runs.
    TStarkeDaten Tipp_;
};
