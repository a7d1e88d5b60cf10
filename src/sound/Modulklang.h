// SPDX-License-Identifier: GPL-3.0-or-later
// The sound back end kept in a module of its own and loaded the first time
// something is played, so that its libraries cost nothing while the program
// starts, nor in a program that never plays a sound. The question for the
// device is asked by a small program beside the module.
#pragma once

#include "sound/Klang.h"

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class Modulklang final : public Klang {
  public:
    // `pfad`: the module file. A module that cannot be loaded counts as no
    // audio device: everything stays silent. `pruefer`: the program that
    // answers the device question by its exit code; when it cannot be
    // started, the module itself is asked.
    explicit Modulklang(std::string pfad, std::string pruefer = {});
    ~Modulklang() override;

    bool GeraetVorhanden() override;
    // The first effect loads the module beside the caller, which does not
    // wait for it; the effect plays once the module is there.
    void SpieleEffekt(const std::string& datei) override;
    bool StarteMusik(const std::string& pfad) override;
    void StoppeMusik() override;

  private:
    Klang* Geladen();
    std::optional<bool> FragePruefer() const;

    const std::string pfad_, pruefer_;
    std::once_flag einmal_;
    std::atomic<bool> geladen_{false}; // the attempt to load has been made
    std::unique_ptr<Klang> klang_;

    // The effects' way to the module while it loads.
    std::mutex mutex_;
    bool bereit_ = false;   // effects go straight to the module
    std::string naechster_; // the effect to play once loaded
    std::future<void> laden_;
};

// The name of the function a sound module exports: `Klang* ()`, the caller
// owns the result.
inline constexpr const char* KlangModulEinstieg = "wupe_erzeuge_klang";
