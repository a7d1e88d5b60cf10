// Where the help for a help file name is. Our help documents are HTML files
// under the base name of the help file, lower case ("DWupe.hlp" ->
// "dwupe.html"), found without regard to letter case. Kept in this header
// alone so that the help window can use it without the rest of the
// language code.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
