// SPDX-License-Identifier: GPL-3.0-or-later
// The sound back end kept in a module of its own and loaded the first time
// it is needed, so that its libraries cost nothing while the program starts.
#pragma once

#include "sound/Klang.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class Modulklang final : public Klang {
  public:
    // `pfad`: the module file. A module that cannot be loaded counts as no
    // audio device: everything stays silent.
    explicit Modulklang(std::string pfad);
    ~Modulklang() override;

    bool GeraetVorhanden() override;
    void SpieleEffekt(const std::string& datei) override;
    bool StarteMusik(const std::string& pfad) override;
    void StoppeMusik() override;

  private:
    Klang* Geladen();

    const std::string pfad_;
    std::once_flag einmal_;
    std::atomic<bool> geladen_{false}; // the attempt to load has been made
    std::unique_ptr<Klang> klang_;
};

// The name of the function a sound module exports: `Klang* ()`, the caller
// owns the result.
inline constexpr const char* KlangModulEinstieg = "wupe_erzeuge_klang";
