// SPDX-License-Identifier: GPL-3.0-or-later
// Test main for window code: one QApplication for all tests, offscreen
// unless the caller chose a platform.
#include "lang/Fenstertexte.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The texts shown are program-wide: each test begins with German, whatever
// language the one before chose.
struct DeutschZuBeginn : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        SetzeFenstertexte(DeutscheFenstertexte());
    }
};

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeutschZuBeginn);
    return RUN_ALL_TESTS();
}
