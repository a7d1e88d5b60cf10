// SPDX-License-Identifier: GPL-3.0-or-later
// The tournament record: the whole state of a tournament in memory and, byte
// for byte, the whole content of a tournament file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little,
              "tournament files are little-endian and are used as they stand in memory");

// A length-prefixed string of at most N bytes in Windows-1252. Bytes beyond
// the length are kept as they are, since saving writes them back unchanged.
template <std::size_t N> struct TShortString {
    std::uint8_t Laenge;
    char Zeichen[N];
};

struct TTurnier {
    TShortString<5> Kennung;
    std::uint8_t Reserviert[6];
    std::int32_t Brett[26];
    std::uint8_t AmZug;
    std::uint8_t Gegner;
    TShortString<10> Name1;
    TShortString<10> Name2;
    std::uint8_t MitZughilfe;
    std::uint8_t MitTon;
    std::uint8_t MitMusik;
    std::uint8_t SpielNr;
    std::uint16_t Punkte1;
    std::uint16_t Punkte2;
    std::uint8_t Regel;
    std::uint8_t ErlaubtSenkrecht;
    std::uint8_t ErlaubtWaagerecht;
    std::uint8_t ErlaubtTausch;
    std::uint8_t Zeitmodus;
    std::uint8_t Fuellung[3];
    std::int32_t Zeitlimit;
    std::int32_t Restzeit1;
    std::int32_t Restzeit2;
};

static_assert(std::is_standard_layout_v<TTurnier> && std::is_trivially_copyable_v<TTurnier>);
static_assert(sizeof(TTurnier) == 168);
static_assert(offsetof(TTurnier, Kennung) == 0);
static_assert(offsetof(TTurnier, Reserviert) == 6);
static_assert(offsetof(TTurnier, Brett) == 12);
static_assert(offsetof(TTurnier, AmZug) == 116);
static_assert(offsetof(TTurnier, Gegner) == 117);
static_assert(offsetof(TTurnier, Name1) == 118);
static_assert(offsetof(TTurnier, Name2) == 129);
static_assert(offsetof(TTurnier, MitZughilfe) == 140);
static_assert(offsetof(TTurnier, MitTon) == 141);
static_assert(offsetof(TTurnier, MitMusik) == 142);
static_assert(offsetof(TTurnier, SpielNr) == 143);
static_assert(offsetof(TTurnier, Punkte1) == 144);
static_assert(offsetof(TTurnier, Punkte2) == 146);
static_assert(offsetof(TTurnier, Regel) == 148);
static_assert(offsetof(TTurnier, ErlaubtSenkrecht) == 149);
static_assert(offsetof(TTurnier, ErlaubtWaagerecht) == 150);
static_assert(offsetof(TTurnier, ErlaubtTausch) == 151);
static_assert(offsetof(TTurnier, Zeitmodus) == 152);
static_assert(offsetof(TTurnier, Fuellung) == 153);
static_assert(offsetof(TTurnier, Zeitlimit) == 156);
static_assert(offsetof(TTurnier, Restzeit1) == 160);
static_assert(offsetof(TTurnier, Restzeit2) == 164);

// The text of a short string as stored (Windows-1252 bytes); a length byte
// above the capacity is read as the capacity.
template <std::size_t N> std::string Text(const TShortString<N>& s) {
    std::size_t n = s.Laenge <= N ? s.Laenge : N;
    return std::string(s.Zeichen, n);
}

// Stores at most N bytes of a Windows-1252 text; bytes beyond stay untouched.
template <std::size_t N> void Setze(TShortString<N>& s, std::string_view text) {
    std::size_t n = text.size() <= N ? text.size() : N;
    s.Laenge = static_cast<std::uint8_t>(n);
    for (std::size_t i = 0; i < n; ++i) s.Zeichen[i] = text[i];
}

// A record with every byte zero, as at program start.
TTurnier LeeresTurnier();
