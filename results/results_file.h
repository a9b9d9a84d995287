#pragma once
// The results file of one quiz while it runs. It is made under a name of its own that nobody can
// guess, with O_EXCL, so that it never needs to list its folder (a class drop box, mode 1733 or
// 0733, that students may write but not list) and never meets another writer's file. After each
// question it is replaced whole by the durable write, so that a kill leaves it as of its last
// question, or absent.
//
// Its permissions: 0600 in a folder of the student's own, where nobody else is to read it; 0644 in
// a folder that belongs to someone else (the teacher's drop box), whose owner must read it and may
// not share the student's group. Others cannot list such a folder, and a name of 128 random bits
// cannot be guessed, so there only the owner finds the file.

#include "library/file_access.h"
#include "results/results_record.h"

#include <filesystem>
#include <string>

class TResultsFile {
public:
    // The quiz as it starts: its name, start, mode and practice flag. An empty name is NoName, an
    // empty start now.
    explicit TResultsFile(TQuizRecord quiz);

    // Makes the file in folder, holding the quiz with no question yet; makeFolder makes a missing
    // folder (mode 0700) first. Not sound, with the reason, when the folder cannot be written.
    TWriteOutcome Create(const std::filesystem::path& folder, bool makeFolder);
    // Adds a question answered and rewrites the file, its end time now.
    TWriteOutcome Add(const TQuestionRecord& question);

    const TQuizRecord& Quiz() const { return Record; }
    // Empty until Create has made the file.
    const std::string& Path() const { return FilePath; }

private:
    TQuizRecord Record;
    std::string FilePath;
};
