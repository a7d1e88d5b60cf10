// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file's whole content in one step, for the tournament files and
// the language file: whatever happens during the write (a full disk, a file
// size limit, the program killed), the file holds either its old or its new
// content, and no temporary file stays behind for good.
#pragma once

#include <string>
#include <string_view>

// Writes `daten` as the new content of the file at `pfad`. A symbolic link
// (also one whose target does not exist yet) stays a link; the file it
// points at gets the content. An existing file keeps its access rights and
// must be a regular file we may write to. False on any failure, and then the
// old file is untouched. A write the system refuses for its size is an
// ordinary failure, not the end of the program.
bool SchreibeAtomar(const std::string& pfad, std::string_view daten);

// The file a write to `pfad` really changes: the end of its chain of
// symbolic links. Empty when the chain does not end (a loop) or the path
// cannot name a file.
std::string Linkziel(const std::string& pfad);

// The part of a temporary file's name that marks it as ours; a file so
// named without a living writer is removed by the next write in its folder.
inline constexpr std::string_view TempKennung = ".wupe-tmp-";
