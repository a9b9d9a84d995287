#pragma once
// Why the derivation (suggest.h) declines a question, in one line for a teacher: each class of
// decline has its reason, said of the question's own formulas where one is at fault.

#include "assistant/question.h"
#include "assistant/reaction_rules.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view InWordsReason = "a question in words: write the formulas";
inline constexpr std::string_view RedoxReason =
    "an oxidising and a reducing species meet: a redox reaction beyond single displacement";
inline constexpr std::string_view HeatReason = "heat may change what happens: beyond the assistant";
inline constexpr std::string_view FurtherReason = "what forms may react further: beyond the assistant";
inline constexpr std::string_view MixedReason =
    "a species would be both left alone and used up or formed: beyond the assistant";
inline constexpr std::string_view NotationReason =
    "the answer does not fit the library's notation or cannot be balanced";
inline constexpr std::string_view ComplexIonReason = "complex ions are beyond the assistant";
inline constexpr std::string_view ExcessIonReason =
    "a precipitate with one of its ions in excess is beyond the assistant";
inline constexpr std::string_view ColourReason =
    "the note's precipitate is not one the assistant derives with that colour";
inline constexpr std::string_view AmountsReason = "the amounts decide the products: say which is in excess";
inline constexpr std::string_view MixtureReason =
    "the amounts given make a mixture of products: beyond the assistant";
inline constexpr std::string_view DisagreeReason =
    "the moles given and the excess named disagree: say the amounts one way";

// A question the reader does not read: a coefficient it cannot take, a state it does not know, a
// question in words or without an arrow, or one not written as reactants with their states.
std::string UnreadReason(std::string_view question);
// A question read, but not of two reactants with amounts that agree.
std::string ReactantsReason(const TQuestion& question);
// A reactant the tables do not know, or not in the state written.
std::string ReactantReason(const TQuestionReactant& reactant);
// A name given in a note that is not the tables' name of that formula.
std::string NameReason(const std::vector<TNamedFormula>& names);
// Where no pair reacts but the solution does not stand unchanged.
std::string UnchangedReason(const std::vector<TUnit>& units, bool heated);
// Where the reactions between the units are not all in the tables.
std::string PairingReason(const std::vector<TUnit>& units, const std::vector<TQuestionReactant>& reactants,
                          bool oxidizingAcid);
