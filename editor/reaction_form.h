#pragma once
// The reaction form: the question text and the equation text that the question editor hands to
// the editing commands, and the checks of the editor's OK that fill it.

#include "base/message_sink.h"
#include "chem/equation.h"
#include "chem/equation_text.h"
#include "library/reaction.h"

#include <string_view>

struct TReactionForm {
    char Question[QuestionSize] = {};
    TEquationText Equation;
};
static_assert(sizeof(TReactionForm) == 300);

inline constexpr const char* TooManyReactantsText = "You cannot have more than 5 reactants.";
inline constexpr const char* TooManyProductsText = "You cannot have more than 5 products.";
inline constexpr const char* NoQuestionText = "You must enter a reaction!!";
inline constexpr const char* NoReactantText = "You must enter at least one reactant!!";
inline constexpr const char* NoProductText = "You must enter at least one product!!";

// The checks of the question editor's OK, in their order. The first that fails is shown as a
// warning and the result is false; otherwise the form holds the answer's formula and charge texts
// (as entered) and the question, cut to 99 bytes at a character boundary. A refused attempt
// leaves nothing of itself in the equation text of the form once OK passes.
bool AcceptForm(const TEquation& answer, std::string_view question, TReactionForm& form,
                TMessageSink& messages);

// The form of a record as it stands: its question and its equation text, charges as decimals.
TReactionForm FormOf(const TReaction& reaction);
// Rewrites each of the ten charge texts into the signed form ("2-" becomes "-2").
void ChargesToSigned(TReactionForm& form);
// Sets all ten slots of the record from the form: each formula text and the charge of its charge
// text; an empty text gives an empty slot with no charge.
void WriteSlots(const TReactionForm& form, TReaction& record);
