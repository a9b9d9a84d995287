#pragma once
// The ticks of a library, kept in a small text file beside it so that they outlive the run: the
// reactions ticked in the list, and the sets of them a teacher saved under a name.
//
// A reaction is known by its type, question and equation together, written as its line of the
// library text form. Row numbers and places in the file change whenever a reaction is added or
// deleted, here or by another program; the question alone may be another reaction's too. The
// whole line is what the teacher ticked: it stays the same through every edit of other reactions
// and every reordering of the file, and a reaction another program changed is no longer the
// one ticked. Two reactions with the same line are told apart by how many times the line comes.

#include "library/file_access.h"
#include "library/reaction.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* TickFileName = "kemtutor.ticks";

// The first line of the file, which readers pass over as a comment.
inline constexpr std::string_view TickFileHeader =
    "# Kem Tutor ticks: the ticked reactions, then each set after its [name], a reaction a line as "
    "kemtutor-rxn export writes it";

// The ticks file beside the library at libraryPath.
std::string TickFilePath(const std::string& libraryPath);

// How the ticks know a reaction: its line of the library text form.
std::string TickKey(const TReaction& reaction);

struct TTickSet {
    std::string Name;
    std::vector<std::string> Keys;

    bool operator==(const TTickSet&) const = default;
};

struct TTicks {
    // The keys of the reactions ticked now.
    std::vector<std::string> Ticked;
    // In the order first saved.
    std::vector<TTickSet> Sets;

    // The set of that name, or null.
    const TTickSet* Set(std::string_view name) const;
    // Keeps keys as the set of that name, in place of one saved before.
    void SaveSet(std::string_view name, std::vector<std::string> keys);

    bool operator==(const TTicks&) const = default;
};

struct TTicksRead {
    TTicks Ticks;
    // Why a file that is there could not be read; empty when it was read or is missing.
    std::string Unreadable;
    // "kemtutor.ticks:LINE: what is wrong" for each of the first MaxTickFaults lines left out.
    std::vector<std::string> Faults;
    // The lines left out past those: a file of junk lines is counted, not kept line by line.
    std::size_t MoreFaults = 0;
};

// As many faults as a teacher reads in one box.
inline constexpr std::size_t MaxTickFaults = 10;

// Reads the text of a ticks file; fileName names it in the faults. What is sound is read, each
// other line left out with its fault (past MaxTickFaults, only counted).
TTicksRead ParseTicks(std::string_view text, std::string_view fileName);
// The header, the ticked reactions, then each set under "[NAME]".
std::string TicksText(const TTicks& ticks);

// Reads the ticks file at path; a missing one holds no ticks.
TTicksRead ReadTickFile(const std::string& path);

// Makes change on the ticks the file at path holds now and replaces it durably with the result,
// which ticks is given, all under the file's lock (TFileLock): what another copy of the program
// wrote since this one last read it, such as a set it saved, is kept. ticks comes in as the caller
// last read or wrote the file; a file that still holds just that is not parsed again. A damaged file is first
// kept as kemtutor.ticks.damaged (or -2 and on), named in kept, so that the lines left out are not lost with
// it; one that cannot be read is never written over: the update fails with the reason.
TWriteOutcome UpdateTickFile(const std::string& path, const std::function<void(TTicks&)>& change,
                             TTicks& ticks, std::string& kept);
