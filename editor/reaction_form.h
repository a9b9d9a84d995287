#pragma once
// The reaction form: the question text and the equation text that the question editor hands to
// the editing commands, and the checks of the editor's OK that fill it.

#include "base/message_sink.h"
#include "chem/equation.h"
#include "chem/equation_text.h"
#include "library/reaction.h"

#include <cstddef>
#include <string>
#include <string_view>

struct TReactionForm {
    char Question[QuestionSize] = {};
    TEquationText Equation;
};
// The question's 100 bytes and the equation text's 200, with its coefficients beside them.
static_assert(sizeof(TReactionForm::Question) + sizeof(TEquationText::Bytes) == 300);

inline constexpr const char* TooManyReactantsText = "You cannot have more than 5 reactants.";
inline constexpr const char* TooManyProductsText = "You cannot have more than 5 products.";
inline constexpr const char* NoQuestionText = "You must enter a reaction!!";
inline constexpr const char* NoReactantText = "You must enter at least one reactant!!";
inline constexpr const char* NoProductText = "You must enter at least one product!!";
inline constexpr const char* QuestionTooLongText =
    "The question is too long: a reaction holds at most 99 bytes of it (an accented letter takes two, "
    "some signs three). Shorten it and press OK again.";
inline constexpr const char* QuestionNoRoomText =
    "The text does not fit in the question, which holds at most 99 bytes (an accented letter takes "
    "two, some signs three). Nothing was put in.";

// The most bytes of UTF-8 a question holds.
inline constexpr std::size_t QuestionBytes = QuestionSize - 1;
// The bytes a question of these bytes leaves free; negative when it is too long.
inline long QuestionRoom(std::string_view question) {
    return static_cast<long>(QuestionBytes) - static_cast<long>(question.size());
}
// What the question editor shows beside the question: "Room left: 12 of 99 bytes", or how much
// too long it is.
std::string QuestionRoomText(std::string_view question);
// Whether a text holds a character that can be seen: spaces alone, of any kind, are no question.
bool HasVisibleCharacter(std::string_view text);

// The checks of the question editor's OK, in their order. The first that fails is shown as a
// warning and the result is false; otherwise the form holds the answer's formula and charge texts
// (as entered) and the question; "no reaction" needs no product. A question longer than the record holds is
// refused, never cut; one without a visible character counts as none. A refused attempt leaves nothing of
// itself in the equation text of the form once OK passes.
bool AcceptForm(const TEquation& answer, std::string_view question, TReactionForm& form,
                TMessageSink& messages);

// The form of a record as it stands: its question and its equation text, charges as decimals.
TReactionForm FormOf(const TReaction& reaction);
// Rewrites each of the ten charge texts into the signed form ("2-" becomes "-2").
void ChargesToSigned(TReactionForm& form);
// Sets all ten slots of the record from the form: each formula text and the charge of its charge
// text; an empty text gives an empty slot with no charge. A "no reaction" form marks the record so.
void WriteSlots(const TReactionForm& form, TReaction& record);
