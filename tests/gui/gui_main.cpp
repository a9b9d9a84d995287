// The entry of every widget test program: one QApplication for all its tests.

#include "platform/test_hooks.h"
#include "resources/gui/resource_files.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // ctest sets the platform for each test; listing the tests at build time runs this too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::UseProgramFiles(KemTutorFiles());
    // A dialog or box the test did not script, or a script step never used, fails the test.
    platform::TTestHooks::SetProblemReporter([](const std::string& problem) { ADD_FAILURE() << problem; });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
