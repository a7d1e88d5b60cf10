// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Programmstart.h"

#include "lang/Fenstertexte.h"
#include "lang/Hilfedokument.h"
#include "lang/Sprachen.h"

#include <filesystem>
#include <string_view>

namespace {

// The standard options of QGuiApplication and QApplication, as Qt documents
// them: those that take the next argument as their value, and those without.
constexpr std::string_view QtMitWert[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet"};
constexpr std::string_view QtOhneWert[] = {"reverse", "widgetcount"};
// Given as "-name=value".
constexpr std::string_view QtGleichWert[] = {"style", "stylesheet", "qmljsdebugger"};

// The array's length is deduced as N, so each table is searched whole without passing its size.
// The match is exact and case-sensitive: "style=fusion" does not match "style", so the caller must
// cut off the value first.
template <std::size_t N> bool Unter(std::string_view name, const std::string_view (&liste)[N]) {
    for (std::string_view n : liste)
        if (n == name) return true;
    return false;
}

} // namespace

// One pass from left to right, and the first argument that decides the outcome ends it: "--help"
// before an unknown option gives the help, after it the error. For {"-style", "fusion", "a.SAV"}
// the result holds both style arguments in QtArgumente and "a.SAV" in Datei.
Befehlszeile LiesBefehlszeile(const std::vector<std::string>& argumente) {
    Befehlszeile b;
    bool optionen = true;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        // Qt takes its options with one dash or two.
        std::string_view name(a);
        // Two dashes are tested first; otherwise "--style" would keep one dash and match no table.
        // Only the lookup uses the shortened name, Qt gets the argument as it was typed.
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with('-'))
            name.remove_prefix(1);
        // Without "=", find returns npos and substr yields the whole name, so the test below must
        // also ask whether there is a "=" at all.
        const std::string_view vorGleich = name.substr(0, name.find('='));
        if (optionen && a.starts_with('-') && a != "--" && Unter(name, QtMitWert)) {
            // The next argument is taken as the value whatever it looks like, even "--help"; only
            // the end of the list counts as a missing value.
            if (i + 1 == argumente.size())
                return {Befehlszeile::Art::Fehler,
                        "",
                        "wupe: option '" + a + "' needs a value (see wupe --help)",
                        {}};
            b.QtArgumente.push_back(a);
            // Advancing i here keeps the loop from reading the value as a tournament file.
            b.QtArgumente.push_back(argumente[++i]);
            continue;
        }
        // "-style=fusion" is a single argument: the name is "style=fusion", the part before "=" is
        // "style", and nothing more is consumed. A bare "-qmljsdebugger" matches neither case and
        // ends as an unknown option.
        if (optionen && a.starts_with('-') &&
            (Unter(name, QtOhneWert) ||
             (name.find('=') != std::string_view::npos && Unter(vorGleich, QtGleichWert)))) {
            b.QtArgumente.push_back(a);
            continue;
        }
        // Only the first "--" is a marker. After it every argument goes to the file branches, a
        // second "--" included.
        if (optionen && a == "--") {
            optionen = false;
        } else if (optionen && (a == "--help" || a == "-h")) {
            return {Befehlszeile::Art::Hilfe, "", "", {}};
        } else if (optionen && a == "--version") {
            return {Befehlszeile::Art::Version, "", "", {}};
        } else if (optionen && a.starts_with('-')) {
            // A lone "-" ends here too, since it starts with a dash and matches nothing above.
            return {Befehlszeile::Art::Fehler,
                    "",
                    "wupe: unknown option '" + a + "' (see wupe --help)",
                    {}};
        } else if (!b.Datei.empty()) {
            return {Befehlszeile::Art::Fehler,
                    "",
                    "wupe: only one tournament file can be given (see wupe --help)",
                    {}};
        } else {
            // An empty argument leaves Datei empty, so a file name may still follow it.
            b.Datei = a;
        }
    }
    return b;
}

std::string Hilfetext() {
    return "Usage: wupe [TOURNAMENT-FILE]\n"
           "Wu-Pe, a board game for two players on a 5 x 5 board.\n"
           "\n"
           "  TOURNAMENT-FILE  load this saved tournament (*.SAV) after start-up\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n"
           "\n"
           "The standard options of every Qt program are passed on to Qt, among them\n"
           "-platform NAME, -style NAME, -stylesheet FILE, -display DISPLAY, -reverse.\n"
           "\n"
           "The game reads its language file, sounds and help from the working\n"
           "directory; the installed launcher starts it in a folder of the user's own.\n";
}

std::string Versionstext() {
    return "Wu-Pe " WUPE_VERSION "\n"
           "Copyright (C) 2026 Wu-Pe-Projekt\n"
           "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::vector<std::string> FehlendeDatendateien(const std::string& ordner) {
    namespace fs = std::filesystem;
    // Both strings must outlive the loop, because the list below holds a bare pointer into hilfe.
    const std::string start(StartHilfedatei), hilfe = HilfedokumentName(start);
    std::vector<std::string> fehlend;
    for (const char* name : {"sprache.ini", hilfe.c_str(), "ton1.wav", "ton2.wav", "ton3.wav",
                             "ton4.wav", "sound.mid"}) {
        // With the error code, is_regular_file does not throw; a path that cannot be examined
        // counts as missing.
        std::error_code ec;
        // Help documents are found without regard to letter case.
        const bool da = name == hilfe ? !FindeHilfedokument(start, ordner).empty()
                                      : fs::is_regular_file(fs::path(ordner) / name, ec);
        if (!da) fehlend.push_back(name);
    }
    return fehlend;
}

namespace {

// The separator goes before each name but the first: two names give "a, b", an empty list gives
// "".
std::string Liste(const std::vector<std::string>& namen) {
    std::string s;
    for (const std::string& n : namen) s += (s.empty() ? "" : ", ") + n;
    return s;
}

} // namespace

std::string FehlendeDatenMeldung(const std::string& ordner,
                                 const std::vector<std::string>& fehlend) {
    return Fuelle(Wort(Ft::DatenFehlen), {ordner, Liste(fehlend)});
}

// The wording is fixed English, unlike the message above, which takes its text from the window
// texts.
std::string FehlendeDatenZeile(const std::string& ordner, const std::vector<std::string>& fehlend) {
    return "wupe: missing in the working directory " + ordner + ": " + Liste(fehlend) +
           " (start the game in the folder that holds its data files)";
}
