#include "tutor_fixture.h"
#include "tutoring/balance_step.h"

#include <gtest/gtest.h>

namespace {

std::string Message(std::string_view answer) {
    return BalanceMessage(AnswerOf(answer, TEquationMode::Balanced).ToText());
}

// Each message counts what the answer shown holds: the first element, in the order the elements
// appear, whose atoms differ, then the charge, then a common factor.
TEST(BalanceStep, SaysTheFirstThingThatDoesNotBalance) {
    const struct {
        const char* Answer;
        const char* Message;
    } cases[] = {
        {"Fe^3+ + OH- -> Fe(OH)3", "There are 1 O on the left and 3 on the right."},
        {"Fe^3+ + 3 OH- -> 3 Fe(OH)3", "There are 1 Fe on the left and 3 on the right."},
        {"3 Fe^3+ + 3 OH- -> Fe(OH)3", "There are 3 Fe on the left and 1 on the right."},
        {"2 Na + 2 H2O -> 2 Na+ + 2 OH- + 2 H2", "There are 4 H on the left and 6 on the right."},
        {"Ca^2+ + 2 PO4^3- -> Ca3(PO4)2", "There are 1 Ca on the left and 3 on the right."},
        {"3 Ca^2+ + PO4^3- -> Ca3(PO4)2", "There are 1 P on the left and 2 on the right."},
        {"12 H+ + 12 OH- -> 11 H2O", "There are 24 H on the left and 22 on the right."},
        // Every atom balances, the charge does not.
        {"Fe^3+ + 3 I- -> Fe^2+ + I- + I2", "The charges are 0 on the left and 1+ on the right."},
        {"Cu + Ag+ -> Cu^2+ + Ag", "The charges are 1+ on the left and 2+ on the right."},
        {"Al + 3 Ag+ -> Al^3+ + 3 Ag", ""},
        {"2 Cl- -> Cl2", "The charges are 2- on the left and 0 on the right."},
        // A balance, but not the smallest.
        {"2 Fe^3+ + 6 OH- -> 2 Fe(OH)3", "Every coefficient can be divided by 2."},
        {"15 Ag+ + 15 Cl- -> 15 AgCl", "Every coefficient can be divided by 15."},
        {"Fe^3+ + 3 OH- -> Fe(OH)3", ""},
        // A formula that cannot be read is not counted wrongly: nothing is said.
        {"Fe ( O H", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Message(c.Answer), c.Message) << c.Answer;
}

TEST(BalanceStep, HintsAtASpeciesWhoseCoefficientIsWrong) {
    const TEquationText correct =
        CorrectEquation(ReactionOf("Fe^3+ + OH- -> Fe(OH)3"), TEquationMode::Balanced).Text;
    const struct {
        const char* Answer;
        const char* Hint;
    } cases[] = {
        {"Fe^3+ + OH- -> Fe(OH)3", "Change the coefficient of OH-."},
        {"OH- + Fe^3+ -> Fe(OH)3", "Change the coefficient of OH-."},
        {"2 Fe^3+ + 6 OH- -> 2 Fe(OH)3", "Change the coefficient of Fe^3+."},
        {"Fe^3+ + 3 OH- -> 2 Fe(OH)3", "Change the coefficient of Fe(OH)3."},
        // Of the wrong ones, one that holds the element the message names.
        {"Fe^3+ + OH- -> 2 Fe(OH)3", "Change the coefficient of Fe(OH)3."},
        {"3 OH- + Fe^3+ -> Fe(OH)3", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalanceHint(correct, AnswerOf(c.Answer, TEquationMode::Balanced).ToText()), c.Hint)
            << c.Answer;
}

} // namespace
