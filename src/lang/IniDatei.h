// SPDX-License-Identifier: GPL-3.0-or-later
// Access to INI files the way the Windows private-profile functions see
// them, so a language file made for the original platform reads the same
// here. Names are matched without regard to letter case, blanks around names
// and values do not count, and the first matching section and key win.
// Files are Windows-1252 (or UTF-8, with or without byte-order mark); every
// text going in or out of these functions is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Far beyond any real language file (a few kilobytes); a larger file counts
// as broken and is not read at all, so that no look-up can stall the window.
inline constexpr std::size_t MaxIniGroesse = 1 << 20;

// An INI file read and parsed once, for any number of look-ups, and changed
// in memory before it is written back whole.
class IniDatei {
  public:
    enum class Zustand { Gelesen, Fehlt, ZuGross };

    // Reads the file at `pfad`; a missing, unreadable or oversized file (or
    // one that is no regular file) holds no entries.
    static IniDatei Lade(const std::string& pfad);
    // The same from the file's bytes.
    static IniDatei AusBytes(std::string roh);

    Zustand Stand() const { return zustand_; }
    std::string Wert(std::string_view sektion, std::string_view schluessel,
                     std::string_view vorgabe) const;
    // False, with nothing changed, when the change would make the file read
    // in another encoding (the only bytes that were no UTF-8 replaced).
    bool Setze(std::string_view sektion, std::string_view schluessel, std::string_view wert);
    // The file's bytes, in its own encoding, with every untouched line as
    // it was.
    std::string Bytes() const;

    enum class Kodierung { Cp1252, Cp1252MitBom, Utf8, Utf8MitBom };
    enum class Art { Sonstiges, Sektion, Eintrag };
    struct Zeile {
        std::string Text; // the line's bytes without its end
        std::string Ende; // "\n", "\r\n" or "" for a last line without one
        Art art = Art::Sonstiges;
        std::string Name; // section or key name, UTF-8, trimmed and folded
    };

  private:
    void Einfuegen(std::string_view sektion, std::string_view schluessel, std::string_view wert);
    void Zerlege(std::string_view roh);
    std::size_t Sektion(std::string_view gefaltet) const;

    Zustand zustand_ = Zustand::Fehlt;
    Kodierung kodierung_ = Kodierung::Cp1252;
    std::vector<Zeile> zeilen_;
};

// The value of the key, at most 2047 characters; the default when the file,
// the section or the key is missing. An existing empty value gives "".
// Each call reads the file anew: for many look-ups use IniDatei.
std::string LiesIniWert(const std::string& pfad, std::string_view sektion,
                        std::string_view schluessel, std::string_view vorgabe);

// Sets the key, creating the file, the section or the key as needed; every
// other line of the file stays as it was, and so does the file's encoding.
// The file is replaced in one step. False when it cannot be written or is
// too large to be read (nothing changed then).
bool SchreibeIniWert(const std::string& pfad, std::string_view sektion, std::string_view schluessel,
                     std::string_view wert);

// Gives the owner write permission, keeping the other permission bits; the
// stand-in for clearing a read-only attribute. False when it fails.
bool MacheBeschreibbar(const std::string& pfad);

// The working directory at this moment followed by "/sprache.ini".
std::string SprachDateiPfad();
