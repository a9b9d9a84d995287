#include "library/tick_file.h"

#include "library/file_lock.h"
#include "library/reaction_file.h"
#include "library/text_format.h"

#include <algorithm>
#include <filesystem>

namespace {

// Far more than the ticks of the largest library; a larger file is no ticks file.
constexpr std::uintmax_t MaxTickFileSize = 64u << 20;

template <class TSets> auto FindSet(TSets& sets, std::string_view name) {
    return std::find_if(sets.begin(), sets.end(), [name](const TTickSet& set) { return set.Name == name; });
}

void AddFault(TTicksRead& read, std::string_view fileName, std::size_t line, const std::string& what) {
    if (read.Faults.size() < MaxTickFaults)
        read.Faults.push_back(std::string(fileName) + ":" + std::to_string(line) + ": " + what);
    else
        ++read.MoreFaults;
}

// The keys of the set named, made where there is none yet (a set that comes twice, as only a hand
// writes it, is one set); null for a name of nothing but spaces.
std::vector<std::string>* SetKeys(TTicks& ticks, std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos || name.find('\0') != std::string_view::npos)
        return nullptr;
    auto found = FindSet(ticks.Sets, name);
    if (found == ticks.Sets.end())
        found = ticks.Sets.insert(found, {std::string(name), {}});
    return &found->Keys;
}

} // namespace

std::string TickFilePath(const std::string& libraryPath) {
    return (std::filesystem::path(libraryPath).parent_path() / TickFileName).string();
}

std::string TickKey(const TReaction& reaction) { return LibraryLine(reaction); }

const TTickSet* TTicks::Set(std::string_view name) const {
    const auto found = FindSet(Sets, name);
    return found == Sets.end() ? nullptr : &*found;
}

void TTicks::SaveSet(std::string_view name, std::vector<std::string> keys) {
    const auto found = FindSet(Sets, name);
    if (found != Sets.end())
        found->Keys = std::move(keys);
    else
        Sets.push_back({std::string(name), std::move(keys)});
}

TTicksRead ParseTicks(std::string_view text, std::string_view fileName) {
    TTicksRead read;
    // Editors on other systems may add a byte order mark and CR line ends.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string>* keys = &read.Ticks.Ticked;
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.starts_with('#') || line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (line.starts_with('[') && line.ends_with(']') && line.size() >= 2) {
            const std::string_view name = line.substr(1, line.size() - 2);
            keys = SetKeys(read.Ticks, name);
            if (!keys)
                AddFault(read, fileName, number, "a set needs a name");
            continue;
        }
        std::unique_ptr<TReaction> reaction;
        const std::string fault = ParseLibraryLine(line, reaction);
        if (!keys)
            continue; // a line of a set left out, which was told
        if (fault.empty())
            keys->push_back(TickKey(*reaction));
        else
            AddFault(read, fileName, number, fault);
    }
    return read;
}

std::string TicksText(const TTicks& ticks) {
    std::string text = std::string(TickFileHeader) + "\n";
    for (const std::string& key : ticks.Ticked)
        text += key + "\n";
    for (const TTickSet& set : ticks.Sets) {
        text += "[" + set.Name + "]\n";
        for (const std::string& key : set.Keys)
            text += key + "\n";
    }
    return text;
}

namespace {

// The file's text, empty when it is missing; false with the reason when it cannot be read.
bool ReadTickText(const std::string& path, std::string& text, std::string& reason) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory)
        return true;
    if (!error && size > MaxTickFileSize) {
        reason = path + " is larger than a ticks file can be";
        return false;
    }
    return ReadWholeFile(path, text, reason);
}

} // namespace

TTicksRead ReadTickFile(const std::string& path) {
    TTicksRead read;
    std::string text;
    if (!ReadTickText(path, text, read.Unreadable))
        return read;
    return ParseTicks(text, std::filesystem::path(path).filename().string());
}

TWriteOutcome UpdateTickFile(const std::string& path, const std::function<void(TTicks&)>& change,
                             TTicks& ticks, std::string& kept) {
    kept.clear();
    const TFileLock lock(path);
    if (lock.Status() == TFileLock::TStatus::Busy)
        return {false, TFileLock::BusyReason(path)};
    std::string text;
    std::string reason;
    if (!ReadTickText(path, text, reason))
        return {false, reason + "; it is not written over"};
    // A file as the caller last had it, the usual case, is not read line by line again.
    TTicksRead now;
    if (text == TicksText(ticks))
        now.Ticks = ticks;
    else if (!text.empty())
        now = ParseTicks(text, std::filesystem::path(path).filename().string());
    if (!now.Faults.empty())
        if (TWriteOutcome outcome = KeepDamagedFile(path, kept); !outcome.Sound)
            return outcome;
    change(now.Ticks);
    TWriteOutcome outcome = WriteFileAtomically(path, TicksText(now.Ticks));
    if (outcome.Sound)
        ticks = std::move(now.Ticks);
    return outcome;
}
