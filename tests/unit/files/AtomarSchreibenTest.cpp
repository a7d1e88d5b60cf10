// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/AtomarSchreiben.h"
#include "TempOrdner.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomarSchreiben : public ::testing::Test {
  protected:
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }
    void Schreibe(const std::string& name, const std::string& inhalt) const {
        std::ofstream(Pfad(name), std::ios::binary) << inhalt;
    }
    std::string Lies(const std::string& name) const {
        std::ifstream ein(Pfad(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    std::set<std::string> Namen(const std::string& wo = "") const {
        std::set<std::string> s;
        for (const auto& e : fs::directory_iterator(ordner / wo))
            s.insert(e.path().filename().string());
        return s;
    }

    TempOrdner temp;
    const fs::path ordner = temp.Pfad();
};

} // namespace

// A write beyond the file size limit is a failed write like any other: the
// program lives on (no SIGXFSZ), the old file stays, nothing is left over.
TEST_F(AtomarSchreiben, DateigroessenGrenzeIstEinFehlschlag) {
    Schreibe("alt.SAV", "alt");
    const std::string neu(168, 'n');
    pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        rlimit grenze{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        const bool gross = SchreibeAtomar(Pfad("alt.SAV"), neu);
        const bool klein = SchreibeAtomar(Pfad("klein.SAV"), "passt");
        ::_exit(!gross && klein ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Lies("alt.SAV"), "alt");
    EXPECT_EQ(Lies("klein.SAV"), "passt");
    EXPECT_EQ(Namen(), (std::set<std::string>{"alt.SAV", "klein.SAV"}));
}

// A link stays a link, also when its target does not exist yet; relative
// links count from the link's own folder.
TEST_F(AtomarSchreiben, VerknuepfungBleibt) {
    fs::create_directory(Pfad("echt"));
    fs::create_symlink("echt/neu.SAV", Pfad("haengend.SAV"));
    fs::create_symlink("haengend.SAV", Pfad("kette.SAV"));
    fs::create_symlink("schleife.SAV", Pfad("schleife.SAV"));
    fs::create_symlink("fehlt/x.SAV", Pfad("ins-leere.SAV"));

    ASSERT_TRUE(SchreibeAtomar(Pfad("kette.SAV"), "eins"));
    EXPECT_TRUE(fs::is_symlink(Pfad("kette.SAV")));
    EXPECT_TRUE(fs::is_symlink(Pfad("haengend.SAV")));
    EXPECT_EQ(Lies("echt/neu.SAV"), "eins");
    ASSERT_TRUE(SchreibeAtomar(Pfad("haengend.SAV"), "zwei"));
    EXPECT_EQ(Lies("echt/neu.SAV"), "zwei");

    EXPECT_FALSE(SchreibeAtomar(Pfad("schleife.SAV"), "x"));
    EXPECT_FALSE(SchreibeAtomar(Pfad("ins-leere.SAV"), "x"));
    EXPECT_EQ(Namen(), (std::set<std::string>{"echt", "haengend.SAV", "kette.SAV", "schleife.SAV",
                                              "ins-leere.SAV"}));
    EXPECT_EQ(Namen("echt"), std::set<std::string>{"neu.SAV"});
}

// What a killed write leaves is removed by the next write in that folder;
// the file of a write still running, and anything not ours, stays.
TEST_F(AtomarSchreiben, RestAbgebrochenerSchreibvorgaenge) {
    const std::string rest = "." + std::string("t.SAV") + std::string(TempKennung) + "99-0-1";
    const std::string laufend = ".u.SAV" + std::string(TempKennung) + "98-0-2";
    Schreibe(rest, "halb");
    Schreibe(laufend, "schreibt");
    Schreibe("t.SAV" + std::string(TempKennung) + "1", "sichtbar: nicht von uns");
    fs::create_directory(Pfad(".d" + std::string(TempKennung) + "1"));
    const int fd = ::open(Pfad(laufend).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    ASSERT_TRUE(SchreibeAtomar(Pfad("anderes.SAV"), "neu"));
    ::close(fd);
    EXPECT_EQ(Namen(),
              (std::set<std::string>{laufend, "t.SAV" + std::string(TempKennung) + "1",
                                     ".d" + std::string(TempKennung) + "1", "anderes.SAV"}));
}
