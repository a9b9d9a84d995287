// The library text import on any text: whatever it accepts must export to a canonical text that
// imports again to the same export. The ticks file, read from the same text, writes a text that
// reads back to the same ticks without a fault.

#include "library/text_format.h"
#include "library/tick_file.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const TTicksRead ticks = ParseTicks(text, "fuzz.ticks");
    const TTicksRead ticksAgain = ParseTicks(TicksText(ticks.Ticks), "again.ticks");
    if (!ticksAgain.Faults.empty() || !(ticksAgain.Ticks == ticks.Ticks))
        __builtin_trap();
    TImportedLibrary library = ImportLibraryText(text, "fuzz.tsv");
    if (!library.Faults.empty())
        return 0;
    std::string canonical = ExportLibraryText(library.Reactions);
    TImportedLibrary again = ImportLibraryText(canonical, "canonical.tsv");
    if (!again.Faults.empty() || ExportLibraryText(again.Reactions) != canonical)
        __builtin_trap();
    return 0;
}
