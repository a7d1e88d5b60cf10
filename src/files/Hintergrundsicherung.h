// SPDX-License-Identifier: GPL-3.0-or-later
// Tournament files written on a thread of their own, so that keeping the
// running tournament after every move never makes the window wait for the
// disk. Writes happen in the order they were asked for; a record still
// waiting is replaced by a newer one for the same purpose, since only the
// newest is worth keeping.
#pragma once

#include "game/Turnier.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class Hintergrundsicherung {
  public:
    Hintergrundsicherung();
    // Writes what still waits, then ends the thread.
    ~Hintergrundsicherung();
    Hintergrundsicherung(const Hintergrundsicherung&) = delete;
    Hintergrundsicherung& operator=(const Hintergrundsicherung&) = delete;

    // Returns at once; the file is written through SchreibeTurnierdatei.
    void Vormerken(const std::string& pfad, const TTurnier& t);
    // Writes `t` after everything asked for before and returns once it is on
    // disk. False when that write failed.
    bool Schreibe(const std::string& pfad, const TTurnier& t);
    // Returns once everything asked for so far is written.
    void Warte();

  private:
    struct Auftrag {
        std::string Pfad;
        TTurnier Turnier;
        std::uint64_t Nummer;
    };
    void Arbeite();
    std::uint64_t Stelle(const std::string& pfad, const TTurnier& t);

    std::mutex M_;
    std::condition_variable Neu_, Fertig_;
    std::optional<Auftrag> Wartend_;
    std::uint64_t Gestellt_ = 0; // number of the last record asked for
    std::uint64_t Erledigt_ = 0; // number of the last record written (or failed)
    bool LetzteGut_ = true;
    bool Ende_ = false;
    std::thread Faden_;
};
