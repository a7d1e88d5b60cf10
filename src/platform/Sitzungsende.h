// SPDX-License-Identifier: GPL-3.0-or-later
// An orderly end when the session ends under the program. SIGTERM (logout,
// shutdown, kill), SIGHUP (the terminal closed) and SIGINT (Ctrl+C) become
// a save on the event loop and then the loop's end; the signal handler
// itself only writes the signal's number into a pipe, which the event loop
// reads. An end through exit() while the event loop runs saves too: Qt's X11
// plugin ends the program that way when the connection to the X server
// breaks, and nothing else is called then.
#pragma once

#include <functional>
#include <memory>
#include <thread>

class QSocketNotifier;

class Sitzungsende {
  public:
    // `sichern` keeps what must not be lost, on the event loop's thread.
    // After a signal the event loop ends with SignalStatus(signal).
    explicit Sitzungsende(std::function<void()> sichern);
    // Further signals are still caught and ignored, so they cannot cut
    // short what the program does while it ends.
    ~Sitzungsende();
    Sitzungsende(const Sitzungsende&) = delete;
    Sitzungsende& operator=(const Sitzungsende&) = delete;

    // The shells' status for an end by a signal, 128 + its number: a script
    // tells an end by the session from the user's own (0) and from an error.
    static int SignalStatus(int signal) { return 128 + signal; }

  private:
    void SignalGelesen();
    static void BeimExit();

    std::function<void()> Sichern_;
    std::unique_ptr<QSocketNotifier> Melder_;
    std::thread::id Faden_;
    bool Endet_ = false;
};
