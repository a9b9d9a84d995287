#include "install/copy_plan.h"

#include "install/file_copy.h"

namespace install {

std::string InstallFiles(const std::filesystem::path& source, const std::filesystem::path& folder,
                         const std::function<void(std::string_view)>& status) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const TFileToCopy& file : FilesToCopy) {
        status(file.Status);
        if (std::string failure = CopyOrExpand(source / file.Name, folder / file.Name); !failure.empty())
            return failure;
    }
    return {};
}

} // namespace install
