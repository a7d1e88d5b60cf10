// SPDX-License-Identifier: GPL-3.0-or-later
// The sound that stands in for a wave file that is missing or cannot be
// read: a short, soft two-note chime made in memory, so that a broken
// installation still answers a click audibly without a message.
#pragma once

#include <cstdint>
#include <vector>

// A complete RIFF wave file (44100 Hz, 16 bit, mono) of the chime.
std::vector<std::uint8_t> ErsatzklangWav();
