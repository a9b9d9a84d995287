#pragma once

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <string>

#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own (tmpfs) for one test, to be filled or made read-only. Mounting
// needs root: without it the test is skipped.
class TSmallDisk {
public:
    explicit TSmallDisk(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes);
        Mounted = ::geteuid() == 0 && ::mount("tmpfs", Temp.Path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~TSmallDisk() {
        if (Mounted)
            ::umount2(Temp.Path.c_str(), MNT_DETACH);
    }
    TSmallDisk(const TSmallDisk&) = delete;
    TSmallDisk& operator=(const TSmallDisk&) = delete;

    bool MakeReadOnly() const {
        return ::mount(nullptr, Temp.Path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    static constexpr const char* NeedsRoot = "mounting a tmpfs needs root";

    bool Mounted = false;
    TTempFolder Temp;
    const std::filesystem::path& Path = Temp.Path;
};
