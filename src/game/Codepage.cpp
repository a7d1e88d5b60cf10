// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Codepage.h"

#include <cstdint>

namespace {

// Code points of bytes 0x80..0x9F; 0 marks the five unassigned bytes, which
// stand for the C1 control of the same value, both ways, so that every byte
// of a name survives a round trip through UTF-8.
constexpr char32_t Bereich80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// A zero slot falls through to the plain return, so the unassigned byte 0x81 becomes U+0081; bytes
// from 0xA0 up equal their code points.
char32_t ZuCodepoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && Bereich80[b - 0x80]) return Bereich80[b - 0x80];
    return b;
}

// The lead byte carries the length and the top bits, each following byte six more: U+20AC is
// written as E2 82 AC.
void HaengeUtf8An(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; returns its length, or 0 when invalid.
std::size_t Dekodiere(std::string_view s, std::size_t i, char32_t& c) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t n;
    if (b < 0x80) {
        c = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        n = 2;
        c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        c = b & 0x07;
    } else {
        return 0;
    }
    // Must precede the loop, which reads up to s[i + n - 1]; a sequence cut off by the end of the
    // text counts as invalid.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) return 0;
        c = (c << 6) | (f & 0x3F);
    }
    // Indexed by length, the smallest code point that needs that many bytes. It rejects overlong
    // forms: C1 81 decodes to 0x41, below 0x80. Surrogates and values above 0x10FFFF fail as well.
    static constexpr char32_t Minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Minimum[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

} // namespace

std::string Cp1252ZuUtf8(std::string_view cp1252) {
    // Plain ASCII, most of every text, is the same in both.
    bool ascii = true;
    for (char ch : cp1252) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    if (ascii) return std::string(cp1252);
    std::string s;
    // Only an estimate: a byte such as 0x80 grows to three bytes, and the string then reallocates.
    s.reserve(cp1252.size() * 2);
    for (char ch : cp1252) HaengeUtf8An(s, ZuCodepoint(static_cast<unsigned char>(ch)));
    return s;
}

std::string Utf8ZuCp1252(std::string_view utf8) {
    std::string s;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c;
        std::size_t n = Dekodiere(utf8, i, c);
        if (n == 0) {
            // Only one byte is skipped, so decoding resumes right behind it and a valid character
            // there is still recognised.
            s += utf8[i++];
            continue;
        }
        i += n;
        // The order keeps the table index in range: c < 0x80 is settled first, so the last test
        // sees only 0x80..0x9F. U+0081 passes as byte 0x81, but U+0080 goes on to the search and
        // ends as '?'.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c <= 0x9F && !Bereich80[c - 0x80])) {
            s += static_cast<char>(c);
            continue;
        }
        char ersatz = '?';
        // Finds U+20AC at k = 0 and gives 0x80. The zero slots cannot match, since c is at least
        // 0x80 here.
        for (int k = 0; k < 32; ++k)
            if (Bereich80[k] == c) ersatz = static_cast<char>(0x80 + k);
        s += ersatz;
    }
    return s;
}

// Stops at the first invalid sequence; empty input counts as valid.
bool IstUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t c;
        std::size_t n = Dekodiere(bytes, i, c);
        if (n == 0) return false;
        i += n;
    }
    return true;
}
