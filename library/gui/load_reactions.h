#pragma once
// The program's reading and writing of kemtutor.rxn in the working folder, with the message boxes
// that tell the user what went wrong.

#include "library/reaction.h"

class QWidget;

inline constexpr const char* ReactionFileName = "kemtutor.rxn";

// Appends the records of kemtutor.rxn to list. A file that cannot be opened leaves the list as it
// was; a damaged one gives its complete records; each is reported in a box owned by owner.
void LoadReactions(TReactionList& list, QWidget* owner);
// A new list loaded by LoadReactions.
TReactionList LoadedReactions(QWidget* owner);
// Writes list as the whole of kemtutor.rxn. The first save after a load found the file damaged
// first keeps it as kemtutor.rxn.damaged (or .damaged-2 and on, never replacing a file) and says
// where. On failure the old file stays as it was and the box says why.
void SaveReactions(const TReactionList& list, QWidget* owner);
