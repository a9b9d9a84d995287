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

TSubstance* Slots(TReaction& record, TSide side) {
    return side == TSide::Reactants ? record.Reactants : record.Products;
}

} // namespace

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
        std::memcpy(form.Question, question.data(), Utf8CutLength(question, QuestionSize - 1));
        if (form.Question[0] == '\0')
            fault = NoQuestionText;
        else if (AllEmpty(form.Equation, TSide::Reactants))
            fault = NoReactantText;
        else if (AllEmpty(form.Equation, TSide::Products))
            fault = NoProductText;
    }
    if (fault)
        messages.ShowExclamation(fault, "Warning");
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
}
