#pragma once
// A fresh temporary folder made the working folder for the life of the object, where the program
// reads and writes its data files.

#include "temp_folder.h"

class TWorkingFolder {
public:
    TWorkingFolder() : Previous(std::filesystem::current_path()) { std::filesystem::current_path(Temp.Path); }
    ~TWorkingFolder() { std::filesystem::current_path(Previous); }
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

private:
    TTempFolder Temp; // made first and removed last, after the old working folder is back
    std::filesystem::path Previous;
};
