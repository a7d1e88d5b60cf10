// Reading and writing tournament files with plain POSIX calls: reading never
// needs write access, and saving goes through a temporary file so that a
// failure at any step leaves the old file as it was.
#include "files/Turnierdatei.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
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

bool SchreibAlles(int fd, const unsigned char* daten, std::size_t laenge) {
    std::size_t geschrieben = 0;
    while (geschrieben < laenge) {
        ssize_t n = ::write(fd, daten + geschrieben, laenge - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a save really replaces: a symbolic link is followed, so that the
// link stays and the file it points at gets the new content. Empty when the
// path cannot name a file.
std::string Zielpfad(const std::string& pfad) {
    if (pfad.empty() || pfad.back() == '/') return {};
    char* echt = ::realpath(pfad.c_str(), nullptr);
    if (echt) {
        std::string s = echt;
        std::free(echt);
        return s;
    }
    return errno == ENOENT ? pfad : std::string();
}

// Creates a new, unique temporary file beside `ziel`; its name starts with a
// dot and does not end in ".SAV", so no file dialog lists it.
int NeueTemporaereDatei(const std::string& ziel, std::string& name) {
    const std::size_t schnitt = ziel.rfind('/');
    const std::string ordner = schnitt == std::string::npos ? "" : ziel.substr(0, schnitt + 1);
    // Kept short, so that the temporary name never exceeds what the folder
    // allows where the target's own name just fits.
    const std::string basis =
        (schnitt == std::string::npos ? ziel : ziel.substr(schnitt + 1)).substr(0, 100);
    static std::atomic<unsigned> zaehler{0};
    std::random_device zufall;
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + "." + basis + ".tmp" + std::to_string(::getpid()) + "-" +
               std::to_string(zaehler++) + "-" + std::to_string(zufall() % 100000);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Makes the rename itself durable; a failure here does not undo the save.
void OrdnerSichern(const std::string& ziel) {
    const std::size_t schnitt = ziel.rfind('/');
    const std::string ordner = schnitt == std::string::npos ? "." : ziel.substr(0, schnitt + 1);
    int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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
    const std::string ziel = Zielpfad(pfad);
    if (ziel.empty()) return false;

    // An existing target must be a file we may write to: a write-protected
    // file stays protected, and a folder or device is never replaced.
    struct stat alt;
    const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
    if (vorhanden && (!S_ISREG(alt.st_mode) || ::access(ziel.c_str(), W_OK) != 0)) return false;
    if (!vorhanden && errno != ENOENT) return false;

    std::string temp;
    int fd = NeueTemporaereDatei(ziel, temp);
    if (fd < 0) return false;
    bool gut = SchreibAlles(fd, reinterpret_cast<const unsigned char*>(&t), sizeof t);
    if (gut && vorhanden) ::fchmod(fd, alt.st_mode & 07777); // keeps the old file's rights
    gut = gut && ::fsync(fd) == 0;
    gut = ::close(fd) == 0 && gut;
    gut = gut && ::rename(temp.c_str(), ziel.c_str()) == 0;
    if (!gut) {
        ::unlink(temp.c_str());
        return false;
    }
    OrdnerSichern(ziel);
    return true;
}
