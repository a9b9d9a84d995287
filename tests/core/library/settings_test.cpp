#include "library/settings.h"

#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::HasSubstr;

// Whatever the file holds, reading it never fails: a choice it does not state plainly is clear.
TEST(SettingsTest, ReadsLeniently) {
    struct Case {
        const char* Contents;
        bool Balanced;
    };
    const Case cases[] = {
        {"balanced-quiz=1\n", true},        {"balanced-quiz=1\r\n", true},
        {"other=0\nbalanced-quiz=1", true}, {"balanced-quiz=0\n", false},
        {"balanced-quiz=yes\n", false},     {"balanced-quiz = 1\n", false},
        {"balanced-quiz\n=1\n", false},     {"", false},
        {"\x01\xff\n=\n==\n", false},
    };
    TTempFolder folder;
    const std::string path = folder.File(SettingsFileName);
    for (const Case& c : cases) {
        WriteFileText(path, c.Contents);
        EXPECT_EQ(TSettings::Read(path).Flag(BalancedQuizSetting), c.Balanced) << c.Contents;
    }
    EXPECT_FALSE(TSettings::Read(folder.File("missing")).Flag(BalancedQuizSetting));
    EXPECT_FALSE(TSettings::Read(folder.Path.string()).Flag(BalancedQuizSetting)) << "a folder";
    WriteFileText(path, std::string(70 * 1024, 'x') + "\nbalanced-quiz=1\n");
    EXPECT_FALSE(TSettings::Read(path).Flag(BalancedQuizSetting)) << "read only as far as the limit";
}

// Setting one choice keeps the others the file held, and a read gives back what was written.
TEST(SettingsTest, WritesEveryChoiceBack) {
    TTempFolder folder;
    const std::string path = folder.File(SettingsFileName);
    WriteFileText(path, "print=1\nbalanced-quiz=0\n");
    TSettings settings = TSettings::Read(path);
    settings.SetFlag(BalancedQuizSetting, true);
    ASSERT_TRUE(settings.Write(path).Sound);
    EXPECT_EQ(ReadFileText(path), "balanced-quiz=1\nprint=1\n");
    EXPECT_TRUE(TSettings::Read(path).Flag("print"));
    settings.SetFlag(BalancedQuizSetting, false);
    ASSERT_TRUE(settings.Write(path).Sound);
    EXPECT_FALSE(TSettings::Read(path).Flag(BalancedQuizSetting));
}

TEST(SettingsTest, AFailedWriteSaysWhyAndLeavesTheFile) {
    TTempFolder folder;
    const std::filesystem::path blocked = folder.Path / SettingsFileName;
    std::filesystem::create_directory(blocked);
    const TWriteOutcome outcome = TSettings().Write(blocked.string());
    EXPECT_FALSE(outcome.Sound);
    EXPECT_THAT(outcome.Reason, HasSubstr(SettingsFileName));
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
}
