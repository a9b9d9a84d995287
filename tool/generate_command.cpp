#include "tool/generate_command.h"

#include "assistant/generate.h"
#include "library/file_access.h"
#include "library/text_encoding.h"
#include "library/text_format.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::size_t DefaultCount = 10;

struct TGenerateOptions {
    std::vector<std::int32_t> Types;
    std::size_t Count = DefaultCount;
    std::optional<std::uint64_t> Seed;
};

int Fail(const std::string& reason, int exit = 1) {
    std::cerr << "kemtutor-rxn: " << reason << "\n";
    return exit;
}

template <typename T> bool ParseNumber(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "none" asks for the questions where nothing reacts.
constexpr std::string_view NoReactionWord = "none";

std::string TypeWords() {
    std::string words;
    for (std::int32_t type : GeneratedTypes())
        words += (words.empty() ? "" : ", ") + TypeText(type);
    return words + ", " + std::string(NoReactionWord);
}

// The options, or what is wrong with them.
std::string ParseOptions(int argc, char** argv, TGenerateOptions& options) {
    for (int i = 2; i < argc; i += 2) {
        std::string_view option = argv[i];
        if (i + 1 >= argc)
            return Quoted(option) + " needs a value";
        std::string_view value = argv[i + 1];
        if (option == "--type" && value == NoReactionWord) {
            options.Types.push_back(NoReactionKind);
        } else if (option == "--type") {
            const auto types = GeneratedTypes();
            auto type = std::find_if(types.begin(), types.end(),
                                     [&](std::int32_t t) { return TypeText(t) == value; });
            if (type == types.end())
                return "the type " + Quoted(value) + " is none of " + TypeWords();
            options.Types.push_back(*type);
        } else if (option == "--count") {
            if (!ParseNumber(value, options.Count) || options.Count == 0)
                return "the count " + Quoted(value) + " is not a whole number from 1 to 2^64 - 1";
        } else if (option == "--seed") {
            std::uint64_t seed = 0;
            if (!ParseNumber(value, seed))
                return "the seed " + Quoted(value) + " is not a whole number from 0 to 2^64 - 1";
            options.Seed = seed;
        } else {
            return Quoted(option) + " is none of --type, --count and --seed";
        }
    }
    if (options.Types.empty())
        options.Types.assign(GeneratedTypes().begin(), GeneratedTypes().end());
    return {};
}

std::size_t PoolSize(const std::vector<std::int32_t>& types) {
    std::vector<std::int32_t> distinct = types;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::size_t size = 0;
    for (std::int32_t type : distinct)
        size += GeneratedPool(type).size();
    return size;
}

} // namespace

std::optional<int> RunGenerateCommand(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "generate")
        return std::nullopt;
    TGenerateOptions options;
    if (std::string fault = ParseOptions(argc, argv, options); !fault.empty())
        return Fail(fault + "\nusage: " + std::string(GenerateUsage), 2);
    if (std::size_t pool = PoolSize(options.Types); options.Count > pool)
        return Fail(std::to_string(options.Count) + " questions asked for, but the assistant makes only " +
                    std::to_string(pool) + " of the types asked");
    const std::uint64_t seed = options.Seed ? *options.Seed : std::random_device()();
    std::string text;
    for (const TGeneratedQuestion& q : GenerateQuestions(options.Types, options.Count, seed))
        text += TypeText(q.Type) + "\t" + q.Question + "\t" + q.Equation + "\n";
    if (!WriteAll(STDOUT_FILENO, text.data(), text.size()) || ::close(STDOUT_FILENO) != 0)
        return Fail(std::string("cannot write the questions: ") + std::strerror(errno));
    return 0;
}
