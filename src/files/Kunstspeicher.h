// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own scratch folder for drawn pictures (the board and the
// stones), kept so that they are drawn once per build, not at every start.
// Whatever lies in that folder is the user's to break: a file is only
// believed when it is a regular file, read at once, whose header names the
// expected shape and whose checksum matches its pixels. Writing never leaves
// the folder (a link in a picture's place is replaced, never followed) and
// never waits on anything but the disk. Every failure just means "draw it".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// What a picture's bytes mean; all of it must match for a file to be read.
struct Kunstform {
    std::uint32_t breite = 0, hoehe = 0, zeilenbytes = 0, format = 0, faktor = 0;
    std::size_t Bytes() const { return std::size_t(zeilenbytes) * hoehe; }
};

// Reads the picture `name` of the folder `ordner` into `pixel`, which holds
// form.Bytes() bytes. False, with `pixel` in any state, for anything but a
// verified file: none, a link, a FIFO, a device, a folder, a file of another
// size, shape or format version, or one whose pixels do not match their
// checksum. Never blocks on a special file.
bool LiesKunst(const std::string& ordner, std::string_view name, const Kunstform& form,
               std::span<std::byte> pixel);

// Stores `pixel` as the picture `name` in `ordner` (created if missing, but
// never through a link in its own place). What stands at `name` is replaced
// by a regular file, whatever it was; the other entries whose names begin
// with `altlast` (older builds' pictures) go. False when the picture could not
// be stored: the folder is a file, a link, not writable or full, or the file
// size limit is smaller than the picture; nothing is left half-written.
bool SchreibeKunst(const std::string& ordner, std::string_view name, std::string_view altlast,
                   const Kunstform& form, std::span<const std::byte> pixel);

// The checksum the files carry: 64 bits over all bytes, every byte and its
// place counting.
std::uint64_t Kunstpruefsumme(std::span<const std::byte> daten);
