// kemtutor-rxn: the reaction library between its binary file and its text form.

#include "library/reaction_file.h"
#include "library/text_format.h"
#include "library/tool/assistant_commands.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const std::string Usage = "usage: kemtutor-rxn export FILE.rxn | kemtutor-rxn import FILE.tsv OUT.rxn | " +
                          std::string(AssistantUsage);

int Export(const std::string& path) {
    TReactionList list;
    TReadOutcome outcome = ReadReactionFile(path, list);
    if (outcome.Status == TReadStatus::CannotOpen) {
        std::cerr << "kemtutor-rxn: cannot open " << path << ": " << outcome.Reason << "\n";
        return 1;
    }
    std::cout << ExportLibraryText(list) << std::flush;
    if (outcome.Status == TReadStatus::Damaged) {
        std::cerr << "kemtutor-rxn: " << path << " is damaged (" << outcome.Reason << "); "
                  << outcome.RecordsRead << " records read\n";
        return 1;
    }
    return 0;
}

int Import(const std::string& textPath, const std::string& outPath) {
    std::ifstream in(textPath, std::ios::binary);
    if (!in) {
        std::cerr << "kemtutor-rxn: cannot open " << textPath << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        std::cerr << "kemtutor-rxn: cannot read " << textPath << "\n";
        return 1;
    }
    TImportedLibrary library = ImportLibraryText(text.str(), textPath);
    for (const std::string& fault : library.Faults)
        std::cerr << fault << "\n";
    if (!library.Faults.empty())
        return 1;
    TWriteOutcome outcome = WriteReactionFile(outPath, library.Reactions);
    if (!outcome.Sound) {
        std::cerr << "kemtutor-rxn: cannot write " << outPath << ": " << outcome.Reason << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (argc == 2 && command == "--help") {
        std::cout << Usage << "\n";
        return 0;
    }
    if (argc == 3 && command == "export")
        return Export(argv[2]);
    if (argc == 4 && command == "import")
        return Import(argv[2], argv[3]);
    if (std::optional<int> exit = RunAssistantCommand(argc, argv))
        return *exit;
    std::cerr << Usage << "\n";
    return 2;
}
