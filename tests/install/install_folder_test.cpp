/*
 * Checks how the text typed for the installation folder becomes a path or a refusal, given the
 * user's home folder. Tables pair a text with the expected choice, where a refusal has an empty
 * folder and a message. The functions get the home as an argument, so the tests touch neither the
 * environment nor the disk.
 */
#include "install/install_folder.h"

#include <gtest/gtest.h>

namespace install {

// GoogleTest finds this by the argument's namespace, so it must stand in install for failures to
// print both fields.
void PrintTo(const TFolderChoice& choice, std::ostream* out) {
    *out << "{\"" << choice.Folder << "\", \"" << choice.Problem << "\"}";
}

} // namespace install

namespace {

using install::InstallFolder;

struct TFolderCase {
    std::string Text;
    install::TFolderChoice Choice;
};

// The refusal shared by texts that give no usable absolute path.
const install::TFolderChoice NoPath{"", install::NoPathText};

// Sixteen names of 250 bytes, then one of last bytes: 4016 + 1 + last bytes in all.
std::string DeepPath(std::size_t last) {
    // Names of 250 bytes stay under the limit for one name, so only the total decides:
    // DeepPath(56) has 4073 bytes and is taken, DeepPath(57) has 4074 and is refused.
    std::string path;
    for (int i = 0; i < 16; ++i)
        path += "/" + std::string(250, 'k');
    return path + "/" + std::string(last, 'k');
}

TEST(InstallFolder, IsAnAbsolutePathOrOneFromTheHomeFolder) {
    // Accepted text is not tidied: a slash at the end stays, and a leading space makes the path
    // relative. Only "~/" stands for the home, not "~" or "~ann".
    const TFolderCase cases[] = {
        {"/home/ann/kemtutor", {"/home/ann/kemtutor", ""}},
        {"/", {"/", ""}},
        {"/opt/Kem Tutor/", {"/opt/Kem Tutor/", ""}},
        {"/home/ann/k\xC3\xA9mtutor", {"/home/ann/k\xC3\xA9mtutor", ""}},
        {"/home/ann/no\xC2\xA0"
         "break",
         {"/home/ann/no\xC2\xA0"
          "break",
          ""}}, // U+00A0 is no control
        {"~/kemtutor", {"/home/ann/kemtutor", ""}},
        {"~/", {"/home/ann/", ""}},
        {"~/My \"Kem\"", {"/home/ann/My \"Kem\"", ""}},
        {"", NoPath},
        {"kemtutor", NoPath},
        {"./kemtutor", NoPath},
        {"~", NoPath},
        {"~ann/kemtutor", NoPath},
        {" /home/ann/kemtutor", NoPath},
        {"C:\\KEMTUTOR", NoPath},
        {"~/My Kem 100%", {"", install::PercentText}},
        {"/opt/%k", {"", install::PercentText}},
        // A name of 255 bytes is the most the system takes; the path with the longest file the
        // installation makes in it must stay under 4096.
        {"/opt/" + std::string(255, 'k'), {"/opt/" + std::string(255, 'k'), ""}},
        {"/opt/" + std::string(256, 'k'), {"", install::TooLongText}},
        {DeepPath(56), {DeepPath(56), ""}},
        {DeepPath(57), {"", install::TooLongText}},
    };
    for (const TFolderCase& c : cases)
        EXPECT_EQ(InstallFolder(c.Text, "/home/ann"), c.Choice) << c.Text;
}

TEST(InstallFolder, RefusesControlCharacters) {
    // Besides the ASCII controls and 0x7F, this covers U+0085 and U+009F in their two-byte UTF-8
    // form; U+009F is the last before the accepted U+00A0.
    for (const char* text : {"/home/ann/kem\ntutor", "/home/ann/kem\rtutor", "/home/ann/kem\ttutor",
                             "~/kem\ntutor", "/home/ann/\x1b[31m", "/home/ann/kem\x7Ftutor",
                             "/home/ann/kem\xC2\x85tutor", "/home/ann/kem\xC2\x9Ftutor"})
        EXPECT_EQ(InstallFolder(text, "/home/ann"), NoPath) << text;
    // The length is given because a plain literal would end at the zero byte: 13 + 1 + 5 = 19.
    EXPECT_EQ(InstallFolder(std::string("/home/ann/kem\0tutor", 19), "/home/ann"), NoPath);
}

// The home is held to the same rules as typed text, since it becomes part of the path.
TEST(InstallFolder, NeedsAnAbsoluteHomeForTilde) {
    EXPECT_EQ(InstallFolder("~/kemtutor", ""), NoPath);
    EXPECT_EQ(InstallFolder("~/kemtutor", "home/ann"), NoPath);
    EXPECT_EQ(InstallFolder("~/kemtutor", "/home/a\nb"), NoPath);
    // The outer parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(InstallFolder("~/kemtutor", "/home/100%"), (install::TFolderChoice{"", install::PercentText}));
}

TEST(InitialFolderText, IsTheHomeFolderAndKemtutor) {
    EXPECT_EQ(install::InitialFolderText("/home/ann"), "/home/ann/kemtutor");
    const std::string longHome = "/" + std::string(200, 'h');
    EXPECT_EQ(install::InitialFolderText(longHome), longHome + "/kemtutor");
    // Without a home the text still shows the intended form, though InstallFolder refuses it for
    // an empty home.
    EXPECT_EQ(install::InitialFolderText(""), "~/kemtutor");
}

} // namespace
