// Access to INI files the way the Windows private-profile functions see
// them, so a language file made for the original platform reads the same
// here. Names are matched without regard to letter case, blanks around names
// and values do not count, and the first matching section and key win.
// Files are Windows-1252 (or UTF-8, with or without byte-order mark); every
// text going in or out of these functions is UTF-8.
#pragma once

#include <string>
#include <string_view>

// The value of the key, at most 2047 characters; the default when the file,
// the section or the key is missing. An existing empty value gives "".
std::string LiesIniWert(const std::string& pfad, std::string_view sektion,
                        std::string_view schluessel, std::string_view vorgabe);

// Sets the key, creating the file, the section or the key as needed; every
// other line of the file stays as it was, and so does the file's encoding.
// False when the file cannot be written (nothing changed then).
bool SchreibeIniWert(const std::string& pfad, std::string_view sektion, std::string_view schluessel,
                     std::string_view wert);

// Gives the owner write permission, keeping the other permission bits; the
// stand-in for clearing a read-only attribute. False when it fails.
bool MacheBeschreibbar(const std::string& pfad);

// The working directory at this moment followed by "/sprache.ini".
std::string SprachDateiPfad();
