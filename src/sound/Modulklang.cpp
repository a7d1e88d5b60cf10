// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Modulklang.h"

#include <cerrno>
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

Modulklang::Modulklang(std::string pfad, std::string pruefer)
    : pfad_(std::move(pfad)), pruefer_(std::move(pruefer)) {}

// The module stays loaded: its libraries may have left exit handlers behind.
Modulklang::~Modulklang() {
    if (laden_.valid()) laden_.wait();
    if (klang_) klang_->StoppeMusik();
    klang_.reset();
}

// Safe from any thread; a second caller waits until the first has loaded.
Klang* Modulklang::Geladen() {
    std::call_once(einmal_, [this] {
        if (void* modul = dlopen(pfad_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            using Erzeuger = Klang* (*)();
            if (auto erzeuge = reinterpret_cast<Erzeuger>(dlsym(modul, KlangModulEinstieg)))
                klang_.reset(erzeuge());
        }
        geladen_ = true;
    });
    return klang_.get();
}

// The answer of the device program, or none when it cannot be started. One
// that ends in any other way than with its answer found no usable device.
std::optional<bool> Modulklang::FragePruefer() const {
    if (pruefer_.empty()) return std::nullopt;
    char* argumente[] = {const_cast<char*>(pruefer_.c_str()), nullptr};
    pid_t kind = 0;
    if (posix_spawn(&kind, pruefer_.c_str(), nullptr, nullptr, argumente, environ) != 0)
        return std::nullopt;
    int status = 0;
    while (waitpid(kind, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// While the first effect loads the module, the module answers: the device
// program would load the same libraries a second time.
bool Modulklang::GeraetVorhanden() {
    bool laedt;
    {
        std::lock_guard sperre(mutex_);
        laedt = laden_.valid();
    }
    if (!geladen_ && !laedt)
        if (const auto antwort = FragePruefer()) return *antwort;
    Klang* k = Geladen();
    return k && k->GeraetVorhanden();
}

// Loading takes longer than a repaint; the window goes on while it runs. A
// newer effect replaces one still waiting, as it would cut it off anyway.
void Modulklang::SpieleEffekt(const std::string& datei) {
    std::lock_guard sperre(mutex_);
    if (!bereit_ && !laden_.valid() && geladen_) bereit_ = true; // loaded for the device question
    if (bereit_) {
        if (klang_) klang_->SpieleEffekt(datei);
        return;
    }
    naechster_ = datei;
    if (laden_.valid()) return;
    laden_ = std::async(std::launch::async, [this] {
        Klang* k = Geladen();
        std::lock_guard sperre(mutex_);
        if (k) k->SpieleEffekt(naechster_);
        bereit_ = true;
    });
}

bool Modulklang::StarteMusik(const std::string& pfad) {
    Klang* k = Geladen();
    return k && k->StarteMusik(pfad);
}

// Music plays only through a loaded module; stopping never loads it (the
// window stops the music when it closes, perhaps before anything was played).
void Modulklang::StoppeMusik() {
    if (!geladen_) return;
    if (Klang* k = Geladen()) k->StoppeMusik();
}
