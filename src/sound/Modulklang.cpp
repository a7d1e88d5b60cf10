// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/Modulklang.h"

#include <dlfcn.h>

Modulklang::Modulklang(std::string pfad) : pfad_(std::move(pfad)) {}

// The module stays loaded: its libraries may have left exit handlers behind.
Modulklang::~Modulklang() {
    if (klang_) klang_->StoppeMusik();
    klang_.reset();
}

// Safe from any thread; a second caller waits until the first has loaded.
Klang* Modulklang::Geladen() {
    std::call_once(einmal_, [this] {
        void* modul = dlopen(pfad_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modul) return;
        using Erzeuger = Klang* (*)();
        if (auto erzeuge = reinterpret_cast<Erzeuger>(dlsym(modul, KlangModulEinstieg)))
            klang_.reset(erzeuge());
        geladen_ = true;
    });
    return klang_.get();
}

bool Modulklang::GeraetVorhanden() {
    Klang* k = Geladen();
    return k && k->GeraetVorhanden();
}

void Modulklang::SpieleEffekt(const std::string& datei) {
    if (Klang* k = Geladen()) k->SpieleEffekt(datei);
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
