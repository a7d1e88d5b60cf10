// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sitzungsende.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe from the signal handler to the event loop, and the object that
// saves at exit(): set up once per process, kept to its end.
int Rohr[2] = {-1, -1};
Sitzungsende* Aktiv = nullptr;

extern "C" void Signalhandler(int nummer) {
    const int alt = errno;
    const unsigned char b = static_cast<unsigned char>(nummer);
    // A full pipe drops the byte: a signal is already waiting to be read.
    [[maybe_unused]] const ssize_t n = ::write(Rohr[1], &b, 1);
    errno = alt;
}

bool Einrichten() {
    if (Rohr[0] >= 0) return true;
    if (::pipe2(Rohr, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    struct sigaction s = {};
    s.sa_handler = Signalhandler;
    sigemptyset(&s.sa_mask);
    s.sa_flags = SA_RESTART;
    for (int nummer : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(nummer, &s, nullptr);
    return true;
}

} // namespace

Sitzungsende::Sitzungsende(std::function<void()> sichern)
    : Sichern_(std::move(sichern)), Faden_(std::this_thread::get_id()) {
    if (!Einrichten()) return;
    Melder_ = std::make_unique<QSocketNotifier>(Rohr[0], QSocketNotifier::Read);
    QObject::connect(Melder_.get(), &QSocketNotifier::activated, [this] { SignalGelesen(); });
    static const bool angemeldet = std::atexit(&Sitzungsende::BeimExit) == 0;
    if (angemeldet) Aktiv = this;
}

Sitzungsende::~Sitzungsende() {
    if (Aktiv == this) Aktiv = nullptr;
}

void Sitzungsende::SignalGelesen() {
    unsigned char b = 0;
    int erstes = 0;
    while (::read(Rohr[0], &b, 1) == 1)
        if (erstes == 0) erstes = b;
    // One save and one end, however many signals come.
    if (erstes == 0 || Endet_) return;
    Endet_ = true;
    Sichern_();
    QCoreApplication::exit(SignalStatus(erstes));
}

// Only on the event loop's own thread: there the program stands between two
// events, and what it keeps is whole.
void Sitzungsende::BeimExit() {
    Sitzungsende* s = Aktiv;
    Aktiv = nullptr;
    if (!s || s->Endet_ || std::this_thread::get_id() != s->Faden_) return;
    s->Endet_ = true;
    s->Sichern_();
}
