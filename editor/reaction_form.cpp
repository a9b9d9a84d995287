#include "editor/reaction_form.h"

#include "chem/charge.h"
#include "library/text_encoding.h"

#include <cstring>

namespace {

constexpr TSide Sides[] = {TSide::Reactants, TSide::Products};

bool AllEmpty(const TEquationText& text, TSide side) {
    for (int i = 0; i < SlotsPerSide; ++i)
        if (text.Formula(side, i)[0] != '\0')
            return false;
    return true;
}

// The code point that the valid UTF-8 character of length bytes at the start of text stands for.
char32_t CodePoint(std::string_view text, std::size_t length) {
    char32_t c = static_cast<unsigned char>(text[0]) & (length == 1 ? 0x7Fu : 0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    return c;
}

// Blanks and controls, and the spaces, joiners and marks of Unicode that draw nothing.
bool Invisible(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x1680 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
           c == 0x3000 || c == 0xFEFF;
}

TSubstance* Slots(TReaction& record, TSide side) {
    return side == TSide::Reactants ? record.Reactants : record.Products;
}

} // namespace

std::string QuestionRoomText(std::string_view question) {
    const long room = QuestionRoom(question);
    if (room < 0)
        return std::to_string(-room) + (room == -1 ? " byte" : " bytes") + " too long";
    return "Room left: " + std::to_string(room) + " of " + std::to_string(QuestionBytes) + " bytes";
}

bool HasVisibleCharacter(std::string_view text) {
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        // A byte that is no UTF-8 comes from a Windows-1252 text, where it is a letter or a sign.
        if (length == 0 || !Invisible(CodePoint(text, length)))
            return true;
        text.remove_prefix(length);
    }
    return false;
}

bool AcceptForm(const TEquation& answer, std::string_view question, TReactionForm& form,
                TMessageSink& messages) {
    const char* fault = nullptr;
    if (answer.Reactants.size() > SlotsPerSide)
        fault = TooManyReactantsText;
    else if (answer.Products.size() > SlotsPerSide)
        fault = TooManyProductsText;
    if (!fault) {
        form.Equation = answer.ToText();
        std::memset(form.Question, 0, QuestionSize);
        question = question.substr(0, question.find('\0'));
        if (!HasVisibleCharacter(question))
            fault = NoQuestionText;
        else if (QuestionRoom(question) < 0)
            fault = QuestionTooLongText;
        else if (AllEmpty(form.Equation, TSide::Reactants))
            fault = NoReactantText;
        else if (!form.Equation.NoReaction && AllEmpty(form.Equation, TSide::Products))
            fault = NoProductText;
    }
    if (fault)
        messages.ShowExclamation(fault, "Warning");
    else
        std::memcpy(form.Question, question.data(), question.size());
    return !fault;
}

TReactionForm FormOf(const TReaction& reaction) {
    TReactionForm form;
    std::memcpy(form.Question, reaction.Question, QuestionSize - 1);
    form.Equation = EquationText(reaction);
    return form;
}

void ChargesToSigned(TReactionForm& form) {
    for (TSide side : Sides)
        for (int i = 0; i < SlotsPerSide; ++i)
            ChargeToSigned(form.Equation.Charge(side, i));
}

void WriteSlots(const TReactionForm& form, TReaction& record) {
    for (TSide side : Sides)
        for (int i = 0; i < SlotsPerSide; ++i) {
            TSubstance& slot = Slots(record, side)[i];
            slot = TSubstance{};
            std::memcpy(slot.Formula, form.Equation.Formula(side, i), MaxFormulaText);
            if (slot.Formula[0] != '\0')
                slot.Charge = ChargeFromText(form.Equation.Charge(side, i));
        }
    // AcceptForm let it through only with its reactants.
    if (form.Equation.NoReaction)
        MarkNoReaction(record);
}
