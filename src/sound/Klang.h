// SPDX-License-Identifier: GPL-3.0-or-later
// The sound layer: short effects and looping background music. The windows
// talk only to this interface; the program uses the SDL2_mixer back end and
// tests use a recorder.
#pragma once

#include <memory>
#include <string>

class Klang {
  public:
    virtual ~Klang() = default;
    // Whether an audio output device can be used; asked once at start-up.
    virtual bool GeraetVorhanden() = 0;
    // Plays a wave file, looked up in the working directory now, without
    // waiting; a new effect cuts off the one still playing. A missing or
    // broken file plays a short built-in sound instead.
    virtual void SpieleEffekt(const std::string& datei) = 0;
    // Opens the music file (a full path) and plays it in an endless loop
    // from its beginning; false when it cannot be opened or played.
    virtual bool StarteMusik(const std::string& pfad) = 0;
    // Stops the music at once; does nothing when none plays.
    virtual void StoppeMusik() = 0;
};
