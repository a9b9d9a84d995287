#include "install/copy_plan.h"

#include "install/file_copy.h"
#include "install/new_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace install {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

// A file the installation has copied but not yet named.
struct TStaged {
    fs::path Copy;
    fs::path Target;
    bool Replaces; // a file of that name was there before
};

// What one installation has made, undone when it fails.
class TInstallation {
public:
    // Makes the folder and the parents it lacks; why not, or "".
    std::string MakeFolder(const fs::path& folder) {
        std::vector<fs::path> missing;
        for (fs::path part = folder.lexically_normal(); !Exists(part) && part.has_relative_path();
             part = part.parent_path())
            if (!part.filename().empty())
                missing.push_back(part);
        for (auto part = missing.rbegin(); part != missing.rend(); ++part) {
            if (::mkdir(part->c_str(), 0777) != 0)
                return Cannot("create the folder", *part, std::strerror(errno));
            MadeFolders.push_back(*part);
        }
        std::error_code error;
        if (!fs::is_directory(folder, error))
            return Cannot("use the folder", folder, "it is not a folder");
        return {};
    }

    std::string Stage(const fs::path& source, const fs::path& target) {
        fs::path copy;
        std::string failure = StageCopy(source, target, copy);
        if (failure.empty())
            Staged.push_back({copy, target, Exists(target)});
        return failure;
    }

    // Gives each copy its name; why one could not be named, or "".
    std::string Name() {
        for (TStaged& file : Staged) {
            if (::rename(file.Copy.c_str(), file.Target.c_str()) != 0)
                return Cannot("write", file.Target, std::strerror(errno));
            file.Copy.clear();
        }
        return {};
    }

    // Removes the copies not yet named and the named ones no file was there before, then the
    // folders made, which then hold nothing of this installation. A file named over an older one
    // stays: removing it would leave neither.
    void Undo() {
        for (const TStaged& file : Staged)
            if (!file.Copy.empty())
                ::unlink(file.Copy.c_str());
            else if (!file.Replaces)
                ::unlink(file.Target.c_str());
        for (auto folder = MadeFolders.rbegin(); folder != MadeFolders.rend(); ++folder)
            ::rmdir(folder->c_str());
    }

private:
    std::vector<TStaged> Staged;
    std::vector<fs::path> MadeFolders;
};

// A copy an earlier installation made beside one of its files and was stopped before naming:
// "." + the file's name + "." + the six characters mkstemp gives.
bool IsUnnamedCopy(const std::string& name) {
    for (const TFileToCopy& file : FilesToCopy) {
        const std::string start = "." + std::string(file.Name) + ".";
        if (name.size() == start.size() + 6 && name.starts_with(start) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(start.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0; }))
            return true;
    }
    return false;
}

// Removes the copies that killed installations left in the folder.
void RemoveUnnamedCopies(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsUnnamedCopy(entry.path().filename().string()) && entry.is_regular_file(error))
            fs::remove(entry.path(), error);
}

} // namespace

std::uintmax_t SpaceNeeded(const fs::path& source, const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const TFileToCopy& file : FilesToCopy)
        if (!(file.KeepExisting && Exists(folder / file.Name)))
            bytes += CopiedSize(source / file.Name);
    return bytes;
}

std::string CompletedText(const std::vector<std::string_view>& kept) {
    std::string text = "Installation process completed.";
    if (kept.empty())
        return text;
    text += "\n\n";
    for (std::size_t i = 0; i < kept.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == kept.size() ? " and " : ", ") + std::string(kept[i]);
    return text + (kept.size() == 1 ? " was already in the folder and was kept as it was."
                                    : " were already in the folder and were kept as they were.");
}

std::string FailedText(std::string_view failure) {
    return "The installation failed: " + std::string(failure) +
           ".\n\nWhat it had copied was removed, and no menu group was added.";
}

TInstallOutcome InstallFiles(const fs::path& source, const fs::path& folder,
                             const std::function<void(std::string_view)>& status,
                             const std::function<bool()>& stopped) {
    TInstallOutcome outcome;
    TInstallation installation;
    outcome.Failure = installation.MakeFolder(folder);
    for (const TFileToCopy& file : FilesToCopy) {
        if (!outcome.Failure.empty() || stopped())
            break;
        const fs::path target = folder / file.Name;
        if (file.KeepExisting && Exists(target)) {
            outcome.Kept.push_back(file.Name);
            continue;
        }
        status(file.Status);
        // Installing from the folder itself: the file is in place already.
        std::error_code error;
        if (!fs::equivalent(source / file.Name, target, error))
            outcome.Failure = installation.Stage(source / file.Name, target);
    }
    outcome.Stopped = outcome.Failure.empty() && stopped();
    if (outcome.Failure.empty() && !outcome.Stopped)
        outcome.Failure = installation.Name();
    if (!outcome.Failure.empty() || outcome.Stopped) {
        installation.Undo();
        outcome.Kept.clear();
    } else {
        RemoveUnnamedCopies(folder);
    }
    return outcome;
}

} // namespace install
