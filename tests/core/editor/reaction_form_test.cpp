/*
 * Follows an answer from the question editor's keys to a form and on to a record. Keys build an
 * equation through the keyboard, and AcceptForm checks it together with the question, then either
 * warns or passes with the text slots filled. Before WriteSlots stores integers in a record,
 * ChargesToSigned turns an entered charge such as 3- into -3. The last test covers the type the
 * type dialog starts on. TEditor holds the answer, keyboard, form and warnings together, so a test
 * can press keys, try OK and go on from the same state.
 */
#include "editor/reaction_form.h"

#include "editor/assistant_checks.h"

#include "core/answer/keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Takes the place of the message box: it keeps the warning texts in order, and a caption other
// than Warning fails the test.
struct TWarnings : TMessageSink {
    std::vector<std::string> Shown;
    void ShowExclamation(std::string_view text, std::string_view caption) override {
        EXPECT_EQ(caption, "Warning");
        Shown.emplace_back(text);
    }
};

struct TEditor {
    TEquation Answer;
    // The keyboard edits Answer in place, so Answer is declared above it and is constructed first.
    TEquationKeyboard Keyboard{Answer, TKeyboardVariant::QuestionEditor};
    TReactionForm Form;
    TWarnings Warnings;

    // ASSERT_EQ returns only from Keys, so after a key that is not taken the test is marked failed
    // but still runs on.
    void Keys(std::string_view keys) { ASSERT_EQ(Type(Keyboard, TKeyboardDialog::QuestionEditor, keys), ""); }
    // The warning OK gives, or "" when it passes.
    std::string Ok(std::string_view question) {
        // Cleared so that Shown[0] comes from this attempt when one editor tries OK more than
        // once.
        Warnings.Shown.clear();
        const bool accepted = AcceptForm(Answer, question, Form, Warnings);
        // AcceptForm must return true exactly when it showed no warning.
        EXPECT_EQ(accepted, Warnings.Shown.empty());
        return Warnings.Shown.empty() ? "" : Warnings.Shown[0];
    }
    // Returns the unused slots as well, so a comparison also catches text left in them.
    std::vector<std::string> Slots(TSide side, bool charges) const {
        std::vector<std::string> slots;
        for (int i = 0; i < SlotsPerSide; ++i)
            slots.emplace_back(charges ? Form.Equation.Charge(side, i) : Form.Equation.Formula(side, i));
        return slots;
    }
};

TEST(QuestionForm, OkWritesTheFormulaAndChargeTextsAsEntered) {
    TEditor editor;
    // Spaces separate the keys. The lone + begins the next formula, while Ag and Cl with nothing
    // between them join into the one formula AgCl.
    editor.Keys("Ag 1+ + Cl 1- -> Ag Cl");
    EXPECT_EQ(editor.Ok("AgNO3 + NaCl"), "");
    EXPECT_STREQ(editor.Form.Question, "AgNO3 + NaCl");
    EXPECT_THAT(editor.Slots(TSide::Reactants, false), ElementsAre("Ag", "Cl", "", "", ""));
    // The charges are still as typed, digit first; a product typed without a charge has an empty
    // text, not 0.
    EXPECT_THAT(editor.Slots(TSide::Reactants, true), ElementsAre("1+", "1-", "", "", ""));
    EXPECT_THAT(editor.Slots(TSide::Products, false), ElementsAre("AgCl", "", "", "", ""));
    EXPECT_THAT(editor.Slots(TSide::Products, true), ElementsAre("", "", "", "", ""));
}

TEST(QuestionForm, OnlyTheFirstFailingCheckIsShownInItsOrder) {
    struct TCase {
        const char* Keys;
        const char* Question;
        const char* Warning;
    };
    // Each row that breaks two rules shows which comes first. With nothing typed at all the
    // question is named, so it is checked before the equation; with only the question typed,
    // reactants are named before products.
    const TCase cases[] = {
        {"", "A question", NoReactantText},
        {"", "", NoQuestionText},
        {"Ag 1+ + Cl 1-", "A question", NoProductText},
        {"Ag 1+ + Cl 1- -> Ag Cl", "", NoQuestionText},
    };
    for (const TCase& c : cases) {
        TEditor editor;
        editor.Keys(c.Keys);
        EXPECT_EQ(editor.Ok(c.Question), c.Warning) << c.Keys << " / " << c.Question;
    }
}

TEST(QuestionForm, MoreThanFiveFormulasASideAreRefusedFirstEvenWhenTheLastIsEmpty) {
    TEditor editor;
    // The formulas are put straight into the answer, without the keyboard. Only the first has a
    // symbol, so the limit counts formulas, not filled ones.
    editor.Answer.Reactants.assign(6, TFormula{});
    editor.Answer.Reactants[0].Symbols.emplace_back('H', skNormal);
    // The empty question would be refused too, so this warning shows that the count is checked
    // before it.
    EXPECT_EQ(editor.Ok(""), TooManyReactantsText);
    // Back to one reactant, so that only the product side is over the limit.
    editor.Answer.Reactants.resize(1);
    editor.Answer.Products.assign(6, TFormula{});
    EXPECT_EQ(editor.Ok(""), TooManyProductsText);
}

TEST(QuestionForm, ARefusedAttemptLeavesNothingOnceOkPasses) {
    TEditor editor;
    editor.Keys("Ag + Cl + Na");
    EXPECT_EQ(editor.Ok("Q"), NoProductText);
    // Five keys were pressed, Ag, +, Cl, + and Na, so four Undos leave Ag. Cl and Na must not stay
    // in slots 1 and 2 from the refused attempt.
    editor.Keys("Undo Undo Undo Undo -> Ag");
    EXPECT_EQ(editor.Ok("Q"), "");
    EXPECT_THAT(editor.Slots(TSide::Reactants, false), ElementsAre("Ag", "", "", "", ""));
    EXPECT_THAT(editor.Slots(TSide::Products, false), ElementsAre("Ag", "", "", "", ""));
}

// The record holds 99 bytes of UTF-8: a question that fits is taken whole, a longer one is
// refused and never cut; one with no visible character is no question.
TEST(QuestionForm, TheQuestionIsTakenWholeOrRefused) {
    const std::string accented = std::string(97, 'q') + "\xC3\xA9"; // 99 bytes
    // Outer spaces and a no-break space between visible characters are kept as typed. The 200
    // spaces are both blank and too long, and blank is what gets reported.
    const std::pair<std::string, const char*> cases[] = {
        {std::string(99, 'q'), ""},
        {accented, ""},
        {" Ag\xC2\xA0+ Cl ", ""},
        {std::string(100, 'q'), QuestionTooLongText},
        {std::string(98, 'q') + "\xC3\xA9", QuestionTooLongText}, // 100 bytes, 99 characters
        {std::string(132, 'q'), QuestionTooLongText},
        {"   ", NoQuestionText},
        {"\t \xC2\xA0\xE2\x80\x83\xE3\x80\x80\xE2\x80\x8B",
         NoQuestionText}, // tab, no-break, em, ideographic, zero-width
        {std::string(200, ' '), NoQuestionText},
    };
    for (const auto& [question, fault] : cases) {
        TEditor editor;
        editor.Keys("Ag -> Ag");
        EXPECT_EQ(editor.Ok(question), fault) << question;
        // An empty fault means the question passes and is stored byte for byte; after a refusal
        // the new form's question is still empty.
        EXPECT_EQ(std::string(editor.Form.Question), *fault ? "" : question) << question;
    }
}

TEST(QuestionForm, TheRoomLeftIsCountedInTheBytesTheRecordHolds) {
    EXPECT_EQ(QuestionRoomText(""), "Room left: 99 of 99 bytes");
    // Two letters and one two-byte character take 4 bytes, so 99 - 4 = 95 are left, although only
    // three characters were typed.
    EXPECT_EQ(QuestionRoomText("Ag\xC3\xA9"), "Room left: 95 of 99 bytes");
    EXPECT_EQ(QuestionRoomText(std::string(99, 'q')), "Room left: 0 of 99 bytes");
    EXPECT_EQ(QuestionRoomText(std::string(100, 'q')), "1 byte too long");
    EXPECT_EQ(QuestionRoomText(std::string(132, 'q')), "33 bytes too long");
}

// Whatever keys are pressed, OK never receives a formula text longer than its field holds, so
// every formula reaches the form whole.
TEST(QuestionForm, NoKeySequenceMakesAFormulaTextTooLongForTheForm) {
    const auto& keys = KeyboardLayout(TKeyboardDialog::QuestionEditor).Buttons;
    // The fixed seed repeats the same key sequences on every run, so a failure can be reproduced.
    std::mt19937 random(10);
    bool filledWithGroup = false; // the sequences reached the bound where it matters
    for (int trial = 0; trial < 300; ++trial) {
        TEditor editor;
        for (int press = 0; press < 40; ++press) {
            std::vector<const TKeyButton*> enabled;
            // Only enabled keys are pressed, because it is the keyboard's disabling of keys that
            // keeps a formula within its field. Command keys are left out.
            for (const TKeyButton& key : keys)
                if (key.Group != TKeyGroup::Command && editor.Keyboard.IsKeyEnabled(key))
                    enabled.push_back(&key);
            if (enabled.empty())
                break;
            editor.Keyboard.Press(*enabled[random() % enabled.size()]);
        }
        // The result is not looked at: a random answer may lack a product and be refused, yet its
        // slots are still compared below.
        editor.Ok("Q");
        for (TSide side : {TSide::Reactants, TSide::Products}) {
            const auto& formulas =
                side == TSide::Reactants ? editor.Answer.Reactants : editor.Answer.Products;
            for (std::size_t i = 0; i < formulas.size(); ++i) {
                std::string whole;
                // Superscripts form the charge, which has its own slot, so they are left out of
                // the formula text.
                for (const TSymbol& symbol : formulas[i].Symbols)
                    if (symbol.Kind != skSuperscript)
                        whole += symbol.Char;
                ASSERT_LE(whole.size(), std::size_t(MaxFormulaText)) << whole;
                // Remembers over all trials whether a formula with a parenthesis filled the field
                // exactly. Without one the length check would prove little, so the test then fails
                // at its end.
                filledWithGroup |= whole.size() == MaxFormulaText && whole.find('(') != std::string::npos;
                EXPECT_EQ(std::string(editor.Form.Equation.Formula(side, static_cast<int>(i))), whole);
            }
        }
    }
    EXPECT_TRUE(filledWithGroup);
}

TEST(ReactionForm, ARecordsFormKeepsItsChargesThroughTheSignedFormBackToTheSlots) {
    TReaction record("Q", rtRedox);
    std::strcpy(record.Reactants[0].Formula, "SO4");
    record.Reactants[0].Charge = -2;
    std::strcpy(record.Reactants[1].Formula, "Na");
    record.Reactants[1].Charge = 1;
    std::strcpy(record.Products[0].Formula, "X");
    // FormOf writes a charge sign first, -2, where the editor enters 2-. ChargesToSigned has to
    // take both forms and leave -2 as it is.
    TReactionForm form = FormOf(record);
    EXPECT_STREQ(form.Equation.Charge(TSide::Reactants, 0), "-2");
    EXPECT_STREQ(form.Equation.Charge(TSide::Products, 0), "0");
    ChargesToSigned(form);
    TReaction copy("Q", rtRedox);
    copy.Reactants[4].Charge = 7; // an empty slot ends with no charge
    WriteSlots(form, copy);
    EXPECT_EQ(copy.Reactants[0].Charge, -2);
    EXPECT_EQ(copy.Reactants[1].Charge, 1);
    EXPECT_STREQ(copy.Products[0].Formula, "X");
    EXPECT_EQ(copy.Reactants[4].Charge, 0);
    EXPECT_STREQ(copy.Reactants[4].Formula, "");

    // Entered charges become signed, then integers.
    form.Equation.Clear();
    std::strcpy(form.Equation.Formula(TSide::Reactants, 0), "Fe");
    std::strcpy(form.Equation.Charge(TSide::Reactants, 0), "3-");
    ChargesToSigned(form);
    EXPECT_STREQ(form.Equation.Charge(TSide::Reactants, 0), "-3");
    // The copy still holds Na in slot 1 from the first write. The form now fills only slot 0, so
    // WriteSlots must empty the others too.
    WriteSlots(form, copy);
    EXPECT_EQ(copy.Reactants[0].Charge, -3);
    EXPECT_STREQ(copy.Reactants[1].Formula, "");
}

} // namespace

namespace {

// The type dialog starts on the kind of the assistant's suggestion when the answer is that suggestion.
TEST(ReactionForm, TheStartingTypeIsTheSuggestionsWhenTheAnswerIsIt) {
    TEditor suggested;
    suggested.Keys("Ag 1+ + Cl 1- -> Ag Cl");
    ASSERT_EQ(suggested.Ok("AgNO3(aq) + NaCl(aq) ->"), "");
    // The fallback passed in differs from the expected type, so merely handing it back would not
    // pass.
    EXPECT_EQ(StartingType(suggested.Form, rtMiscellaneous), rtPrecipitation);

    TEditor own;
    // This answer is not the suggested one for the same question, so the caller's fallback type
    // comes back.
    own.Keys("Ag 1+ + N O 3 1- -> Ag N O 3");
    ASSERT_EQ(own.Ok("AgNO3(aq) + NaCl(aq) ->"), "");
    EXPECT_EQ(StartingType(own.Form, rtAcidBase), rtAcidBase);

    // A record whose answer stays as it was keeps the type the teacher gave it.
    TReaction record("AgNO3(aq) + NaCl(aq) ->", rtMiscellaneous);
    record.Reactants[0] = {"Ag", 1};
    record.Reactants[1] = {"Cl", -1};
    record.Products[0] = {"AgCl", 0};
    // The record's form has the charge -1 where the typed one has 1-; the two must still count as
    // the same answer.
    const TReactionForm before = FormOf(record);
    EXPECT_EQ(StartingType(suggested.Form, rtMiscellaneous, &before), rtMiscellaneous);
    // Compared with a different earlier answer, the typed one counts as changed, and the
    // suggestion decides again.
    EXPECT_EQ(StartingType(suggested.Form, rtMiscellaneous, &own.Form), rtPrecipitation);
}

} // namespace
