#include "answer/correct_equation.h"
#include "answer/typing.h"
#include "chem/notation.h"
#include "keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace {

// Types text and gives the characters refused, in order.
template <typename T> std::string Refused(TTypist<T>& typist, std::string_view text) {
    std::string refused;
    for (char c : text)
        if (typist.Type(c) == TTyped::Refused)
            refused += c;
    return refused;
}

std::string Shown(const TEquation& answer) { return EquationNotation(answer); }
std::string Shown(const TFormula& entry) { return FormulaNotation(entry); }

struct TTypedCase {
    const char* Typed;
    const char* Answer;
    const char* Refused;
};

template <typename T, std::size_t N> void ExpectTyped(const TTypedCase (&cases)[N], TKeyboardDialog dialog) {
    for (const TTypedCase& c : cases) {
        T answer;
        TKeyboard<T> keyboard(answer);
        TTypist<T> typist(keyboard, KeyboardLayout(dialog));
        EXPECT_EQ(Refused(typist, c.Typed), c.Refused) << c.Typed;
        EXPECT_EQ(Shown(answer), c.Answer) << c.Typed;
    }
}

TEST(Typing, TheNotationTypedEntersItsKeys) {
    const TTypedCase cases[] = {
        {"Ag+ + Cl- -> AgCl", "Ag+ + Cl- -> AgCl", ""},
        {"Fe^3+ + SO4^2- + Hg^+", "Fe^3+ + SO4^2- + Hg+", ""},
        {"Ca(OH)2 -> Ca(OH)2", "Ca(OH)2 -> Ca(OH)2", ""},
        {"Zn + Ns + Ha", "Zn + Ns + Ha", ""},
        // A space before a sign makes it the plus or the arrow, not a charge.
        {"H2 + O2 -> H2O", "H2 + O2 -> H2O", ""},
        {"H2+O2", "H2^+", "O2"},
        {"Na++Cl-", "Na+ + Cl-", ""},
        {"Na-+Cl->NaCl", "Na- + Cl -> NaCl", ""},
        {"Cl- >", "Cl- ->", ""},
        {"Na>Cl", "Na -> Cl", ""},
        // What the keyboard would not take here is refused, and the rest goes on from where it was.
        {"2Na)2(", "Na2(", "2)"},
        {"Na^6+", "Na", "+"},
        {"NaClx", "NaCl", "x"},
        {"Ag+Cl", "Ag+", "Cl"},
        {"Q J Zx", "", "QJx"},
        {"Na->Cl->", "Na -> Cl-", ">"},
        {"HHHHHHHCl", "HHHHHHHCl", ""},
        {"HHHHHHHHCl", "HHHHHHHH", "Cl"},
        {"H(OH)", "H(OH)", ""},
        {"H+H+H+H+H+H", "H+ + H+ + H+", "HHH"},
        {"H + H + H + H + H + H", "H + H + H + H + HH", "+"},
    };
    ExpectTyped<TEquation>(cases, TKeyboardDialog::Answer);
}

TEST(Typing, BackspaceTakesBackOneKeyAndDropsWhatWaits) {
    const TTypedCase cases[] = {
        {"Cl\b", "", ""},      {"NaCl\b", "Na", ""},   {"Na + Cl->\b", "Na + Cl", ""},
        {"Fe^3+\b", "Fe", ""}, {"Fe^3\b+", "Fe+", ""}, {"Z\bn", "", "n"},
        {"\b\bH", "H", ""},    {"C\bl", "", "l"},
    };
    ExpectTyped<TEquation>(cases, TKeyboardDialog::Answer);
}

TEST(Typing, TheSubstanceDialogsTakeOneFormula) {
    const TTypedCase cases[] = {
        {"SO4^2-", "SO4^2-", ""}, {"NH4+", "NH4+", ""},      {"Cu(NH3)4^2+", "Cu(NH3)4^2+", ""},
        {"Na + Cl", "NaCl", "+"}, {"Na -> Cl", "NaCl", ">"}, {"Cl->", "Cl-", ">"},
    };
    for (TKeyboardDialog dialog : {TKeyboardDialog::EditSubstance, TKeyboardDialog::AddSubstance})
        ExpectTyped<TFormula>(cases, dialog);
}

// A key clicked or taken back between two characters ends what they were typing: the second
// neither replaces the clicked key nor completes what waited.
TEST(Typing, AKeyClickedBetweenCharactersEndsWhatTheyType) {
    const TKeyboardLayout& layout = KeyboardLayout(TKeyboardDialog::Answer);
    struct TCase {
        const char* Before;
        const char* Clicked;
        const char* After;
        const char* Answer;
    };
    const TCase cases[] = {
        {"C", "O", "l", "CO"},        {"Z", "H", "n", "H"},      {"Na^", "Cl", "2+", "NaCl2+"},
        {"Na -", "Restart", ">", ""}, {"Na ", "K", "+", "NaK+"},
    };
    for (const TCase& c : cases) {
        TEquation answer;
        TEquationKeyboard keyboard(answer);
        TEquationTypist typist(keyboard, layout);
        Refused(typist, c.Before);
        ASSERT_EQ(Type(keyboard, TKeyboardDialog::Answer, c.Clicked), "") << c.Before;
        Refused(typist, c.After);
        EXPECT_EQ(EquationNotation(answer), c.Answer) << c.Before << " " << c.Clicked << " " << c.After;
    }
}

// Random typing on the balanced answer keyboard: a character that is refused or waits leaves the
// answer and its keys as they were, and every answer stays within the equation text.
TEST(Typing, RandomTypingChangesNothingItRefusesAndKeepsTheAnswerWithinTheEquationText) {
    const std::string_view alphabet = "HClNaOSZnx012345()+-^> \b\b";
    std::minstd_rand random(20270102);
    TEquation answer;
    TEquationKeyboard keyboard(answer, TKeyboardVariant::BalancedAnswer);
    TEquationTypist typist(keyboard, KeyboardLayout(TKeyboardDialog::BalancedAnswer));
    for (int step = 0; step < 20000; ++step) {
        const char c = alphabet[random() % alphabet.size()];
        const std::string before = EquationNotation(answer);
        const std::string keysBefore = EnabledKeys(keyboard, TKeyboardDialog::BalancedAnswer);
        if (typist.Type(c) != TTyped::Taken) {
            ASSERT_EQ(EquationNotation(answer), before) << "'" << c << "' changed " << before;
            ASSERT_EQ(EnabledKeys(keyboard, TKeyboardDialog::BalancedAnswer), keysBefore)
                << before << " '" << c << "'";
        }
        ASSERT_LE(answer.Reactants.size(), 5u);
        ASSERT_LE(answer.Products.size(), 5u);
        for (const auto* side : {&answer.Reactants, &answer.Products})
            for (const TFormula& formula : *side) {
                char formulaText[FieldSize] = {};
                char chargeText[FieldSize] = {};
                formula.SplitText(formulaText, chargeText);
                ASSERT_EQ(std::string(formulaText) + chargeText, formula.Text());
            }
        if (step % 500 == 499)
            keyboard.CmRestart();
    }
}

// Types notation on a new keyboard of the dialog and clicks its keys on another: both must make
// the same answer and keys, and Backspace takes the typed one back one key at a time.
template <typename T>
void ExpectTypedAsClicked(const std::string& notation, TKeyboardDialog dialog, TKeyboardVariant variant) {
    const std::string keys = NotationKeys(notation);
    T clicked;
    TKeyboard<T> clicks(clicked, variant);
    ASSERT_EQ(Type(clicks, dialog, keys), "") << keys;

    T typed;
    TKeyboard<T> keyboard(typed, variant);
    TTypist<T> typist(keyboard, KeyboardLayout(dialog));
    EXPECT_EQ(Refused(typist, notation), "") << notation;
    EXPECT_EQ(Shown(typed), Shown(clicked)) << notation;
    EXPECT_EQ(EnabledKeys(keyboard, dialog), EnabledKeys(clicks, dialog)) << notation;
    for (std::size_t i = 0; i < Tokens(keys).size(); ++i) {
        EXPECT_NE(Shown(typed), "") << notation << ": a Backspace took back more than a key";
        typist.Type(TypedBackspace);
    }
    EXPECT_EQ(Shown(typed), "") << notation;
}

// Every answer of the sample library, typed in its notation, with its coefficients in the balanced
// mode, is the answer its keys clicked make; so is each of its substances in a substance dialog.
TEST(Typing, EveryLibraryAnswerTypedIsTheAnswerClicked) {
    std::ifstream file(KEM_DATA_DIR "/reactions.tsv");
    std::stringstream text;
    text << file.rdbuf();
    TImportedLibrary library = ImportLibraryText(text.str(), "reactions.tsv");
    ASSERT_FALSE(library.Reactions.empty());
    int balanced = 0;
    for (const auto& reaction : library.Reactions) {
        const TEquationText plain = EquationText(*reaction);
        ExpectTypedAsClicked<TEquation>(EquationNotation(plain), TKeyboardDialog::Answer,
                                        TKeyboardVariant::Answer);
        const TCorrectEquation correct = CorrectEquation(*reaction, TEquationMode::Balanced);
        if (correct.Mode == TEquationMode::Balanced) {
            ++balanced;
            ExpectTypedAsClicked<TEquation>(EquationNotation(correct.Text), TKeyboardDialog::BalancedAnswer,
                                            TKeyboardVariant::BalancedAnswer);
        }
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (int i = 0; i < SlotsPerSide; ++i)
                if (plain.Formula(side, i)[0] != '\0')
                    ExpectTypedAsClicked<TFormula>(
                        SpeciesNotation(plain.Formula(side, i), plain.Charge(side, i)),
                        TKeyboardDialog::AddSubstance, TKeyboardVariant::Answer);
    }
    EXPECT_GT(balanced, 0);
}

} // namespace
