// SPDX-License-Identifier: GPL-3.0-or-later
// The sound back end on SDL2_mixer. The device is opened on demand and closed
// again once nothing has played for a while, so that an idle program keeps no
// audio device open. Every SDL call runs on a thread of its own: SDL's calls
// wait for the audio thread, and whatever that thread does, the window never
// waits longer than a short, fixed time. Tests and benchmarks use the class
// directly to shorten the grace time, to replace the music check and to see
// whether the device is open.
#pragma once

#include "sound/Klang.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <thread>

class SdlKlang final : public Klang {
  public:
    // How long the device stays open after the last sound has ended.
    static constexpr std::chrono::milliseconds StandardNachlauf{3000};
    // How long a call that needs an answer waits for the sound thread.
    static constexpr std::chrono::milliseconds StandardGeduld{5000};
    // Decides whether a music file may reach the synthesiser.
    using Musikpruefung = std::function<bool(std::span<const std::uint8_t>)>;

    explicit SdlKlang(std::chrono::milliseconds nachlauf = StandardNachlauf);
    SdlKlang(std::chrono::milliseconds nachlauf, std::chrono::milliseconds geduld,
             Musikpruefung pruefung);
    ~SdlKlang() override;
    SdlKlang(const SdlKlang&) = delete;
    SdlKlang& operator=(const SdlKlang&) = delete;

    bool GeraetVorhanden() override;
    void SpieleEffekt(const std::string& datei) override;
    bool StarteMusik(const std::string& pfad) override;
    void StoppeMusik() override;

    // Whether the audio device is open right now.
    bool GeraetOffen();

    struct Zustand; // shared with the sound thread, which may outlive us

  private:
    std::shared_ptr<Zustand> z_;
    std::thread faden_;
    const std::chrono::milliseconds geduld_;
    const Musikpruefung pruefung_;
};
