#pragma once
// The type selection exchanged with the type dialog, made from and read back as a type code.

#include "library/reaction.h"

// Only the entry of the type is set; a code outside 0 to 3 shows as Miscellaneous.
TTypeSelection SelectionFromType(std::int32_t type);
// The first of entries 0 to 3 that is set, else rtMiscellaneous.
std::int32_t TypeFromSelection(const TTypeSelection& selection);
