// The program started from the application menu (--user-folder): the user's data folder is made,
// seeded and made the working folder, or the start is refused with the reason.

#include "app/my_app.h"
#include "environment.h"
#include "platform/test_hooks.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using platform::TTestHooks;
using testing::IsEmpty;

class UseUserFolderTest : public ::testing::Test {
protected:
    UseUserFolderTest() {
        fs::create_directory(Samples);
        WriteFileText((Samples / "kemtutor.rxn").string(), "sample library");
        WriteFileText((Samples / "kemtutor.hed").string(), "sample heading");
    }
    ~UseUserFolderTest() override { fs::current_path(Previous); }

    TTempFolder Temp;
    fs::path Samples = Temp.Path / "share";
    fs::path Previous = fs::current_path();
};

TEST_F(UseUserFolderTest, TheSeededDataFolderBecomesTheWorkingFolder) {
    TEnvironmentVariable dataHome("XDG_DATA_HOME", (Temp.Path / "data").string());
    TTestHooks hooks;
    ASSERT_TRUE(UseUserFolder({QString::fromStdString(Samples.string())}));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    EXPECT_EQ(fs::current_path(), Temp.Path / "data/kemtutor");
    EXPECT_EQ(ReadFileText("kemtutor.rxn"), "sample library");
    EXPECT_EQ(ReadFileText("kemtutor.hed"), "sample heading");
}

TEST_F(UseUserFolderTest, AFolderThatCannotBeMadeIsExplainedAndTheStartRefused) {
    WriteFileText((Temp.Path / "data").string(), "");
    TEnvironmentVariable dataHome("XDG_DATA_HOME", (Temp.Path / "data").string());
    TTestHooks hooks;
    hooks.ExpectMessage(IDOK);
    EXPECT_FALSE(UseUserFolder({QString::fromStdString(Samples.string())}));
    EXPECT_THAT(hooks.Problems(), IsEmpty());
    ASSERT_EQ(hooks.Messages().size(), 1u);
    EXPECT_EQ(hooks.Messages()[0].Caption, "Warning");
    EXPECT_EQ(hooks.Messages()[0].Icon, MB_ICONEXCLAMATION);
    EXPECT_EQ(hooks.Messages()[0].Text, "Kem Tutor cannot start: cannot make the folder " +
                                            (Temp.Path / "data/kemtutor").string() + ": Not a directory.");
    EXPECT_EQ(fs::current_path(), Previous);
}
