#pragma once
// The library as text, for people and version control: UTF-8 lines, one reaction a line as
// TYPE <TAB> QUESTION <TAB> EQUATION. Lines starting with '#' and blank lines are ignored.
// TYPE is a word for the five codes of TReactionType, in any case, or a decimal for any other
// code. EQUATION is in the plain notation of chem/notation.h ("Ag+ + Cl- -> AgCl", "SO4^2-"),
// without states; a charge of +-1 may also be written "^+", "^1+", "^-" or "^1-"; "Fe3+" is
// refused as ambiguous; subscripts, superscripts and "→" read as their plain forms; either side
// may be empty ("->"). "NR" alone in place of the products is "no reaction" ("NaCl + KNO3 -> NR"),
// which needs its reactants.
// Every reaction a record can hold has a line: QUESTION takes the backslash escapes \\, \t, \n,
// \r and \xHH (for bytes that are not UTF-8), and a species the keyboard could not have entered
// is written with its formula in braces, escaped the same way, and any 32-bit charge
// ("{Xx}^7+", "{Ag\x20Cl}"). Export packs the used slots of each side to the front; nothing else
// of a record changes on its way through the text.

#include "library/reaction.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The first line of every exported text.
inline constexpr std::string_view LibraryTextHeader =
    "# Kem Tutor reaction library: TYPE, QUESTION and EQUATION separated by TABs";

struct TImportedLibrary {
    TReactionList Reactions;
    // One "FILE:LINE: what is wrong" for each bad line; the reactions are of no use when any.
    std::vector<std::string> Faults;
    // The line number of each reaction, in the same order.
    std::vector<std::size_t> Lines;
};

// Reads a whole text, checking every limit of the record; fileName names it in the faults.
TImportedLibrary ImportLibraryText(std::string_view text, std::string_view fileName);
// Reads an equation in the notation above into the empty slots of reaction, checking every limit of
// the record; returns what is wrong, or an empty text.
std::string ParseEquation(std::string_view text, TReaction& reaction);
// Reads one line that is neither blank nor a comment into reaction; returns what is wrong, or an
// empty text.
std::string ParseLibraryLine(std::string_view line, std::unique_ptr<TReaction>& reaction);
// The TYPE field of a code: its word, or its decimal.
std::string TypeText(std::int32_t type);
// The reaction's line, without its line break.
std::string LibraryLine(const TReaction& reaction);
// The header then one line per reaction, in list order.
std::string ExportLibraryText(const TReactionList& list);
