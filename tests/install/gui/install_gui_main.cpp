// The entry of the installer's widget tests: one QApplication for all of them.

#include "install/gui/test_hooks.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // ctest sets the platform for each test; listing the tests at build time runs this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A dialog or box the test did not script, or a script step never used, fails the test.
    install::TInstallHooks::SetProblemReporter([](const std::string& problem) { ADD_FAILURE() << problem; });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
