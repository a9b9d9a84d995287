/*
 * Tests the entry of one substance of an answer, either replacing a formula of a side or, with
 * index -1, adding one. Each test builds an answer from notation, opens a TSubstanceEntry on it
 * and types keys into the entry's own formula. The answer stays as it was until CmOk or
 * CmDeleteFormula is called with it, and the tests then compare its notation. The last test looks
 * only at which keys are enabled.
 */
#include "tutor_fixture.h"
#include "tutoring/substance_entry.h"

#include <gtest/gtest.h>

namespace {

constexpr TKeyboardDialog Edit = TKeyboardDialog::EditSubstance;

// Index 1 is NaCl, between two neighbours, so a replacement put at the end or a deletion that
// reorders the side would show in the notation.
TEST(SubstanceEntry, OkReplacesInPlaceDeleteKeepsTheOrder) {
    struct TCase {
        int Index;
        const char* Keys; // nullptr: "&Delete"
        const char* After;
    } cases[] = {
        {1, "Cl 1-", "Ag+ + Cl- + K+ -> AgCl"},
        {1, nullptr, "Ag+ + K+ -> AgCl"},
        {1, "", "Ag+ + K+ -> AgCl"}, // nothing entered: no empty substance stays
    };
    for (const TCase& c : cases) {
        // Built anew for each case, because CmOk and CmDeleteFormula change the answer they are
        // given.
        TEquation answer = AnswerOf("Ag+ + NaCl + K+ -> AgCl");
        TSubstanceEntry entry(answer, TSide::Reactants, c.Index);
        EXPECT_EQ(entry.Entry().Length(), 0);
        // A null Keys takes the delete branch, while an empty string still goes through CmOk with
        // nothing typed; both must end in the same equation.
        if (c.Keys) {
            EXPECT_EQ(Type(entry.Keyboard(), Edit, c.Keys), "");
            EXPECT_EQ(EquationNotation(answer), "Ag+ + NaCl + K+ -> AgCl"); // until OK
            entry.CmOk(answer);
        } else {
            entry.CmDeleteFormula(answer);
        }
        EXPECT_EQ(EquationNotation(answer), c.After);
        // Shown keeps the equation the entry was opened on, even after the answer itself has
        // changed.
        EXPECT_EQ(EquationNotation(entry.Shown()), "Ag+ + NaCl + K+ -> AgCl");
    }
}

// The entry's view and keyboard borrow the formula being entered: "&Delete" must leave it in place,
// the last formula of a side included.
TEST(SubstanceEntry, DeleteLeavesTheBorrowedEntryInPlace) {
    TEquation answer = AnswerOf("Ag+ + NaCl -> AgCl");
    TSubstanceEntry entry(answer, TSide::Reactants, 1);
    EXPECT_EQ(Type(entry.Keyboard(), Edit, "Cl"), "");
    const TFormula* borrowed = &entry.Entry();
    entry.CmDeleteFormula(answer);
    EXPECT_EQ(EquationNotation(answer), "Ag+ -> AgCl");
    // Comparing addresses catches an entry that was moved or rebuilt; the typed Cl must survive as
    // well, though it never reaches the answer.
    EXPECT_EQ(&entry.Entry(), borrowed);
    EXPECT_EQ(Notation(entry.Entry()), "Cl");
}

TEST(SubstanceEntry, NothingBuiltChangesNothing) {
    TEquation answer = AnswerOf("Ag+ + Cl-");
    TSubstanceEntry entry(answer, TSide::Products, -1);
    entry.CmOk(answer);
    EXPECT_EQ(EquationNotation(answer), "Ag+ + Cl-");
    // Pressing OK on an empty product must not bring in an arrow the student never entered.
    EXPECT_FALSE(answer.ArrowEntered);
}

// The second copy of a species is told that it is already there.
TEST(SubstanceEntry, TheMessageTellsARepeatedSubstanceFromAWrongOne) {
    const TEquation answer = AnswerOf("Sr^2+ + Sr^2+ + CO3^2- -> SrCO3");
    const TReaction reaction = ReactionOf("Ba^2+ + CO3^2- -> BaCO3");
    EXPECT_EQ(LinesNotation(TSubstanceEntry(answer, TSide::Reactants, 0).Message(reaction)).substr(0, 24),
              "Sr^2+ is not a reactant.");
    // Sr^2+ is not in the correct reaction either, but for the copy at index 1 the repetition is
    // what gets reported.
    EXPECT_EQ(LinesNotation(TSubstanceEntry(answer, TSide::Reactants, 1).Message(reaction)),
              "Sr^2+ is already in this reaction. It should be deleted.");
    EXPECT_EQ(LinesNotation(TSubstanceEntry(answer, TSide::Products, -1).Message(reaction)).substr(0, 25),
              "There is a product missin");
}

TEST(SubstanceEntry, AddedProductGetsTheArrow) {
    TEquation answer = AnswerOf("Ag+ + Cl-");
    TSubstanceEntry entry(answer, TSide::Products, -1);
    EXPECT_EQ(Type(entry.Keyboard(), Edit, "Ag Cl"), "");
    // No arrow was typed in this answer, so adding the first product has to supply it.
    entry.CmOk(answer);
    EXPECT_EQ(EquationNotation(answer), "Ag+ + Cl- -> AgCl");
}

// A side holds five: a built substance goes into an empty one, the last first, and never makes
// a sixth.
TEST(SubstanceEntry, AddedSubstanceFillsAnEmptyOneAndNeverMakesASixth) {
    struct TCase {
        const char* Answer;
        int Empty; // the index made empty, or -1
        const char* After;
    } cases[] = {
        {"Ag+ + H+ -> AgCl", 1, "Ag+ + Cl- -> AgCl"},
        {"Ag+ + H+ + K+ + Na+ + Li+ -> AgCl", 1, "Ag+ + Cl- + K+ + Na+ + Li+ -> AgCl"},
        {"Ag+ + H+ + K+ + Na+ + Li+ -> AgCl", 4, "Ag+ + H+ + K+ + Na+ + Cl- -> AgCl"},
        {"Ag+ + H+ + K+ + Na+ + Li+ -> AgCl", -1, "Ag+ + H+ + K+ + Na+ + Li+ -> AgCl"},
        {"Ag+ -> AgCl", -1, "Ag+ + Cl- -> AgCl"},
    };
    for (const TCase& c : cases) {
        TEquation answer = AnswerOf(c.Answer);
        // Clearing the symbols keeps the formula at its index, so the side still has the same
        // size. In the second case Cl- takes the place of H+ at index 1 and the size stays 5; in
        // the fourth nothing is empty, so Cl- is dropped.
        if (c.Empty >= 0)
            answer.Reactants[static_cast<std::size_t>(c.Empty)].Symbols.clear();
        TSubstanceEntry entry(answer, TSide::Reactants, -1);
        EXPECT_EQ(Type(entry.Keyboard(), Edit, "Cl 1-"), "");
        entry.CmOk(answer);
        EXPECT_LE(answer.Reactants.size(), 5u);
        EXPECT_EQ(EquationNotation(answer), c.After) << c.Answer;
    }
}

TEST(SubstanceEntry, TheKeysStartWithElementsAndParenAndUndoRestoresThem) {
    TEquation answer = AnswerOf("NaOH -> H2O");
    TSubstanceEntry entry(answer, TSide::Reactants, 0);
    EXPECT_EQ(EnabledKeys(entry.Keyboard(), Edit), "E L");
    EXPECT_EQ(Type(entry.Keyboard(), Edit, "( O H )"), "");
    EXPECT_EQ(EnabledKeys(entry.Keyboard(), Edit), "D");
    // One undo takes back only the closing paren, leaving "(OH" and the keys that were enabled at
    // that point.
    entry.Keyboard().CmUndo();
    EXPECT_EQ(EnabledKeys(entry.Keyboard(), Edit), "E D R");
    EXPECT_EQ(entry.Entry().Text(), "(OH");
}

} // namespace
