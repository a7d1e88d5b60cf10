// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Turnierdatei.h"
#include "TempOrdner.h"
#include "unit/files/Testdatensatz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test its own TempOrdner and handles raw bytes without the functions under test: files
// are laid with Schreibe, then compared with Lies, and Namen lists the folder, so a wrong byte
// shows as well as a stray file.
class Turnierdatei : public ::testing::Test {
  protected:
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }

    // Opening an ofstream empties an existing file, so afterwards the file holds `daten` alone,
    // whatever its length was before.
    static void Schreibe(const std::string& pfad, const std::vector<unsigned char>& daten) {
        std::ofstream(pfad, std::ios::binary)
            .write(reinterpret_cast<const char*>(daten.data()),
                   static_cast<std::streamsize>(daten.size()));
    }
    // A file that cannot be opened gives an empty vector, just like an empty one.
    static std::vector<unsigned char> Lies(const std::string& pfad) {
        std::ifstream datei(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(datei), {}};
    }
    // A set, because a directory iterator has no fixed order. Hidden names are listed too, so a
    // leftover temporary file cannot go unnoticed.
    std::set<std::string> Namen(const fs::path& wo) const {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(wo)) s.insert(e.path().filename().string());
        return s;
    }

    TempOrdner temp;
    // Initialised from `temp`, so it has to stay declared after it.
    const fs::path ordner = temp.Pfad();
};

} // namespace

TEST_F(Turnierdatei, SpeichernUndLadenGebenJedesByteZurueck) {
    const TTurnier t = Testdatensatz();
    // If the save only wrote over the start of this file, 500 - 168 = 332 old bytes would remain
    // and the comparison below would fail.
    Schreibe(Pfad("alt.SAV"), std::vector<unsigned char>(500, 0xEE)); // longer than a record
    ASSERT_TRUE(SchreibeTurnierdatei(Pfad("alt.SAV"), t));
    ASSERT_TRUE(SchreibeTurnierdatei(Pfad("neu.SAV"), t));
    EXPECT_EQ(Lies(Pfad("alt.SAV")), Bytes(t));
    EXPECT_EQ(Lies(Pfad("neu.SAV")), Bytes(t));
    EXPECT_EQ(Namen(ordner), (std::set<std::string>{"alt.SAV", "neu.SAV"}));

    // Starts from a different record, so equal bytes can only come from the load.
    TTurnier geladen = LeeresTurnier();
    ASSERT_EQ(LiesTurnierdatei(Pfad("neu.SAV"), geladen), LadeErgebnis::Ok);
    EXPECT_EQ(Bytes(geladen), Bytes(t));
}

TEST_F(Turnierdatei, LadenNachLaenge) {
    const std::vector<unsigned char> gut = Bytes(Testdatensatz());
    std::vector<unsigned char> lang = gut;
    // One byte too many is no error: the load takes the first 168 and ignores the rest.
    lang.push_back(0x77);
    struct Fall {
        const char* name;
        std::vector<unsigned char> daten;
        LadeErgebnis erwartet;
    } faelle[] = {
        {"leer.SAV", {}, LadeErgebnis::LesenFehlgeschlagen},
        {"kurz.SAV", {gut.begin(), gut.end() - 1}, LadeErgebnis::LesenFehlgeschlagen},
        {"lang.SAV", lang, LadeErgebnis::Ok},
    };
    for (const auto& f : faelle) {
        Schreibe(Pfad(f.name), f.daten);
        TTurnier ziel = LeeresTurnier();
        EXPECT_EQ(LiesTurnierdatei(Pfad(f.name), ziel), f.erwartet) << f.name;
        // A failed load must leave the target as it was, here still the empty record; a partly
        // filled one would show.
        EXPECT_EQ(Bytes(ziel), f.erwartet == LadeErgebnis::Ok ? gut : Bytes(LeeresTurnier()))
            << f.name;
    }
    TTurnier ziel = LeeresTurnier();
    EXPECT_EQ(LiesTurnierdatei(Pfad("fehlt.SAV"), ziel), LadeErgebnis::LesenFehlgeschlagen);
    // A folder can be opened for reading on Linux, but reading from it fails; it must count as a
    // failed read like a missing file.
    EXPECT_EQ(LiesTurnierdatei(ordner.string(), ziel), LadeErgebnis::LesenFehlgeschlagen);
    EXPECT_EQ(LiesTurnierdatei("", ziel), LadeErgebnis::LesenFehlgeschlagen);
    EXPECT_EQ(Bytes(ziel), Bytes(LeeresTurnier()));
}

TEST_F(Turnierdatei, SchreibgeschuetzteDateiLaedt) {
    ASSERT_TRUE(SchreibeTurnierdatei(Pfad("fest.SAV"), Testdatensatz()));
    // Loading must ask for read access only; an ordinary user could not open this file for writing
    // as well.
    fs::permissions(Pfad("fest.SAV"), fs::perms(0444));
    TTurnier ziel = LeeresTurnier();
    EXPECT_EQ(LiesTurnierdatei(Pfad("fest.SAV"), ziel), LadeErgebnis::Ok);
}

// A failed save reports false, leaves the old file whole and leaves no
// temporary file behind.
TEST_F(Turnierdatei, FehlgeschlagenesSpeichernLaesstAlteDateiStehen) {
    // As long as a record, so only the content tells the old file from a new one.
    const std::vector<unsigned char> alt(168, 0x42);
    TTurnier t = Testdatensatz();

    // The disk fills up in the middle of writing (a file size limit of 100
    // bytes, in a child process): this works for root too, and the limit's
    // signal does not end the program.
    Schreibe(Pfad("voll.SAV"), alt);
    // The limit holds for the calling process and cannot be raised again by an ordinary user, so a
    // child takes it and the test itself can go on writing.
    pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // 100 is less than the 168 bytes of a record, so the write starts and then fails part of
        // the way.
        rlimit grenze{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        ::_exit(SchreibeTurnierdatei(Pfad("voll.SAV"), t) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    // The child turns the result round: exit code 0 means that the save returned false, as it
    // should.
    EXPECT_EQ(WEXITSTATUS(status), 0) << "save reported success";
    EXPECT_EQ(Lies(Pfad("voll.SAV")), alt);
    EXPECT_EQ(Namen(ordner), std::set<std::string>{"voll.SAV"});

    // Paths that cannot be written at all.
    Schreibe(Pfad("datei"), alt);
    fs::create_directory(Pfad("ordner.SAV"));
    EXPECT_FALSE(SchreibeTurnierdatei(Pfad("datei/x.SAV"), t)); // parent is a file
    EXPECT_FALSE(SchreibeTurnierdatei(Pfad("fehlt/x.SAV"), t));
    EXPECT_FALSE(SchreibeTurnierdatei(Pfad("ordner.SAV"), t));
    // Joining an empty name gives the folder's own path with a slash at the end, so this is
    // another folder as target, unlike the empty path below.
    EXPECT_FALSE(SchreibeTurnierdatei(Pfad(""), t));
    EXPECT_FALSE(SchreibeTurnierdatei("", t));
    EXPECT_TRUE(fs::is_directory(Pfad("ordner.SAV")));
    EXPECT_EQ(Namen(ordner), (std::set<std::string>{"voll.SAV", "datei", "ordner.SAV"}));
}

// Rights are no obstacle for root, so these cases need an ordinary user.
TEST_F(Turnierdatei, FehlendeRechteVerhindernSpeichern) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    const std::vector<unsigned char> alt(168, 0x42);
    fs::create_directory(Pfad("zu"));
    Schreibe(Pfad("zu/alt.SAV"), alt);
    // Without write access to the folder no entry can be created, renamed or removed in it, even
    // though alt.SAV keeps its own rights.
    fs::permissions(Pfad("zu"), fs::perms(0555));
    EXPECT_FALSE(SchreibeTurnierdatei(Pfad("zu/alt.SAV"), Testdatensatz()));
    EXPECT_EQ(Lies(Pfad("zu/alt.SAV")), alt);
    EXPECT_EQ(Namen(Pfad("zu")), std::set<std::string>{"alt.SAV"});

    // A write-protected file in a writable folder stays as it is.
    Schreibe(Pfad("fest.SAV"), alt);
    fs::permissions(Pfad("fest.SAV"), fs::perms(0444));
    // Renaming over a file needs rights to the folder, not to the file, so a save that did not
    // look at the file's own rights would replace it.
    EXPECT_FALSE(SchreibeTurnierdatei(Pfad("fest.SAV"), Testdatensatz()));
    EXPECT_EQ(Lies(Pfad("fest.SAV")), alt);
}

// Saving over a link writes the file it points at and keeps the link; an
// existing file keeps its access rights.
TEST_F(Turnierdatei, VerknuepfungUndRechteBleiben) {
    fs::create_directory(Pfad("echt"));
    Schreibe(Pfad("echt/t.SAV"), std::vector<unsigned char>(10, 1));
    // Rights a newly created file would not usually get, so a save that puts a new file in place
    // without copying them is noticed.
    fs::permissions(Pfad("echt/t.SAV"), fs::perms(0640));
    // The link's target is relative to the folder of the link, not to the working directory.
    fs::create_symlink("echt/t.SAV", Pfad("link.SAV"));
    const TTurnier t = Testdatensatz();
    ASSERT_TRUE(SchreibeTurnierdatei(Pfad("link.SAV"), t));
    // A rename onto the link's own path would have put a regular file here and left echt/t.SAV
    // with its ten old bytes.
    EXPECT_TRUE(fs::is_symlink(Pfad("link.SAV")));
    EXPECT_EQ(Lies(Pfad("echt/t.SAV")), Bytes(t));
    EXPECT_EQ(fs::status(Pfad("echt/t.SAV")).permissions(), fs::perms(0640));
    EXPECT_EQ(Namen(Pfad("echt")), std::set<std::string>{"t.SAV"});
}
