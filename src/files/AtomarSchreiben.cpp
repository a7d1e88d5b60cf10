// SPDX-License-Identifier: GPL-3.0-or-later
// The new content goes into a temporary file beside the target, which is
// flushed to disk and then renamed over it. Where the system allows, that
// file has no name until it is complete (O_TMPFILE), so a kill during the
// write leaves nothing; the named moment before the rename is covered by a
// lock that the writer holds for the file's whole life: a temporary file of
// ours that nobody holds locked is a leftover, and the next write in the
// folder removes it.
#include "files/AtomarSchreiben.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Ordner(const std::string& pfad) {
    const std::size_t schnitt = pfad.rfind('/');
    return schnitt == std::string::npos ? std::string() : pfad.substr(0, schnitt + 1);
}

std::string OrdnerOderPunkt(const std::string& pfad) {
    const std::string o = Ordner(pfad);
    return o.empty() ? "." : o;
}

// While it lives, a write beyond the file size limit fails with EFBIG
// instead of killing the program with SIGXFSZ: the signal is held back for
// this thread and taken off again before it could be delivered.
class OhneSigxfsz {
  public:
    OhneSigxfsz() {
        sigemptyset(&nur_);
        sigaddset(&nur_, SIGXFSZ);
        ::pthread_sigmask(SIG_BLOCK, &nur_, &alt_);
    }
    ~OhneSigxfsz() {
        if (!sigismember(&alt_, SIGXFSZ)) {
            const timespec sofort{0, 0};
            while (::sigtimedwait(&nur_, nullptr, &sofort) == SIGXFSZ) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &alt_, nullptr);
    }
    OhneSigxfsz(const OhneSigxfsz&) = delete;
    OhneSigxfsz& operator=(const OhneSigxfsz&) = delete;

  private:
    sigset_t nur_;
    sigset_t alt_;
};

bool SchreibAlles(int fd, std::string_view daten) {
    OhneSigxfsz schutz;
    while (!daten.empty()) {
        const ssize_t n = ::write(fd, daten.data(), daten.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        daten.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A name for a temporary file beside `ziel`: hidden, never ending in the
// target's extension, and short enough wherever the target's name fits.
std::string TempName(const std::string& ziel) {
    static std::atomic<unsigned> zaehler{0};
    static thread_local std::mt19937 zufall{std::random_device{}()};
    const std::size_t schnitt = ziel.rfind('/');
    const std::string basis = ziel.substr(schnitt == std::string::npos ? 0 : schnitt + 1, 100);
    return Ordner(ziel) + "." + basis + std::string(TempKennung) + std::to_string(::getpid()) +
           "-" + std::to_string(zaehler++) + "-" + std::to_string(zufall() % 1000000);
}

bool GleicheDatei(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the leftovers of writes that were killed before their rename.
void RaeumeAuf(const std::string& ordner) {
    DIR* d = ::opendir(ordner.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (!name.starts_with('.') || name.find(TempKennung) == std::string_view::npos) continue;
        const int fd =
            ::openat(dfd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat offen, benannt;
        if (::fstat(fd, &offen) == 0 && S_ISREG(offen.st_mode) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(dfd, e->d_name, &benannt, AT_SYMLINK_NOFOLLOW) == 0 &&
            GleicheDatei(offen, benannt))
            ::unlinkat(dfd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(d);
}

// A temporary file that already has its name: created, then locked, and
// kept only if no clean-up has taken the name away in between.
int NeueBenannteDatei(const std::string& ziel, std::string& name) {
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = TempName(ziel);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return -1;
        struct stat offen, benannt;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &offen) == 0 &&
            ::stat(name.c_str(), &benannt) == 0 && GleicheDatei(offen, benannt))
            return fd;
        ::close(fd);
    }
    return -1;
}

// Gives a complete unnamed file its temporary name.
bool Benenne(int fd, const std::string& ziel, std::string& name) {
    const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = TempName(ziel);
        if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

bool FuelleUndSichere(int fd, std::string_view daten, const struct stat* alt) {
    if (!SchreibAlles(fd, daten)) return false;
    if (alt && ::fchmod(fd, alt->st_mode & 07777) != 0) return false;
    return ::fsync(fd) == 0;
}

// Makes the rename itself durable; a failure here does not undo the write.
void OrdnerSichern(const std::string& ziel) {
    const int fd = ::open(OrdnerOderPunkt(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::string Linkziel(const std::string& pfad) {
    std::string p = pfad;
    for (int schritt = 0; schritt < 40; ++schritt) {
        if (p.empty() || p.back() == '/') return {};
        struct stat st;
        if (::lstat(p.c_str(), &st) != 0) return errno == ENOENT ? p : std::string();
        if (!S_ISLNK(st.st_mode)) return p;
        std::string verweis(4096, '\0');
        const ssize_t n = ::readlink(p.c_str(), verweis.data(), verweis.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= verweis.size()) return {};
        verweis.resize(static_cast<std::size_t>(n));
        p = verweis.front() == '/' ? verweis : Ordner(p) + verweis;
    }
    return {}; // a loop of links
}

bool SchreibeAtomar(const std::string& pfad, std::string_view daten) {
    const std::string ziel = Linkziel(pfad);
    if (ziel.empty()) return false;

    // An existing target must be a file we may write to: a write-protected
    // file stays protected, and a folder or device is never replaced.
    struct stat alt;
    const bool vorhanden = ::stat(ziel.c_str(), &alt) == 0;
    if (vorhanden && (!S_ISREG(alt.st_mode) || ::access(ziel.c_str(), W_OK) != 0)) return false;
    if (!vorhanden && errno != ENOENT) return false;

    RaeumeAuf(OrdnerOderPunkt(ziel));
    std::string name;
    int fd = ::open(OrdnerOderPunkt(ziel).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    bool gut = false;
    if (fd >= 0) {
        ::flock(fd, LOCK_EX | LOCK_NB); // nobody else can know this file yet
        gut = FuelleUndSichere(fd, daten, vorhanden ? &alt : nullptr);
        if (gut && !Benenne(fd, ziel, name)) {
            ::close(fd); // no /proc: write once more under a name
            fd = -1;
        }
    }
    if (fd < 0) {
        fd = NeueBenannteDatei(ziel, name);
        if (fd < 0) return false;
        gut = FuelleUndSichere(fd, daten, vorhanden ? &alt : nullptr);
    }
    gut = gut && ::rename(name.c_str(), ziel.c_str()) == 0;
    if (!gut && !name.empty()) ::unlink(name.c_str());
    ::close(fd); // the lock ends only after the rename
    if (gut) OrdnerSichern(ziel);
    return gut;
}
