// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Hintergrundsicherung.h"

#include "files/Turnierdatei.h"

#include <pthread.h>

// Hands tournament records to one worker thread through a single slot guarded by a mutex. Each
// record gets a rising number, and callers that wait compare theirs with the last finished one.
// The thread member is declared last, so everything it uses exists before it starts.
Hintergrundsicherung::Hintergrundsicherung() : Faden_([this] { Arbeite(); }) {}

Hintergrundsicherung::~Hintergrundsicherung() {
    {
        std::lock_guard<std::mutex> sperre(M_);
        Ende_ = true;
    }
    Neu_.notify_one();
    Faden_.join();
}

std::uint64_t Hintergrundsicherung::Stelle(const std::string& pfad, const TTurnier& t) {
    std::uint64_t nummer;
    {
        std::lock_guard<std::mutex> sperre(M_);
        nummer = ++Gestellt_;
        Wartend_ = Auftrag{pfad, t, nummer};
    }
    Neu_.notify_one();
    return nummer;
}

void Hintergrundsicherung::Vormerken(const std::string& pfad, const TTurnier& t) {
    Stelle(pfad, t);
}

bool Hintergrundsicherung::Schreibe(const std::string& pfad, const TTurnier& t) {
    const std::uint64_t nummer = Stelle(pfad, t);
    std::unique_lock<std::mutex> sperre(M_);
    // Compares with >= because numbers can be skipped: if 4 and 5 arrive while 3 is being written,
    // 5 replaces 4 and Erledigt_ jumps from 3 to 5.
    Fertig_.wait(sperre, [&] { return Erledigt_ >= nummer; });
    return LetzteGut_;
}

void Hintergrundsicherung::Warte() {
    std::unique_lock<std::mutex> sperre(M_);
    Fertig_.wait(sperre, [&] { return Erledigt_ >= Gestellt_; });
}

void Hintergrundsicherung::Arbeite() {
    // Named, so that its share of the program's time can be told apart.
    ::pthread_setname_np(::pthread_self(), "wupe-sichern");
    std::unique_lock<std::mutex> sperre(M_);
    for (;;) {
        Neu_.wait(sperre, [&] { return Wartend_ || Ende_; });
        if (!Wartend_) return; // the end, and nothing left to write
        const Auftrag a = std::move(*Wartend_);
        // Emptied before unlocking, so a record placed during the write is kept for the next
        // round.
        Wartend_.reset();
        // Callers can queue without waiting for the disk.
        sperre.unlock();
        const bool gut = SchreibeTurnierdatei(a.Pfad, a.Turnier);
        sperre.lock();
        Erledigt_ = a.Nummer;
        LetzteGut_ = gut;
        Fertig_.notify_all();
    }
}
