// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion between the Windows-1252 bytes of tournament files and language
// files and the UTF-8 used everywhere else in the program.
#pragma once

#include <string>
#include <string_view>

// Every byte has a character, and Utf8ZuCp1252 gives the byte back: the
// five bytes that Windows-1252 leaves unassigned become the C1 controls of
// the same value.
std::string Cp1252ZuUtf8(std::string_view cp1252);

// Characters that Windows-1252 cannot hold become '?'. Invalid UTF-8 bytes
// are taken as Windows-1252 already.
std::string Utf8ZuCp1252(std::string_view utf8);

// True when the bytes are valid UTF-8 (plain ASCII included).
bool IstUtf8(std::string_view bytes);
