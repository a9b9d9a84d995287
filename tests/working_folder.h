#pragma once
// A fresh temporary folder made the working folder for the life of the object, where the program
// reads and writes its data files.

#include <filesystem>
#include <string>

class TWorkingFolder {
public:
    TWorkingFolder() : Previous(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kemtutor-test-XXXXXX").string();
        Path = mkdtemp(pattern.data());
        std::filesystem::current_path(Path);
    }
    ~TWorkingFolder() {
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Path);
    }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

    const std::filesystem::path& Folder() const { return Path; }

private:
    std::filesystem::path Previous;
    std::filesystem::path Path;
};
