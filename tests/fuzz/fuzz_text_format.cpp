// The library text import on any text: whatever it accepts must export to a canonical text that
// imports again to the same export.

#include "library/text_format.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    TImportedLibrary library = ImportLibraryText(text, "fuzz.tsv");
    if (!library.Faults.empty())
        return 0;
    std::string canonical = ExportLibraryText(library.Reactions);
    TImportedLibrary again = ImportLibraryText(canonical, "canonical.tsv");
    if (!again.Faults.empty() || ExportLibraryText(again.Reactions) != canonical)
        __builtin_trap();
    return 0;
}
