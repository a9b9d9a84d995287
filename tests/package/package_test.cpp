// The Debian package as CPack makes it from the install rules: its files, its control fields, the
// programs and data it installs, and what lintian says of it.

#include "command_output.h"
#include "temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

const std::string AppId = KEM_APP_ID;

class PackageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Folder = new TTempFolder;
        const TCommandOutput made = RunCommand(std::string("'") + KEM_CPACK + "' -G DEB --config '" +
                                               KEM_CPACK_CONFIG + "' -B '" + Folder->Path.string() + "'");
        ASSERT_EQ(made.Exit, 0) << made.Text;
        for (const auto& entry : fs::directory_iterator(Folder->Path))
            if (entry.path().extension() == ".deb")
                Package = entry.path().string();
    }
    static void TearDownTestSuite() { delete Folder; }

    void SetUp() override { ASSERT_FALSE(Package.empty()) << "CPack made no .deb"; }

    static std::string Field(const std::string& name) {
        std::string value = Output("dpkg-deb -f '" + Package + "' " + name);
        while (!value.empty() && value.back() == '\n')
            value.pop_back();
        return value;
    }

    static TTempFolder* Folder;
    static std::string Package;
};

TTempFolder* PackageTest::Folder = nullptr;
std::string PackageTest::Package;

TEST_F(PackageTest, IsNamedAfterThePackageVersionAndArchitecture) {
    const std::string arch = Output("dpkg --print-architecture");
    EXPECT_EQ(fs::path(Package).filename(),
              "kemtutor_" KEM_VERSION "_" + arch.substr(0, arch.size() - 1) + ".deb");
}

TEST_F(PackageTest, HoldsTheFilesOfTheInstallRules) {
    std::vector<std::string> files;
    std::istringstream listing(Output("dpkg-deb -c '" + Package + "'"));
    for (std::string line; std::getline(listing, line);)
        if (line.starts_with('-'))
            files.push_back(line.substr(line.find(" ./") + 1));
    std::sort(files.begin(), files.end());
    const std::string icons = "./usr/share/icons/hicolor/";
    std::vector<std::string> expected = {
        "./usr/bin/kemtutor",
        "./usr/bin/kemtutor-rxn",
        "./usr/share/applications/" + AppId + ".desktop",
        "./usr/share/doc/kemtutor/changelog.gz",
        "./usr/share/doc/kemtutor/copyright",
        "./usr/share/doc/kemtutor/results-format.md",
        icons + "128x128/apps/" + AppId + ".png",
        icons + "256x256/apps/" + AppId + ".png",
        icons + "48x48/apps/" + AppId + ".png",
        icons + "scalable/apps/" + AppId + ".svg",
        "./usr/share/kemtutor/kemtutor.hed",
        "./usr/share/kemtutor/kemtutor.html",
        "./usr/share/kemtutor/kemtutor.rxn",
        "./usr/share/man/man1/kemtutor-rxn.1.gz",
        "./usr/share/man/man1/kemtutor.1.gz",
        "./usr/share/metainfo/" + AppId + ".metainfo.xml",
    };
    EXPECT_THAT(files, ElementsAreArray(expected));
}

// The dependencies are read from the programs: the Qt libraries they link, never a tool that only
// building or testing needs; the one added by hand is the formula style's font.
TEST_F(PackageTest, DescribesItselfAndDependsOnWhatTheProgramsLink) {
    EXPECT_EQ(Field("Package"), "kemtutor");
    EXPECT_EQ(Field("Version"), KEM_VERSION);
    EXPECT_THAT(Field("Maintainer"), AllOf(HasSubstr("<"), HasSubstr("@"), HasSubstr(">")));
    EXPECT_EQ(Field("Section"), "education");
    const std::string depends = Field("Depends");
    for (const char* library :
         {"libqt6widgets6", "libqt6svg6", "libqt6printsupport6", "libstdc++6", "fonts-dejavu-core"})
        EXPECT_THAT(depends, HasSubstr(library));
    for (const char* tool : {"-dev", "gtest", "benchmark", "clang", "cmake"})
        EXPECT_THAT(depends, Not(HasSubstr(tool)));
    EXPECT_THAT(Field("Description"),
                StartsWith("tutor for writing net ionic equations\n Kem Tutor drills chemistry students"));
}

TEST_F(PackageTest, InstallsTheProjectsDataAndProgramsOfItsVersion) {
    const fs::path root = Folder->Path / "root";
    ASSERT_EQ(RunCommand("dpkg-deb -x '" + Package + "' '" + root.string() + "'").Exit, 0);
    const fs::path data = root / "usr/share/kemtutor";
    EXPECT_EQ(ReadFileText((data / "kemtutor.rxn").string()), ReadFileText(KEM_SAMPLE_RXN));
    for (const char* name : {"kemtutor.hed", "kemtutor.html"})
        EXPECT_EQ(ReadFileText((data / name).string()), ReadFileText(std::string(KEM_DATA_DIR "/") + name))
            << name;
    const std::string entry = ReadFileText((root / "usr/share/applications" / (AppId + ".desktop")).string());
    EXPECT_THAT(entry, HasSubstr("\nExec=kemtutor --user-folder\n"));
    EXPECT_THAT(entry, HasSubstr("\nIcon=" + AppId + "\n"));
    for (const char* program : {"kemtutor", "kemtutor-rxn"}) {
        const TCommandOutput version =
            RunCommand("'" + (root / "usr/bin" / program).string() + "' --version");
        EXPECT_EQ(version.Exit, 0) << program;
        EXPECT_EQ(version.Text, std::string(program) + " " KEM_VERSION "\n");
    }
    const std::string page =
        Output("zcat '" + (root / "usr/share/man/man1/kemtutor-rxn.1.gz").string() + "'");
    EXPECT_THAT(page, StartsWith(".TH KEMTUTOR-RXN 1 \"\" \"Kem Tutor " KEM_VERSION "\""));
}

TEST_F(PackageTest, LintianFindsNoError) {
    if (std::string(KEM_LINTIAN).empty())
        GTEST_SKIP() << "lintian is not installed";
    const TCommandOutput lintian =
        RunCommand(std::string("'") + KEM_LINTIAN + "' --fail-on error '" + Package + "'");
    EXPECT_EQ(lintian.Exit, 0) << lintian.Text;
    std::cout << lintian.Text; // the warnings, for the log
}

} // namespace
