#include "fake_dc.h"
#include "tutor_fixture.h"
#include "tutoring/charge_choice.h"
#include "tutoring/message_lines.h"

#include <gtest/gtest.h>

namespace {

TEST(ChargeChoice, ChoicesAreJudgedInTheSignedFormAndWrittenAtOnce) {
    struct TCase {
        const char* Formula;
        const char* Choice;
        const char* Correct;
        bool Right;
        const char* Written;
    } cases[] = {
        {"Fe", "2+", "2", true, "Fe^2+"},  {"Cl", "1-", "-1", true, "Cl-"},     {"Ag+", "0", "0", true, "Ag"},
        {"O^3+", "1-", "-2", false, "O-"}, {"Fe^3+", "2+", "2", true, "Fe^2+"},
    };
    for (const TCase& c : cases) {
        TFormula formula = FormulaOf(c.Formula);
        EXPECT_EQ(ChooseCharge(formula, c.Choice, c.Correct), c.Right) << c.Formula << " " << c.Choice;
        EXPECT_EQ(Notation(formula), c.Written);
    }
    EXPECT_EQ(RightChoiceText("1-"), "Very good. 1- is the correct charge.");
    EXPECT_EQ(WrongChoiceText("1+"), "Sorry. 1+ is not the correct charge. Try again.");
}

TEST(ChargeChoice, TheListOpensOnTheChargeWrittenAndTheMessageNamesIt) {
    TFormula fe = FormulaOf("Fe^2+");
    EXPECT_EQ(ShownCharge(fe), "2+");
    EXPECT_EQ(LinesNotation(StaticLines(fe)),
              "The charge of Fe is not 2+.\nSelect a different charge below:");
    TFormula acetate = FormulaOf("C2H3O2");
    EXPECT_EQ(ShownCharge(acetate), "0");
    EXPECT_EQ(LinesNotation({StaticLines(acetate)[0]}), "The charge of C2H3O2 is not 0.");
    // The formula keeps its subscripts on the line; the charge is plain text.
    EXPECT_EQ(StaticLines(acetate)[0].Symbols[15].Kind, skSubscript);
}

TEST(MessageLines, TheTextsOfTheTutoringWindows) {
    const TFormula nacl = FormulaOf("NaCl");
    EXPECT_EQ(LinesNotation(HintLines(FormulaOf("SO4^2-"), "reactant")),
              "SO4^2- is not a reactant in the correct net ionic equation.\n"
              "It may need to be dissociated if soluble or a strong acid. Using the mouse\n"
              "place the line where you want to dissociate and press the Dissociate Button.");
    EXPECT_EQ(LinesNotation(SelectLines()),
              "Select the charges for each part of the dissociated\nsubstance below:");
    EXPECT_EQ(LinesNotation(BlankLines(nullptr)), "");
    EXPECT_EQ(LinesNotation(BlankLines(&nacl)), "NaCl");
    EXPECT_EQ(LinesNotation(WrongSubstanceLines(nacl, true, TWrongSubstance::Reenter)),
              "NaCl is not a reactant. It should be reentered below or deleted.\n"
              "Use the buttons above to create a replacement or click the delete key.");
    // Where only deleting is right, the message says that alone.
    EXPECT_EQ(LinesNotation(WrongSubstanceLines(FormulaOf("Sr^2+"), true, TWrongSubstance::Repeated)),
              "Sr^2+ is already in this reaction. It should be deleted.");
    EXPECT_EQ(LinesNotation(WrongSubstanceLines(FormulaOf("NO3-"), false, TWrongSubstance::Delete)),
              "NO3- is not a product. It should be deleted.");
    EXPECT_EQ(
        LinesNotation(MissingSubstanceLines(false)),
        "There is a product missing in this reaction.\nUse the buttons above to create a new substance.");
}

// What each device of a message draws, one text a symbol or separator.
std::pair<std::string, std::string> Drawn(const TLines& lines) {
    TFakeDC text;
    TFakeDC formula;
    DrawLines(text, formula, lines, 1000);
    std::pair<std::string, std::string> drawn;
    for (const TDrawnItem& item : text.Items)
        drawn.first += item.Text;
    for (const TDrawnItem& item : formula.Items)
        drawn.second += item.Text;
    return drawn;
}

// The student's Ag with the charge key 1+ is drawn Ag⁺ in a message; a charge written as text
// keeps the key's label.
TEST(MessageLines, AChargeOfOneInAFormulaIsDrawnAsItsSign) {
    const TFormula silver = FormulaOf("Ag+");
    EXPECT_EQ(Drawn(WrongSubstanceLines(silver, true, TWrongSubstance::Reenter)).second, "Ag+");
    const auto [text, formula] = Drawn(StaticLines(silver));
    EXPECT_EQ(text, "The charge of  is not 1+.Select a different charge below:");
    EXPECT_EQ(formula, "Ag");
}

// A reason is one sentence on one line where it fits; where it does not, it goes on in a row of its
// own after its last space that fits, and is cut off nowhere.
TEST(MessageLines, ALineTooWideGoesOnAfterItsLastSpaceThatFits) {
    const TLines lines = {ReasonLine({{"NaCl", 0}, " is soluble and written as its ions."})};
    TFakeDC text;
    TFakeDC formula;
    EXPECT_EQ(LinesHeight(text, formula, lines, 40 * TFakeDC::CharWidth), 24);
    EXPECT_EQ(LinesHeight(text, formula, lines, 25 * TFakeDC::CharWidth), 48);
    DrawLines(text, formula, lines, 25 * TFakeDC::CharWidth);
    ASSERT_EQ(formula.Items.size(), 4u);
    EXPECT_EQ(formula.Items.back(), (TDrawnItem{24, 0, "l"}));
    std::string second;
    for (const TDrawnItem& item : text.Items)
        if (item.Y == 24)
            second += item.Text;
    EXPECT_EQ(second, "written as its ions.");
    EXPECT_EQ(text.Items[16], (TDrawnItem{0, 24, "w"})); // after " is soluble and "
    EXPECT_EQ(LinesNotation(lines), "NaCl is soluble and written as its ions.");
}

} // namespace
