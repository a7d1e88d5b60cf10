// SPDX-License-Identifier: GPL-3.0-or-later
#include "lang/Einstellungen.h"

#include "lang/IniDatei.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Worked out anew on each call, so a change of the working folder also changes which file is used.
// If the folder cannot be determined, the relative name remains.
std::string EinstellungsPfad() {
    std::error_code ec;
    fs::path hier = fs::current_path(ec);
    if (ec) return "wupe.ini";
    return hier.string() + "/wupe.ini";
}

std::string LiesEinstellung(std::string_view schluessel, std::string_view vorgabe) {
    return LiesIniWert(EinstellungsPfad(), EinstellungsSektion, schluessel, vorgabe);
}

bool SchreibeEinstellung(std::string_view schluessel, std::string_view wert) {
    const std::string pfad = EinstellungsPfad();
    std::error_code ec;
    if (!fs::exists(pfad, ec)) {
        // Without the mark an ASCII file would count as Windows-1252.
        std::ofstream neu(pfad, std::ios::binary);
        // The stream closes at the end of this block, before SchreibeIniWert works on the same
        // path.
        neu << "\xEF\xBB\xBF";
        if (!neu) return false;
    }
    return SchreibeIniWert(pfad, EinstellungsSektion, schluessel, wert);
}
