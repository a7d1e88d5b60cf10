// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings beyond the language choice: a small INI file
// beside the language file, in the working folder, read and written through
// the same INI access. One section; each setting is a key of it.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view EinstellungsSektion = "Wu-Pe";

// The keys in use.
namespace Einstellung {
// Folder of the last tournament file chosen in a file dialog.
inline constexpr std::string_view LetzterOrdner = "LetzterOrdner";
// The computer's playing strength: "Anfaenger", "Normal", "Stark" or
// "Meister"; anything else counts as "Normal".
inline constexpr std::string_view Spielstaerke = "Spielstaerke";
} // namespace Einstellung

// The working directory at this moment followed by "/wupe.ini".
std::string EinstellungsPfad();

// The value, or the default when the file or the key is missing.
std::string LiesEinstellung(std::string_view schluessel, std::string_view vorgabe = "");

// Stores the value (UTF-8). A new file is made UTF-8 with a byte-order
// mark, so that folder names in any script survive. False when the file
// cannot be written.
bool SchreibeEinstellung(std::string_view schluessel, std::string_view wert);
