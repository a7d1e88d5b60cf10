// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Codepage.h"

#include <gtest/gtest.h>

#include <string>

// Every byte of a name survives the way through the settings dialog and
// back, the five bytes that Windows-1252 leaves unassigned included.
TEST(Codepage, JedesByteUeberstehtDieRundreise) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Cp1252ZuUtf8(byte);
        EXPECT_TRUE(IstUtf8(utf8)) << "byte " << b;
        EXPECT_EQ(Utf8ZuCp1252(utf8), byte) << "byte " << b;
    }
}

TEST(Codepage, Zeichen) {
    const struct {
        std::string cp1252;
        std::string utf8;
    } faelle[] = {
        {"J\xFCrgen", "Jürgen"},
        {"\x80\x9C\x92", "€œ’"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Cp1252ZuUtf8(f.cp1252), f.utf8);
        EXPECT_EQ(Utf8ZuCp1252(f.utf8), f.cp1252);
    }
    // What Windows-1252 cannot hold, and bytes that are no UTF-8.
    EXPECT_EQ(Utf8ZuCp1252("a\u4E2D\U0001F600b"), "a??b");
    EXPECT_EQ(Utf8ZuCp1252("\xFC\xC3"), "\xFC\xC3");
    EXPECT_FALSE(IstUtf8("\xC0\x80"));
    EXPECT_FALSE(IstUtf8("\xED\xA0\x80"));
}
