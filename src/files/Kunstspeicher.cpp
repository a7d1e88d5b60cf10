// SPDX-License-Identifier: GPL-3.0-or-later
// Every access goes through a descriptor of the cache folder itself, opened
// without following a link in its place; names inside it are opened with
// O_NOFOLLOW, looked at with lstat first and never opened in a way that could
// wait (O_NONBLOCK). A new picture is written under a temporary name and
// renamed over whatever stands at its name, which replaces a link or special
// file instead of writing through it. Nothing is flushed to disk: a file
// torn by a crash fails its checksum and is drawn again.
#include "files/Kunstspeicher.h"

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

static_assert(std::endian::native == std::endian::little);

namespace {

constexpr char Kennung[8] = {'W', 'u', 'P', 'e', 'K', 'u', 'n', 's'};
constexpr std::uint32_t Version = 1;

// The file: this header, then the pixels, nothing else.
struct Kopf {
    char kennung[8];
    std::uint32_t version, breite, hoehe, zeilenbytes, format, faktor;
    std::uint64_t summe;
};
static_assert(sizeof(Kopf) == 40);

Kopf KopfFuer(const Kunstform& form, std::uint64_t summe) {
    Kopf k{};
    std::memcpy(k.kennung, Kennung, sizeof Kennung);
    k.version = Version;
    k.breite = form.breite;
    k.hoehe = form.hoehe;
    k.zeilenbytes = form.zeilenbytes;
    k.format = form.format;
    k.faktor = form.faktor;
    k.summe = summe;
    return k;
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    operator int() const { return fd_; }

  private:
    int fd_;
};

// A picture's name is one plain entry of the folder.
bool GuterName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

// The folder above the cache folder is the user's choice and is followed
// like any path; the cache folder itself must be a real folder.
int OeffneOrdner(std::string ordner, bool anlegen) {
    while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    const std::size_t schnitt = ordner.rfind('/');
    const std::string oben = schnitt == std::string::npos ? "." : ordner.substr(0, schnitt + 1);
    const std::string blatt = schnitt == std::string::npos ? ordner : ordner.substr(schnitt + 1);
    if (!GuterName(blatt)) return -1;
    if (anlegen) {
        std::error_code egal;
        std::filesystem::create_directories(oben, egal);
    }
    const Fd ueber(::open(oben.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
    if (ueber < 0) return -1;
    if (anlegen) ::mkdirat(ueber, blatt.c_str(), 0700);
    return ::openat(ueber, blatt.c_str(),
                    O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

bool LiesAlles(int fd, std::byte* ziel, std::size_t n) {
    while (n > 0) {
        const ssize_t gelesen = ::read(fd, ziel, n);
        if (gelesen < 0 && errno == EINTR) continue;
        if (gelesen <= 0) return false;
        ziel += gelesen;
        n -= static_cast<std::size_t>(gelesen);
    }
    return true;
}

bool SchreibAlles(int fd, const std::byte* daten, std::size_t n) {
    while (n > 0) {
        const ssize_t geschrieben = ::write(fd, daten, n);
        if (geschrieben < 0 && errno == EINTR) continue;
        if (geschrieben <= 0) return false;
        daten += geschrieben;
        n -= static_cast<std::size_t>(geschrieben);
    }
    return true;
}

// Takes away an entry, whatever it is; a folder only when it is empty.
void Entferne(int ordner, const char* name) {
    if (::unlinkat(ordner, name, 0) != 0 && (errno == EISDIR || errno == EPERM))
        ::unlinkat(ordner, name, AT_REMOVEDIR);
}

// Older builds' pictures and temporary files that a killed writer left.
void RaeumeAuf(int ordner, std::string_view behalten, std::string_view altlast) {
    const int kopie = ::dup(ordner);
    if (kopie < 0) return;
    DIR* d = ::fdopendir(kopie);
    if (!d) {
        ::close(kopie);
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        std::string_view name = e->d_name;
        if (name == behalten) continue;
        if (name.starts_with('.')) name.remove_prefix(1);
        if (name.starts_with(altlast)) Entferne(ordner, e->d_name);
    }
    ::closedir(d);
}

// Whether the limit on file sizes lets the whole file be written: a write
// beyond it would end the program with SIGXFSZ.
bool PasstInGrenze(std::size_t groesse) {
    rlimit grenze{};
    return ::getrlimit(RLIMIT_FSIZE, &grenze) != 0 || grenze.rlim_cur == RLIM_INFINITY ||
           grenze.rlim_cur >= groesse;
}

std::uint64_t Rotiere(std::uint64_t x, int n) {
    return std::rotl(x, n);
}

constexpr std::uint64_t P1 = 0x9E3779B185EBCA87u, P2 = 0xC2B2AE3D27D4EB4Fu,
                        P3 = 0x165667B19E3779F9u, P4 = 0x85EBCA77C2B2AE63u,
                        P5 = 0x27D4EB2F165667C5u;

std::uint64_t Runde(std::uint64_t spur, std::uint64_t wort) {
    return Rotiere(spur + wort * P2, 31) * P1;
}

std::uint64_t Wort(const std::byte* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

} // namespace

std::uint64_t Kunstpruefsumme(std::span<const std::byte> daten) {
    // Four independent lanes over 32-byte blocks, so the multiplications
    // overlap; the rest word by word and byte by byte.
    const std::byte* p = daten.data();
    std::size_t rest = daten.size();
    std::uint64_t h;
    if (rest >= 32) {
        std::uint64_t s[4] = {P1 + P2, P2, 0, 0 - P1};
        for (; rest >= 32; rest -= 32, p += 32)
            for (int i = 0; i < 4; ++i) s[i] = Runde(s[i], Wort(p + 8 * i));
        h = Rotiere(s[0], 1) + Rotiere(s[1], 7) + Rotiere(s[2], 12) + Rotiere(s[3], 18);
        for (std::uint64_t spur : s) h = (h ^ Runde(0, spur)) * P1 + P4;
    } else {
        h = P5;
    }
    h += daten.size();
    for (; rest >= 8; rest -= 8, p += 8) h = Rotiere(h ^ Runde(0, Wort(p)), 27) * P1 + P4;
    for (; rest > 0; --rest, ++p) h = Rotiere(h ^ (std::uint64_t(*p) * P5), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    return h ^ (h >> 32);
}

bool LiesKunst(const std::string& ordner, std::string_view name, const Kunstform& form,
               std::span<std::byte> pixel) {
    if (!GuterName(name) || pixel.size() != form.Bytes()) return false;
    const Fd o(OeffneOrdner(ordner, false));
    if (o < 0) return false;
    const std::string n(name);
    const off_t groesse = off_t(sizeof(Kopf) + pixel.size());
    struct stat benannt, offen;
    if (::fstatat(o, n.c_str(), &benannt, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(benannt.st_mode) ||
        benannt.st_size != groesse)
        return false;
    const Fd fd(::openat(o, n.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd < 0 || ::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode) || offen.st_size != groesse ||
        offen.st_ino != benannt.st_ino || offen.st_dev != benannt.st_dev)
        return false;
    Kopf k;
    if (!LiesAlles(fd, reinterpret_cast<std::byte*>(&k), sizeof k) ||
        !LiesAlles(fd, pixel.data(), pixel.size()))
        return false;
    const Kopf erwartet = KopfFuer(form, k.summe);
    return std::memcmp(&k, &erwartet, sizeof k) == 0 && Kunstpruefsumme(pixel) == k.summe;
}

bool SchreibeKunst(const std::string& ordner, std::string_view name, std::string_view altlast,
                   const Kunstform& form, std::span<const std::byte> pixel) {
    if (!GuterName(name) || pixel.size() != form.Bytes() ||
        !PasstInGrenze(sizeof(Kopf) + pixel.size()))
        return false;
    const Fd o(OeffneOrdner(ordner, true));
    if (o < 0) return false;
    RaeumeAuf(o, name, altlast);

    static std::atomic<unsigned> zaehler{0};
    const std::string ziel(name);
    const std::string neu =
        "." + ziel + ".neu-" + std::to_string(::getpid()) + "-" + std::to_string(zaehler++);
    bool gut;
    {
        const Fd fd(::openat(
            o, neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0600));
        if (fd < 0) return false;
        const Kopf k = KopfFuer(form, Kunstpruefsumme(pixel));
        gut = SchreibAlles(fd, reinterpret_cast<const std::byte*>(&k), sizeof k) &&
              SchreibAlles(fd, pixel.data(), pixel.size());
    }
    if (gut && ::renameat(o, neu.c_str(), o, ziel.c_str()) != 0) {
        // A folder in the picture's place: taken away when empty.
        Entferne(o, ziel.c_str());
        gut = ::renameat(o, neu.c_str(), o, ziel.c_str()) == 0;
    }
    if (!gut) ::unlinkat(o, neu.c_str(), 0);
    return gut;
}
