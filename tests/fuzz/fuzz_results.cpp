// The results reader on any bytes: whatever it accepts must write back to a file that reads again
// as the same quiz, and make CSV rows without fault.

#include "results/results_csv.h"
#include "results/results_format.h"

#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TQuizRecord quiz;
    std::string reason;
    if (!ParseResults(bytes, quiz, reason))
        return 0;
    TQuizRecord again;
    if (!ParseResults(FormatResults(quiz), again, reason) || again != quiz)
        __builtin_trap();
    std::string csv;
    AppendDetailCsv(csv, quiz, {});
    TGradebook gradebook;
    gradebook.Add(quiz);
    csv += GradebookCsv(gradebook.Rows());
    return 0;
}
