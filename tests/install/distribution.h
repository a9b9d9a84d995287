#pragma once

#include "install/copy_plan.h"

#include "temp_folder.h"

// Makes folder a distribution folder: each of the five files holds its name and " content\n".
inline void WriteDistribution(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const install::TFileToCopy& file : install::FilesToCopy)
        WriteFileText((folder / file.Name).string(), std::string(file.Name) + " content\n");
}
