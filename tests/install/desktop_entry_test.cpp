#include "install/desktop_entry.h"
#include "install/menu_group.h"

#include "environment.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ExecArgument, QuotesAndEscapesAsDesktopEntriesRequire) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/kemtutor", "/home/ann/kemtutor"},
        {"/home/ann/Kem Tutor", "\"/home/ann/Kem Tutor\""},
        {"/home/ann/\"Kem\"", "\"/home/ann/\\\\\"Kem\\\\\"\""},
        {"/home/ann/it's", "\"/home/ann/it's\""},
        {"/home/ann/a\\b", "\"/home/ann/a\\\\\\\\b\""},
        {"/home/ann/$HOME", "\"/home/ann/\\\\$HOME\""},
        {"/home/ann/`id`", "\"/home/ann/\\\\`id\\\\`\""},
        {"/home/ann/a;b&c|d", "\"/home/ann/a;b&c|d\""},
    };
    for (auto [argument, exec] : cases)
        EXPECT_EQ(install::ExecArgument(argument), exec) << argument;
}

// Spaces, quotes, a backslash and a '$' in one folder.
constexpr const char* Folder = "/home/ann/Kem \"Tutor\" \\ $HOME";

TEST(DesktopEntry, TutorEntryStartsTheTutorInItsFolder) {
    EXPECT_EQ(install::TutorEntry(Folder),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Kemtutor\n"
              "Exec=\"/home/ann/Kem \\\\\"Tutor\\\\\" \\\\\\\\ \\\\$HOME/kemtutor\"\n"
              "Path=/home/ann/Kem \"Tutor\" \\\\ $HOME\n"
              "Icon=kemtutor\n"
              "Terminal=false\n");
}

TEST(DesktopEntry, ReadMeEntryOpensTheReadMe) {
    EXPECT_EQ(install::ReadMeEntry(Folder),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=ReadMe\n"
              "Exec=xdg-open \"/home/ann/Kem \\\\\"Tutor\\\\\" \\\\\\\\ \\\\$HOME/readme.txt\"\n"
              "Icon=text-x-generic\n"
              "Terminal=false\n");
    // A folder ending in '/' gives no doubled one.
    EXPECT_NE(install::ReadMeEntry("/opt/kemtutor/").find("Exec=xdg-open /opt/kemtutor/readme.txt\n"),
              std::string::npos);
}

TEST(DesktopEntry, KeepsSpacesThatEndTheFolder) {
    EXPECT_EQ(install::EscapeString("/opt/kem  "), "/opt/kem\\s\\s");
    EXPECT_EQ(install::EscapeString("/opt/a b"), "/opt/a b");
    EXPECT_NE(install::TutorEntry("/opt/kem ").find("Exec=\"/opt/kem /kemtutor\"\nPath=/opt/kem\\s\n"),
              std::string::npos);
}

TEST(XdgFolders, ComeFromTheEnvironmentWhenAbsolute) {
    {
        TEnvironmentVariable data("XDG_DATA_HOME", "/data");
        TEnvironmentVariable config("XDG_CONFIG_HOME", "/config");
        const install::TXdgFolders xdg = install::XdgFolders("/home/ann");
        EXPECT_EQ(xdg.DataHome, "/data");
        EXPECT_EQ(xdg.ConfigHome, "/config");
    }
    TEnvironmentVariable data("XDG_DATA_HOME", "relative/data");
    TEnvironmentVariable config("XDG_CONFIG_HOME", std::nullopt);
    const install::TXdgFolders xdg = install::XdgFolders("/home/ann");
    EXPECT_EQ(xdg.DataHome, "/home/ann/.local/share");
    EXPECT_EQ(xdg.ConfigHome, "/home/ann/.config");
}

TEST(CreateMenuGroup, WritesTheSubmenuWithItsTwoEntries) {
    TTempFolder temp;
    const install::TXdgFolders xdg{temp.Path / "data", temp.Path / "config"};
    ASSERT_EQ(install::CreateMenuGroup(Folder, xdg, "<svg/>"), "");
    EXPECT_EQ(ReadFileText(temp.File("data/applications/kemtutor.desktop")), install::TutorEntry(Folder));
    EXPECT_EQ(ReadFileText(temp.File("data/applications/kemtutor-readme.desktop")),
              install::ReadMeEntry(Folder));
    EXPECT_EQ(ReadFileText(temp.File("data/icons/hicolor/scalable/apps/kemtutor.svg")), "<svg/>");
    EXPECT_EQ(ReadFileText(temp.File("data/desktop-directories/kemtutor.directory")), "[Desktop Entry]\n"
                                                                                      "Type=Directory\n"
                                                                                      "Name=Kem Tutor\n"
                                                                                      "Icon=kemtutor\n");
    EXPECT_EQ(ReadFileText(temp.File("config/menus/applications-merged/kemtutor.menu")),
              "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
              "<Menu>\n"
              "  <Name>Applications</Name>\n"
              "  <Menu>\n"
              "    <Name>Kem Tutor</Name>\n"
              "    <Directory>kemtutor.directory</Directory>\n"
              "    <Include>\n"
              "      <Filename>kemtutor.desktop</Filename>\n"
              "      <Filename>kemtutor-readme.desktop</Filename>\n"
              "    </Include>\n"
              "  </Menu>\n"
              "</Menu>\n");
}

TEST(CreateMenuGroup, SaysWhyItFailed) {
    TTempFolder temp;
    WriteFileText(temp.File("data"), "a file where the folder should be");
    EXPECT_NE(install::CreateMenuGroup(Folder, {temp.Path / "data", temp.Path / "config"}, "<svg/>")
                  .find("cannot create the folder " + temp.File("data")),
              std::string::npos);
}

} // namespace
