// The reaction file reader on any bytes, through a real file, then everything a loaded record
// feeds: its equation text and its export line, which must import back to the same record with
// its used slots packed to the front.

#include "library/reaction_file.h"
#include "library/text_encoding.h"
#include "library/text_format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

char TempPath[] = "/tmp/kem_fuzz_rxn_XXXXXX";

void RemoveTemp() { std::remove(TempPath); }

bool SameField(const char* a, const char* b, std::size_t size) { return std::strncmp(a, b, size) == 0; }

bool SameSide(const TSubstance (&read)[SlotsPerSide], const TSubstance (&imported)[SlotsPerSide]) {
    int used = 0;
    for (const TSubstance& slot : read) {
        if (slot.Formula[0] == '\0')
            continue;
        const TSubstance& back = imported[used++];
        if (!SameField(slot.Formula, back.Formula, FieldSize) || slot.Charge != back.Charge)
            return false;
    }
    for (; used < SlotsPerSide; ++used)
        if (imported[used].Formula[0] != '\0' || imported[used].Charge != 0)
            return false;
    return true;
}

// A "no reaction" keeps its mark, the one charge of an unused slot that the text carries.
bool SameReaction(const TReaction& read, const TReaction& imported) {
    TSubstance importedProducts[SlotsPerSide];
    std::copy(std::begin(imported.Products), std::end(imported.Products), importedProducts);
    if (IsNoReaction(imported))
        importedProducts[0].Charge = 0;
    return SameField(read.Question, imported.Question, QuestionSize) && read.Type == imported.Type &&
           IsNoReaction(read) == IsNoReaction(imported) && SameSide(read.Reactants, imported.Reactants) &&
           SameSide(read.Products, importedProducts);
}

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
    // Just a count and its records: exactly the files that read whole and have nothing after.
    int fd = open(TempPath, O_RDONLY);
    bool justItsRecords = HoldsJustItsRecords(fd);
    close(fd);
    if (justItsRecords != (sound && size == 4 + RecordSize * list.size()))
        __builtin_trap();
    // Large inputs are there for the reader's chunks; the text of every record is checked on the
    // small ones, which the fuzzer runs far more often.
    if (list.size() > 64)
        return 0;
    std::string text = ExportLibraryText(list);
    if (!IsValidUtf8(text) ||
        static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) != list.size() + 1)
        __builtin_trap();
    TImportedLibrary imported = ImportLibraryText(text, "export.tsv");
    if (!imported.Faults.empty() || imported.Reactions.size() != list.size())
        __builtin_trap();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!SameReaction(*list[i], *imported.Reactions[i]))
            __builtin_trap();
    return 0;
}
