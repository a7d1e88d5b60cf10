// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Kunstspeicher.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const Kunstform Form{12, 5, 48, 4, 1};
const std::string Name = "brett1-abc-def.bild";

std::vector<std::byte> Muster(std::size_t n, int saat = 0) {
    std::vector<std::byte> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = std::byte((i * 7 + saat) & 0xff);
    return v;
}

std::string Inhalt(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void Schreibe(const fs::path& p, const std::string& inhalt) {
    std::ofstream(p, std::ios::binary) << inhalt;
}

// Runs `tu` in a child that may not take longer than five seconds: a read or
// write that waits on a FIFO shows as a failure instead of a hanging test.
testing::AssertionResult OhneWarten(const std::function<bool()>& tu, bool& ergebnis) {
    const pid_t kind = ::fork();
    if (kind < 0) return testing::AssertionFailure() << "fork failed";
    if (kind == 0) {
        ::alarm(5);
        ::_exit(tu() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (WIFSIGNALED(status))
        return testing::AssertionFailure() << "it blocked (signal " << WTERMSIG(status) << ")";
    ergebnis = WEXITSTATUS(status) == 0;
    return testing::AssertionSuccess();
}

class Kunstspeicher : public ::testing::Test {
  protected:
    bool Lies(std::vector<std::byte>& pixel) const {
        return LiesKunst(ordner.string(), Name, Form, pixel);
    }
    // Reads in a child (see OhneWarten); the pixels are not handed back.
    testing::AssertionResult LiesOhneWarten(bool& gelesen) const {
        return OhneWarten(
            [&] {
                std::vector<std::byte> pixel(Form.Bytes());
                return Lies(pixel);
            },
            gelesen);
    }
    bool Schreib(const std::vector<std::byte>& pixel) const {
        return SchreibeKunst(ordner.string(), Name, "brett1-", Form, pixel);
    }
    // A good file for `pixel`, the way the program writes it.
    std::string GuteDatei(const std::vector<std::byte>& pixel) const {
        EXPECT_TRUE(Schreib(pixel));
        const std::string inhalt = Inhalt(ordner / Name);
        fs::remove(ordner / Name);
        return inhalt;
    }

    TempOrdner temp;
    const fs::path wurzel = temp.Pfad();
    const fs::path ordner = wurzel / "cache" / "wupe";
    const fs::path anderswo = wurzel / "anderswo";
    const std::vector<std::byte> bild = Muster(Form.Bytes());
};

} // namespace

// Written and read back, a picture is what was written; a second shape,
// scale, format or size of the buffer never reads it.
TEST_F(Kunstspeicher, LiestZurueckWasGeschriebenWurdeUndNurInDieserForm) {
    ASSERT_TRUE(Schreib(bild));
    std::vector<std::byte> gelesen(Form.Bytes());
    ASSERT_TRUE(Lies(gelesen));
    EXPECT_EQ(gelesen, bild);
    for (Kunstform andere : {Kunstform{12, 5, 48, 5, 1}, Kunstform{12, 5, 48, 4, 2},
                             Kunstform{6, 10, 24, 4, 1}, Kunstform{16, 5, 48, 4, 1}}) {
        std::vector<std::byte> pixel(andere.Bytes());
        EXPECT_FALSE(LiesKunst(ordner.string(), Name, andere, pixel));
    }
    std::vector<std::byte> zuKlein(Form.Bytes() - 1);
    EXPECT_FALSE(LiesKunst(ordner.string(), Name, Form, zuKlein));
}

// What a user's cache may hold in a picture's place. None of it is read as
// a picture, none of it makes the read wait, nothing outside the folder
// changes, and the next write leaves a verified regular file.
TEST_F(Kunstspeicher, FremdesAmPlatzEinesBildesWirdErsetzt) {
    const std::string gut = GuteDatei(bild);
    const std::size_t groesse = gut.size();
    std::string falscheSumme = gut;
    falscheSumme[groesse - 7] ^= 0x10;
    std::string andereVersion = gut;
    andereVersion[8] = 2;
    fs::create_directories(anderswo);
    const fs::path wichtig = anderswo / "wichtig.txt", rohr = anderswo / "rohr",
                   geraet = anderswo / "zero";
    Schreibe(wichtig, "bitte nicht ueberschreiben\n");
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    // A device node needs root; elsewhere a FIFO stands in for it.
    const bool echtesGeraet = ::mknod(geraet.c_str(), S_IFCHR | 0600, ::makedev(1, 5)) == 0;
    if (!echtesGeraet) {
        ASSERT_EQ(::mkfifo(geraet.c_str(), 0600), 0);
    }
    struct stat geraetVorher;
    ASSERT_EQ(::lstat(geraet.c_str(), &geraetVorher), 0);

    const fs::path platz = ordner / Name;
    struct Fall {
        const char* was;
        std::function<void()> lege;
    };
    const Fall faelle[] = {
        {"link to a file outside", [&] { fs::create_symlink(wichtig, platz); }},
        {"link to a device outside", [&] { fs::create_symlink(geraet, platz); }},
        {"link to a FIFO outside", [&] { fs::create_symlink(rohr, platz); }},
        {"relative link out of the folder",
         [&] { fs::create_symlink("../../anderswo/wichtig.txt", platz); }},
        {"link to a good picture",
         [&] {
             Schreibe(anderswo / "gut.bild", gut);
             fs::create_symlink(anderswo / "gut.bild", platz);
         }},
        {"garbage of the right size", [&] { Schreibe(platz, std::string(groesse, '\x5a')); }},
        {"zeros of the right size", [&] { Schreibe(platz, std::string(groesse, '\0')); }},
        {"one pixel changed", [&] { Schreibe(platz, falscheSumme); }},
        {"another format version", [&] { Schreibe(platz, andereVersion); }},
        {"cut short", [&] { Schreibe(platz, gut.substr(0, groesse - 1)); }},
        {"longer", [&] { Schreibe(platz, gut + "x"); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(platz.c_str(), 0600), 0); }},
        {"an empty folder", [&] { fs::create_directory(platz); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        f.lege();
        bool gelesen = true;
        EXPECT_TRUE(LiesOhneWarten(gelesen));
        EXPECT_FALSE(gelesen);

        const std::vector<std::byte> neu = Muster(Form.Bytes(), 3);
        bool geschrieben = false;
        EXPECT_TRUE(OhneWarten([&] { return Schreib(neu); }, geschrieben)) << "the write";
        EXPECT_TRUE(geschrieben);
        if (fs::is_regular_file(fs::symlink_status(platz))) {
            std::vector<std::byte> pixel(Form.Bytes());
            EXPECT_TRUE(Lies(pixel));
            EXPECT_EQ(pixel, neu);
        } else {
            ADD_FAILURE() << "no regular file in the picture's place";
        }

        EXPECT_EQ(Inhalt(wichtig), "bitte nicht ueberschreiben\n");
        EXPECT_TRUE(fs::is_fifo(rohr));
        struct stat geraetNachher;
        ASSERT_EQ(::lstat(geraet.c_str(), &geraetNachher), 0);
        EXPECT_EQ(geraetNachher.st_mode, geraetVorher.st_mode);
        EXPECT_EQ(geraetNachher.st_rdev, geraetVorher.st_rdev);
        EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1)
            << "only the picture";
    }
    if (!echtesGeraet) std::cout << "(no device node without root: a FIFO stood in)\n";
}

// A folder that is not empty in a picture's place is left alone: the
// picture is not kept, and nothing of the folder is lost.
TEST_F(Kunstspeicher, VollerOrdnerAmPlatzBleibt) {
    fs::create_directories(ordner / Name);
    Schreibe(ordner / Name / "drin", "x");
    EXPECT_FALSE(Schreib(bild));
    EXPECT_EQ(Inhalt(ordner / Name / "drin"), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 1);
}

// The cache folder itself as something else: a file, a link to a folder
// elsewhere, a folder without write access, a disk that takes no more (a
// file size limit). Nothing is stored, nothing outside changes, the program
// lives on (no SIGXFSZ).
TEST_F(Kunstspeicher, UnbrauchbarerOrdnerSpeichertNichts) {
    const std::string gut = GuteDatei(bild);
    fs::remove_all(ordner);
    fs::create_directories(anderswo);
    std::vector<std::byte> pixel(Form.Bytes());

    Schreibe(ordner, "eine Datei");
    EXPECT_FALSE(Schreib(bild));
    EXPECT_FALSE(Lies(pixel));
    EXPECT_EQ(Inhalt(ordner), "eine Datei");
    fs::remove(ordner);

    fs::create_symlink(anderswo, ordner);
    EXPECT_FALSE(Schreib(bild));
    EXPECT_EQ(fs::directory_iterator(anderswo), fs::directory_iterator());
    Schreibe(anderswo / Name, gut);
    EXPECT_FALSE(Lies(pixel)) << "a picture behind a linked folder";
    fs::remove(ordner);

    fs::create_directory(ordner);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        rlimit grenze{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        ::_exit(Schreib(bild) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(fs::directory_iterator(ordner), fs::directory_iterator());

    if (::geteuid() != 0) { // root writes into any folder
        fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(Schreib(bild));
        EXPECT_EQ(fs::directory_iterator(ordner), fs::directory_iterator());
    }
}

// Older builds' pictures of the same name and scale go, and so do the
// temporary files of a writer killed mid-way; other pictures stay.
TEST_F(Kunstspeicher, RaeumtAlteBautenAuf) {
    fs::create_directories(ordner);
    for (const char* alt :
         {"brett1-alt-1.bild", ".brett1-alt-1.bild.neu-99-0", "brett2-x.bild", "rstein1-x.bild"})
        Schreibe(ordner / alt, "alt");
    fs::create_symlink(anderswo / "weg", ordner / "brett1-link.bild");
    ASSERT_TRUE(Schreib(bild));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{Name, "brett2-x.bild", "rstein1-x.bild"}));
}

// Every byte and its place count in the checksum.
TEST(Kunstpruefsumme, JedesByteZaehlt) {
    for (std::size_t n : {0u, 1u, 7u, 8u, 31u, 32u, 33u, 100u, 1000u}) {
        SCOPED_TRACE(n);
        std::vector<std::byte> daten = Muster(n);
        const std::uint64_t summe = Kunstpruefsumme(daten);
        for (std::size_t i = 0; i < n; ++i) {
            daten[i] ^= std::byte(1);
            EXPECT_NE(Kunstpruefsumme(daten), summe) << "byte " << i;
            daten[i] ^= std::byte(1);
        }
        std::vector<std::byte> laenger = daten;
        laenger.push_back(std::byte(0));
        EXPECT_NE(Kunstpruefsumme(laenger), summe);
    }
}
