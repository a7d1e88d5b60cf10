// SPDX-License-Identifier: GPL-3.0-or-later
// Where the help for a help file name is. Our help documents are HTML files
// under the base name of the help file, lower case ("DWupe.hlp" ->
// "dwupe.html"), found without regard to letter case. Kept in this header
// alone so that the help window can use it without the rest of the
// language code.
#pragma once

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Far beyond our help pages and pictures (a few kilobytes each); larger
// files are not help, and reading them would stall the window.
inline constexpr std::size_t MaxHilfeseite = 1 << 20;
inline constexpr std::size_t MaxHilfebild = 4 << 20;

// The document's file name for a help file name; "" when the name has no
// base name. Only the base name counts, so the name never leads out of the
// folder.
inline std::string HilfedokumentName(std::string_view hilfedatei) {
    if (std::size_t trenner = hilfedatei.find_last_of("/\\"); trenner != std::string_view::npos)
        hilfedatei.remove_prefix(trenner + 1);
    if (std::size_t punkt = hilfedatei.rfind('.'); punkt != std::string_view::npos && punkt > 0)
        hilfedatei = hilfedatei.substr(0, punkt);
    if (hilfedatei.empty() || hilfedatei == "." || hilfedatei == "..") return "";
    std::string name(hilfedatei);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return name + ".html";
}

// The full path of the help document in the folder, or "" when there is none.
inline std::string FindeHilfedokument(const std::string& hilfedatei, const std::string& ordner) {
    namespace fs = std::filesystem;
    const std::string gesucht = HilfedokumentName(hilfedatei);
    if (gesucht.empty()) return "";
    std::vector<std::string> treffer;
    std::error_code ec, artFehler;
    for (fs::directory_iterator it(ordner.empty() ? "." : ordner, ec), ende; !ec && it != ende;
         it.increment(ec)) {
        std::string datei = it->path().filename().string();
        std::string klein = datei;
        for (char& c : klein)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (klein == gesucht && it->is_regular_file(artFehler)) treffer.push_back(datei);
    }
    if (treffer.empty()) return "";
    std::sort(treffer.begin(), treffer.end()); // the same choice every time
    return (fs::path(ordner) / treffer.front()).string();
}

// The bytes of a file of the help: only a regular file inside the help's
// folder (or a folder below it) of at most `grenze` bytes. A pipe, a device
// or anything elsewhere gives none, and nothing ever waits on a pipe.
inline std::optional<std::string> LiesHilfedatei(const std::string& ordner, const std::string& pfad,
                                                 std::size_t grenze) {
    auto echt = [](const std::string& p) {
        char puffer[PATH_MAX];
        return ::realpath(p.c_str(), puffer) ? std::string(puffer) + "/" : std::string();
    };
    const std::string wurzel = echt(ordner.empty() ? "." : ordner);
    const std::string datei = echt(pfad);
    if (wurzel.empty() || datei.size() <= wurzel.size() || !datei.starts_with(wurzel)) return {};
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {};
    std::optional<std::string> inhalt;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uintmax_t>(st.st_size) <= grenze) {
        std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
        std::size_t da = 0;
        while (da < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + da, bytes.size() - da);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            da += static_cast<std::size_t>(n);
        }
        bytes.resize(da);
        inhalt = std::move(bytes);
    }
    ::close(fd);
    return inhalt;
}
