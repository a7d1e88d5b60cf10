// SPDX-License-Identifier: GPL-3.0-or-later
// Where the tests' data lies: the tests folder of the source tree, fixed
// when the test is built, so that a test finds its files from whatever
// folder it is run.
#pragma once

#include <filesystem>

inline std::filesystem::path Testdaten(const std::filesystem::path& relativ = {}) {
    return std::filesystem::path(WUPE_TESTDATEN) / relativ;
}
