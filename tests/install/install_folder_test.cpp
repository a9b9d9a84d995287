#include "install/install_folder.h"

#include <gtest/gtest.h>

namespace {

using install::InstallFolder;

struct TFolderCase {
    const char* Text;
    std::optional<std::string> Folder;
};

TEST(InstallFolder, IsAnAbsolutePathOrOneFromTheHomeFolder) {
    const TFolderCase cases[] = {
        {"/home/ann/kemtutor", "/home/ann/kemtutor"},
        {"/", "/"},
        {"/opt/Kem Tutor/", "/opt/Kem Tutor/"},
        {"/home/ann/k\xC3\xA9mtutor", "/home/ann/k\xC3\xA9mtutor"},
        {"/home/ann/no\xC2\xA0"
         "break",
         "/home/ann/no\xC2\xA0"
         "break"}, // U+00A0 is no control
        {"~/kemtutor", "/home/ann/kemtutor"},
        {"~/", "/home/ann/"},
        {"~/My \"Kem\" 100%", "/home/ann/My \"Kem\" 100%"},
        {"", std::nullopt},
        {"kemtutor", std::nullopt},
        {"./kemtutor", std::nullopt},
        {"~", std::nullopt},
        {"~ann/kemtutor", std::nullopt},
        {" /home/ann/kemtutor", std::nullopt},
        {"C:\\KEMTUTOR", std::nullopt},
    };
    for (const TFolderCase& c : cases)
        EXPECT_EQ(InstallFolder(c.Text, "/home/ann"), c.Folder) << c.Text;
}

TEST(InstallFolder, RefusesControlCharacters) {
    for (const char* text : {"/home/ann/kem\ntutor", "/home/ann/kem\rtutor", "/home/ann/kem\ttutor",
                             "~/kem\ntutor", "/home/ann/\x1b[31m", "/home/ann/kem\x7Ftutor",
                             "/home/ann/kem\xC2\x85tutor", "/home/ann/kem\xC2\x9Ftutor"})
        EXPECT_EQ(InstallFolder(text, "/home/ann"), std::nullopt) << text;
    EXPECT_EQ(InstallFolder(std::string("/home/ann/kem\0tutor", 19), "/home/ann"), std::nullopt);
}

TEST(InstallFolder, NeedsAnAbsoluteHomeForTilde) {
    EXPECT_EQ(InstallFolder("~/kemtutor", ""), std::nullopt);
    EXPECT_EQ(InstallFolder("~/kemtutor", "home/ann"), std::nullopt);
    EXPECT_EQ(InstallFolder("~/kemtutor", "/home/a\nb"), std::nullopt);
}

TEST(InitialFolderText, IsTheHomeFolderAndKemtutorWhenItFits) {
    EXPECT_EQ(install::InitialFolderText("/home/ann"), "/home/ann/kemtutor");
    const std::string fits = "/" + std::string(90, 'h'); // 91 characters and "/kemtutor" make 100
    EXPECT_EQ(install::InitialFolderText(fits), fits + "/kemtutor");
    EXPECT_EQ(install::InitialFolderText(fits + "h"), "~/kemtutor");
    // Characters, not bytes: "é" is two bytes.
    const std::string accented = "/" + std::string(89, 'h') + "\xC3\xA9";
    EXPECT_EQ(install::InitialFolderText(accented), accented + "/kemtutor");
    EXPECT_EQ(install::InitialFolderText(""), "~/kemtutor");
}

} // namespace
