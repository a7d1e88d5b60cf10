#include "lang/Einstellungen.h"

#include "lang/IniDatei.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::string_view Sektion = "Computer";
constexpr std::string_view Schluessel = "Spielstaerke";
constexpr std::string_view Stark = "Stark";

} // namespace

std::string EinstellungsDateiPfad() {
    std::error_code ec;
    const std::filesystem::path hier = std::filesystem::current_path(ec);
    if (ec) return "wupe.ini";
    return hier.string() + "/wupe.ini";
}

bool LiesStarkenComputer(const std::string& pfad) {
    return LiesIniWert(pfad, Sektion, Schluessel, "Normal") == Stark;
}

bool SpeichereStarkenComputer(const std::string& pfad, bool stark) {
    return SchreibeIniWert(pfad, Sektion, Schluessel, stark ? Stark : "Normal");
}
