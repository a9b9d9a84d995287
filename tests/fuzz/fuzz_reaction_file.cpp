// The reaction file reader on any bytes, through a real file, then everything a loaded record
// feeds: its equation text and its export line.

#include "library/reaction_file.h"
#include "library/text_encoding.h"
#include "library/text_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

char TempPath[] = "/tmp/kem_fuzz_rxn_XXXXXX";

void RemoveTemp() { std::remove(TempPath); }

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    close(mkstemp(TempPath));
    std::atexit(RemoveTemp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::FILE* file = std::fopen(TempPath, "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    TReactionList list;
    TReadOutcome outcome = ReadReactionFile(TempPath, list);
    bool sound = outcome.Status == TReadStatus::Sound;
    bool countRead = size >= 4;
    if (outcome.RecordsRead != list.size() || list.size() > size / RecordSize ||
        sound != (countRead && list.size() == outcome.Count))
        __builtin_trap();
    std::string text = ExportLibraryText(list);
    if (!IsValidUtf8(text) ||
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) != list.size() + 1)
        __builtin_trap();
    return 0;
}
