// The sound back end on SDL2_mixer. The device is opened on demand and closed
// again once nothing has played for a while, so that an idle program keeps no
// audio thread running. Tests and benchmarks use the class directly to shorten
// that grace time and to see whether the device is open.
#pragma once

#include "sound/Klang.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

class SdlKlang final : public Klang {
  public:
    // How long the device stays open after the last sound has ended.
    static constexpr std::chrono::milliseconds StandardNachlauf{3000};

    explicit SdlKlang(std::chrono::milliseconds nachlauf = StandardNachlauf);
    ~SdlKlang() override;
    SdlKlang(const SdlKlang&) = delete;
    SdlKlang& operator=(const SdlKlang&) = delete;

    bool GeraetVorhanden() override;
    void SpieleEffekt(const std::string& datei) override;
    bool StarteMusik(const std::string& pfad) override;
    void StoppeMusik() override;

    // Whether the audio device is open right now.
    bool GeraetOffen();

  private:
    using Uhr = std::chrono::steady_clock;

    struct Effekt {
        std::filesystem::file_time_type zeit;
        std::uintmax_t groesse = 0;
        Mix_Chunk* klang = nullptr; // null: the file could not be read
    };

    bool Oeffne();
    void Schliesse();
    Mix_Chunk* Lade(const std::string& datei);
    Mix_Chunk* Ersatz();
    void GibEffekteFrei();
    void BeendeMusik();
    void RuheFruehestens(Uhr::time_point zeit);
    void Waechter();

    const std::chrono::milliseconds nachlauf_;
    std::mutex mutex_;
    std::condition_variable wecker_;
    std::thread waechter_;
    bool ende_ = false;
    bool offen_ = false;
    Uhr::time_point ruheAb_{};
    std::map<std::filesystem::path, Effekt> effekte_;
    Mix_Chunk* ersatz_ = nullptr;
    _Mix_Music* musik_ = nullptr;
    std::vector<std::uint8_t> musikDaten_;
};
