// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing tournament files with plain POSIX calls: reading never
// needs write access, and saving replaces the file in one step.
#include "files/Turnierdatei.h"

#include "files/AtomarSchreiben.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads up to `laenge` bytes; returns how many arrived, or -1 on an error.
long LiesAlles(int fd, unsigned char* puffer, std::size_t laenge) {
    std::size_t gelesen = 0;
    while (gelesen < laenge) {
        ssize_t n = ::read(fd, puffer + gelesen, laenge - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    return static_cast<long>(gelesen);
}

} // namespace

LadeErgebnis LiesTurnierdatei(const std::string& pfad, TTurnier& ziel) {
    // Non-blocking, so that a named pipe gives an empty read instead of
    // waiting for a writer forever.
    int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return LadeErgebnis::LesenFehlgeschlagen;
    unsigned char puffer[sizeof(TTurnier)];
    const long gelesen = LiesAlles(fd, puffer, sizeof puffer);
    ::close(fd);
    if (gelesen < 0) return LadeErgebnis::LesenFehlgeschlagen;
    return PruefeTurnierDaten(puffer, static_cast<std::size_t>(gelesen), ziel);
}

bool SchreibeTurnierdatei(const std::string& pfad, const TTurnier& t) {
    return SchreibeAtomar(pfad, std::string_view(reinterpret_cast<const char*>(&t), sizeof t));
}
