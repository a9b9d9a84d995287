// kemtutor-rxn: the reaction library between its binary file and its text form, and the
// gradebook of a results folder.

#include "library/file_access.h"
#include "library/file_lock.h"
#include "library/reaction_file.h"
#include "library/text_format.h"
#include "tool/assistant_commands.h"
#include "tool/generate_command.h"
#include "tool/results_command.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>

#include <unistd.h>

namespace {

const std::string Usage = "usage: kemtutor-rxn export FILE.rxn | kemtutor-rxn import FILE.tsv OUT.rxn | " +
                          std::string(AssistantUsage) + " | " + std::string(GenerateUsage) + " | " +
                          std::string(ResultsUsage);

constexpr const char* Help =
    "\n"
    "  export FILE.rxn          write the library as text on standard output\n"
    "  import FILE.tsv OUT.rxn  check a text library and save it as OUT.rxn; nothing is\n"
    "                           written when any line is bad\n"
    "  check FILE               list the reactions of a library (binary or text) that cannot\n"
    "                           be balanced, and those whose suggested answer differs from\n"
    "                           the stored one, by their row in the editor, then count them;\n"
    "                           exit 1 when any cannot be balanced\n"
    "  suggest \"QUESTION\"       print the suggested net ionic equation of a question, or\n"
    "                           \"no reaction\" (exit 3) when nothing is expected to react\n"
    "  balance \"EQUATION\"       print an equation's smallest coefficients; those given are\n"
    "                           read past\n"
    "  generate [--type TYPE]... [--count N] [--seed S]\n"
    "                           print N questions (10 unless told) made by the assistant, as\n"
    "                           lines that import reads; TYPE is precipitation, acid-base,\n"
    "                           redox or miscellaneous (those four unless told), or none for\n"
    "                           \"no reaction\" questions, filed as precipitation; the same\n"
    "                           seed gives the same lines, no question twice\n"
    "  results FOLDER [--detail] [--since YYYY-MM-DD]\n"
    "                           print the gradebook of a results folder as CSV, one row per\n"
    "                           student, or with --detail one row per question; --since\n"
    "                           leaves out the quizzes started before that day; skipped\n"
    "                           files are named on standard error with their reason\n"
    "  --version                print the version\n"
    "\n"
    "Every reaction a library file holds exports to a line that imports back to the same\n"
    "reaction, with one change: the used substances of each side move to its first slots.\n";

int Fail(const std::string& reason) {
    std::cerr << "kemtutor-rxn: " << reason << "\n";
    return 1;
}

int Export(const std::string& path) {
    TReactionList list;
    TReadOutcome outcome = ReadReactionFile(path, list);
    if (outcome.Status == TReadStatus::CannotOpen)
        return Fail("cannot open " + path + ": " + outcome.Reason);
    std::string text = ExportLibraryText(list);
    // A full disk or a closed pipe must not pass for a whole export.
    if (!WriteAll(STDOUT_FILENO, text.data(), text.size()) || ::close(STDOUT_FILENO) != 0)
        return Fail(std::string("cannot write the export: ") + std::strerror(errno));
    if (outcome.Status == TReadStatus::Damaged)
        return Fail(path + " is damaged (" + outcome.Reason + "); " + std::to_string(outcome.RecordsRead) +
                    " records read");
    return 0;
}

// The library's lock is held from the read of the text to the replace, so that a program's check
// and save of the library never straddle the import.
int Import(const std::string& textPath, const std::string& outPath) {
    const TFileLock lock(outPath);
    if (lock.Status() == TFileLock::TStatus::Busy)
        return Fail(TFileLock::BusyReason(outPath));
    std::string text;
    std::string reason;
    if (!ReadWholeFile(textPath, text, reason))
        return Fail(reason);
    TImportedLibrary library = ImportLibraryText(text, textPath);
    for (const std::string& fault : library.Faults)
        std::cerr << fault << "\n";
    if (!library.Faults.empty())
        return 1;
    TWriteOutcome outcome = WriteReactionFile(outPath, library.Reactions);
    if (!outcome.Sound)
        return Fail("cannot write " + outPath + ": " + outcome.Reason);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // A file size limit then fails the write, which is reported, instead of killing the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string command = argc > 1 ? argv[1] : "";
    if (argc == 2 && command == "--help") {
        std::cout << Usage << "\n" << Help;
        return 0;
    }
    if (argc == 2 && command == "--version") {
        std::cout << "kemtutor-rxn " KEM_VERSION "\n";
        return 0;
    }
    if (argc == 3 && command == "export")
        return Export(argv[2]);
    if (argc == 4 && command == "import")
        return Import(argv[2], argv[3]);
    if (std::optional<int> exit = RunAssistantCommand(argc, argv))
        return *exit;
    if (std::optional<int> exit = RunGenerateCommand(argc, argv))
        return *exit;
    if (std::optional<int> exit = RunResultsCommand(argc, argv))
        return *exit;
    std::cerr << Usage << "\n";
    return 2;
}
