#pragma once
// The program's reading and writing of its reaction library, with the message boxes that tell the
// user what went wrong.

#include "library/library_file.h"

class QWidget;

// Appends the records of file to list. A file that cannot be opened leaves the list as it was; a
// damaged one gives its complete records; each is reported in a box owned by owner, with its reason. False
// when the file could not be opened.
bool LoadReactions(TLibraryFile& file, TReactionList& list, QWidget* owner);
// A new list loaded by LoadReactions.
TReactionList LoadedReactions(TLibraryFile& file, QWidget* owner);
// Writes list as the whole of file, as TLibraryFile::Save does with mode. The first save after a
// load found the file damaged first keeps it as kemtutor.rxn.damaged (or .damaged-2 and on, never
// replacing a file) and says where. On failure the old file stays as it was and the box says why,
// its reason first; ChangedOnDisk is not reported.
TSaveStatus SaveReactions(TLibraryFile& file, const TReactionList& list, TSaveMode mode, QWidget* owner);
