#include "platform/program_files.h"

namespace platform {

namespace {
TProgramFiles& Files() {
    static TProgramFiles files;
    return files;
}
} // namespace

void UseProgramFiles(TProgramFiles files) { Files() = std::move(files); }

const TProgramFiles& ProgramFiles() { return Files(); }

} // namespace platform
