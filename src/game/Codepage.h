// Conversion between the Windows-1252 bytes of tournament files and language
// files and the UTF-8 used everywhere else in the program.
#pragma once

#include <string>
#include <string_view>

std::string Cp1252ZuUtf8(std::string_view cp1252);

// Characters that Windows-1252 cannot hold become '?'. Invalid UTF-8 bytes
// are taken as Windows-1252 already.
std::string Utf8ZuCp1252(std::string_view utf8);

// True when the bytes are valid UTF-8 (plain ASCII included).
bool IstUtf8(std::string_view bytes);
