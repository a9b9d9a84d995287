#include "answer/keyboard.h"
#include "answer/typing.h"
#include "chem/notation.h"
#include "keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <tuple>

namespace {

struct TKeysCase {
    const char* Keys;
    const char* Answer;
    const char* Enabled;
};

std::string Shown(const TEquation& answer) { return EquationNotation(answer); }
std::string Shown(const TFormula& entry) { return entry.Text(); }

// Types each case's keys on a new keyboard of the dialog and checks the answer and the keys.
template <typename T, std::size_t N>
void ExpectCases(const TKeysCase (&cases)[N], TKeyboardDialog dialog,
                 TKeyboardVariant variant = TKeyboardVariant::Answer) {
    for (const TKeysCase& c : cases) {
        T answer;
        TKeyboard<T> keyboard(answer, variant);
        EXPECT_EQ(Type(keyboard, dialog, c.Keys), "") << c.Keys;
        EXPECT_EQ(Shown(answer), c.Answer) << c.Keys;
        EXPECT_EQ(EnabledKeys(keyboard, dialog), c.Enabled) << c.Keys;
    }
}

TEST(Keyboard, AnswerKeysFollowTheRules) {
    const TKeysCase cases[] = {
        {"", "", "E L"},
        {"Na Cl", "NaCl", "E D C L P A"},
        {"C 2 2", "C22", "E D C L P A"},
        // 7 symbols and a two-letter element make 9: no more elements or digits; one letter makes 8.
        {"C H 3 C H 2 O Cl", "CH3CH2OCl", "C P A"},
        {"C H 3 C H 2 O H", "CH3CH2OH", "D C P A"},
        {"C H 3 C H 2 O H 2", "CH3CH2OH2", "C P A"},
        {"(", "(", "E R"},
        {"( O H", "(OH", "E D R"},
        {"( O H )", "(OH)", "D"},
        {"( O H ) 2", "(OH)2", "E D C L P A"},
        {"Ag 1+", "Ag+", "P A"},
        {"Ag 1+ ->", "Ag+ ->", "E L"},
        {"Ag 1+ + Cl 1- -> Ag Cl", "Ag+ + Cl- -> AgCl", "E D C L P"},
        {"Na -> Na 1+ +", "Na -> Na+ +", "E L"},
        {"Na Cl Undo", "Na", "E D C L P A"},
        {"Na + Undo", "Na", "E D C L P A"},
        {"Ag 1+ -> Undo", "Ag+", "P A"},
        {"( O H ) Undo", "(OH", "E D R"},
        {"Na Undo Undo", "", "E L"},
        {"Na Cl + K 1+ Restart Undo", "", "E L"},
    };
    ExpectCases<TEquation>(cases, TKeyboardDialog::Answer);
}

TEST(Keyboard, AnswerStaysWithinTheEquationText) {
    const TKeysCase cases[] = {
        {"H + H + H + H + H", "H + H + H + H + H", "E D C L A"},
        {"H -> H + H + H + H + H", "H -> H + H + H + H + H", "E D C L"},
        // "(" needs room for itself, a letter, ")" and a digit; inside a group every key keeps room
        // for ")" and its digit.
        {"H H H H H", "HHHHH", "E D C L P A"},
        {"H H H H H H", "HHHHHH", "E D C P A"},
        {"H H H H (", "HHHH(", "E R"},
        {"H H H H ( O", "HHHH(O", "e D R"},
        {"H H H H ( O 2", "HHHH(O2", "R"},
        {"H H H H H (", "HHHHH(", "e R"},
        {"H H H H H ( O", "HHHHH(O", "R"},
        {"H H H H H ( O ) 2", "HHHHH(O)2", "C P A"},
        {"Ca ( O H ) 2", "Ca(OH)2", "E D C P A"},
    };
    ExpectCases<TEquation>(cases, TKeyboardDialog::Answer);
}

TEST(Keyboard, QuestionEditorBeginsLaterFormulasWithAnElement) {
    const TKeysCase cases[] = {
        {"", "", "E L"},
        {"Ag 1+ +", "Ag+ +", "E"},
        {"Ag ->", "Ag ->", "E"},
        {"Ag 1+ + Cl", "Ag+ + Cl", "E D C L P A"},
        {"Ag 1+ + Undo", "Ag+", "P A"},
        {"Ag -> Restart", "", "E L"},
    };
    ExpectCases<TEquation>(cases, TKeyboardDialog::QuestionEditor, TKeyboardVariant::QuestionEditor);
}

// "No reaction" goes where the arrow could, or on an empty answer but in the question editor, which
// needs the reactants first; nothing follows it, and Undo takes it back.
TEST(Keyboard, NoReactionTakesThePlaceOfTheArrow) {
    const struct {
        TKeyboardDialog Dialog;
        TKeyboardVariant Variant;
        const char* Keys;
        bool Enabled;
    } cases[] = {
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "", true},
        {TKeyboardDialog::QuestionEditor, TKeyboardVariant::QuestionEditor, "", false},
        {TKeyboardDialog::QuestionEditor, TKeyboardVariant::QuestionEditor, "Na Cl", true},
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "Ag 1+", true},
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "Ag 1+ +", false},
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "( O H", false},
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "Ag ->", false},
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "Ag -> Undo", true},
        {TKeyboardDialog::BalancedAnswer, TKeyboardVariant::BalancedAnswer, "2", false},
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "NR", false},
        {TKeyboardDialog::Answer, TKeyboardVariant::Answer, "Ag NR Undo", true},
    };
    for (const auto& c : cases) {
        TEquation answer;
        TEquationKeyboard keyboard(answer, c.Variant);
        ASSERT_EQ(Type(keyboard, c.Dialog, c.Keys), "") << c.Keys;
        EXPECT_EQ(keyboard.IsKeyEnabled(*FindButton(KeyboardLayout(c.Dialog), "NR")), c.Enabled) << c.Keys;
    }
    TEquation answer;
    TEquationKeyboard keyboard(answer);
    ASSERT_EQ(Type(keyboard, TKeyboardDialog::Answer, "Ag NR"), "");
    EXPECT_EQ(EquationNotation(answer), "Ag -> NR");
    EXPECT_EQ(EnabledKeys(keyboard, TKeyboardDialog::Answer), "");
}

// The digits where a formula begins write its coefficient; "?" for the digits is all of them but
// "0", which no coefficient begins with.
TEST(Keyboard, BalancedAnswerTakesACoefficientWhereAFormulaBegins) {
    const TKeysCase cases[] = {
        {"", "", "E ? L"},
        {"3", "3", "E D L"},
        {"3 O H 1-", "3 OH-", "P A"},
        {"Fe 3+ + 3", "Fe^3+ + 3", "E D L"},
        {"Fe 3+ + 3 O H 1- ->", "Fe^3+ + 3 OH- ->", "E ? L"},
        {"2 5", "25", "E L"},
        {"2 5 Undo", "2", "E D L"},
        {"2 Undo", "", "E ? L"},
        // A 1 is written by writing none: a first "1" waits for the digit of 10 to 19.
        {"1", "1", "D"},
        {"1 0", "10", "E L"},
        {"1 9 H 2 O", "19 H2O", "E ? C L P A"},
        {"1 Undo", "", "E ? L"},
        // After the coefficient the formula's own digits are subscripts from 2 to 9, as ever.
        {"2 H", "2 H", "E ? C L P A"},
        {"2 H 2", "2 H2", "E ? C L P A"},
        {"2 ( O H ) 2", "2 (OH)2", "E ? C L P A"},
        {"2 Na Restart", "", "E ? L"},
    };
    ExpectCases<TEquation>(cases, TKeyboardDialog::BalancedAnswer, TKeyboardVariant::BalancedAnswer);
}

TEST(Keyboard, EveryCoefficientFromTwoTo99CanBeEnteredAndOnlyThose) {
    const TKeyboardLayout& layout = KeyboardLayout(TKeyboardDialog::BalancedAnswer);
    for (int coefficient = 2; coefficient <= 99; ++coefficient) {
        TEquation answer;
        TEquationKeyboard keyboard(answer, TKeyboardVariant::BalancedAnswer);
        const std::string keys = NotationKeys(std::to_string(coefficient) + " OH-");
        EXPECT_EQ(Type(keyboard, TKeyboardDialog::BalancedAnswer, keys), "") << keys;
        EXPECT_EQ(answer.Reactants.front().Coefficient, coefficient);
        EXPECT_EQ(answer.ToText().Coefficient(TSide::Reactants, 0), coefficient);
        EXPECT_FALSE(keyboard.IsKeyEnabled(*FindKey(layout, "1")));
    }
    TEquation answer;
    TEquationKeyboard keyboard(answer, TKeyboardVariant::BalancedAnswer);
    EXPECT_EQ(Type(keyboard, TKeyboardDialog::BalancedAnswer, "0"), "0");
    EXPECT_EQ(Type(keyboard, TKeyboardDialog::BalancedAnswer, "9 9 9"), "9");
    EXPECT_EQ(answer.Reactants.front().Coefficient, 99);
}

// The answer dialog of the default mode, and its keyboard, take no coefficient.
TEST(Keyboard, TheDefaultAnswerHasNoCoefficient) {
    for (TKeyboardDialog dialog : {TKeyboardDialog::Answer, TKeyboardDialog::BalancedAnswer}) {
        TEquation answer;
        TEquationKeyboard keyboard(answer);
        EXPECT_EQ(Type(keyboard, dialog, "Fe 3+ + 3"), "3");
        EXPECT_EQ(Type(keyboard, dialog, "O H 1- -> 2"), "2");
        EXPECT_EQ(Type(keyboard, dialog, "Fe ( O H ) 1"), "1");
        EXPECT_EQ(EquationNotation(answer), "Fe^3+ + OH- -> Fe(OH)");
    }
    EXPECT_EQ(KeyboardLayout(TKeyboardDialog::Answer).Buttons.size() + 2,
              KeyboardLayout(TKeyboardDialog::BalancedAnswer).Buttons.size());
}

TEST(Keyboard, SubstanceDialogsEditOneFormula) {
    const TKeysCase cases[] = {
        {"", "", "E L"},
        {"Na Cl", "NaCl", "E D C L"},
        {"( O H )", "(OH)", "D"},
        {"( O H ) Undo", "(OH", "E D R"},
        {"( O H ) 2", "(OH)2", "E D C L"},
        {"Ag 1+", "Ag1+", ""},
        {"C H 3 C H 2 O Cl", "CH3CH2OCl", "C"},
        {"H H H H H (", "HHHHH(", "e R"},
        {"Na Restart Undo", "", "E L"},
    };
    for (TKeyboardDialog dialog : {TKeyboardDialog::EditSubstance, TKeyboardDialog::AddSubstance})
        ExpectCases<TFormula>(cases, dialog);
    TFormula entry;
    TFormulaKeyboard keyboard(entry);
    EXPECT_EQ(Type(keyboard, TKeyboardDialog::EditSubstance, "Na +"), "+");
    EXPECT_EQ(Type(keyboard, TKeyboardDialog::AddSubstance, "->"), "->");
}

TEST(Keyboard, StartingEmptiesTheAnswerItIsGiven) {
    TEquation answer;
    answer.Reactants.resize(3);
    answer.Products.resize(1);
    answer.ArrowEntered = true;
    TEquationKeyboard keyboard(answer);
    EXPECT_EQ(answer.Reactants.size(), 1u);
    EXPECT_TRUE(answer.Products.empty());
    EXPECT_FALSE(answer.ArrowEntered);

    TFormula entry;
    entry.Symbols.emplace_back('K', skNormal);
    TFormulaKeyboard entryKeyboard(entry);
    EXPECT_TRUE(entry.Symbols.empty());
}

TEST(Keyboard, KeysThatAreNotEnabledChangeNothing) {
    TEquation answer;
    TEquationKeyboard keyboard(answer);
    ASSERT_EQ(Type(keyboard, TKeyboardDialog::Answer, "H H H H H ( O ) 2 + Na 1+"), "");
    keyboard.AppendElement("Cl");
    keyboard.AppendDigit("2");
    keyboard.AppendCharge("1-");
    keyboard.CmOpenParen();
    keyboard.CmCloseParen();
    EXPECT_EQ(EquationNotation(answer), "HHHHH(O)2 + Na+");
    // The ignored presses took no snapshot: one Undo takes back the charge.
    keyboard.CmUndo();
    EXPECT_EQ(EquationNotation(answer), "HHHHH(O)2 + Na");

    ASSERT_EQ(Type(keyboard, TKeyboardDialog::Answer, "Restart H H H H H ("), "");
    keyboard.AppendElement("Cl");
    EXPECT_EQ(EquationNotation(answer), "HHHHH(");
    keyboard.AppendElement("O");
    EXPECT_EQ(EquationNotation(answer), "HHHHH(O");
}

// Explores every formula that a set of keys can build, pressing each enabled key in turn and
// taking it back with Undo, and checks what must hold in every state: among it, that typing a
// key's notation enters that key exactly where the key is enabled. TTarget is a formula of a
// substance dialog or a balanced answer's first formula, with "1" and "0" for its coefficient.
template <typename TTarget> class TFormulaExplorer {
public:
    int States = 0;
    std::set<int> Coefficients;

    explicit TFormulaExplorer(TKeyboardDialog dialog, TKeyboardVariant variant = TKeyboardVariant::Answer)
        : Layout(KeyboardLayout(dialog)), Keyboard(Target, variant) {
        for (const char* label : {"1+", "H", "Cl", "2", "(", ")", "1", "0"})
            if (const TKeyButton* key = FindButton(Layout, label))
                Keys.push_back(key);
    }

    // Whether a formula that could end here, or take its charge, is reachable from this state.
    bool Explore() {
        ++States;
        const TFormula& entry = Entry();
        char formulaText[FieldSize] = {};
        char chargeText[FieldSize] = {};
        entry.SplitText(formulaText, chargeText);
        EXPECT_EQ(std::string(formulaText) + chargeText, entry.Text()) << "does not fit its fields";
        EXPECT_TRUE(entry.Coefficient >= 1 && entry.Coefficient <= MaxCoefficient) << entry.Coefficient;
        EXPECT_TRUE(!entry.LeadingOne || (entry.Coefficient == 1 && entry.Symbols.empty())) << entry.Text();
        if (!entry.LeadingOne)
            Coefficients.insert(entry.Coefficient);
        const bool charged = !entry.Symbols.empty() && entry.Symbols.back().Kind == skSuperscript;
        bool completable = charged || Keyboard.IsKeyEnabled(*Keys.front());
        for (const TKeyButton* key : Keys) {
            const auto before = State();
            if (!Press(Keyboard, *key))
                continue;
            completable = Explore() || completable;
            Keyboard.CmUndo();
            EXPECT_EQ(State(), before) << entry.Text() << " after Undo of " << key->Label;
        }
        EXPECT_TRUE(completable) << entry.Text() << " can no longer be completed";
        ExpectTypedAsPressed();
        return completable;
    }

private:
    // What each probe typed must enter: its key or, where that is not enabled, the key its first
    // character alone names, if any.
    struct TProbe {
        const char* Typed;
        const char* Key;
        const char* OrElse;
    };
    static constexpr TProbe Probes[] = {{"H", "H", nullptr},  {"Cl", "Cl", "C"},      {"2", "2", nullptr},
                                        {"-", "1-", nullptr}, {"^2+", "2+", nullptr}, {"(", "(", nullptr},
                                        {")", ")", nullptr},  {"7", "7", nullptr},    {"1", "1", nullptr},
                                        {"0", "0", nullptr}};

    void ExpectTypedAsPressed() {
        const auto before = State();
        for (const TProbe& probe : Probes) {
            const TKeyButton* key = FindButton(Layout, probe.Key);
            const TKeyButton* orElse = probe.OrElse ? FindButton(Layout, probe.OrElse) : nullptr;
            const TKeyButton* pressed = key && Press(Keyboard, *key)         ? key
                                        : orElse && Press(Keyboard, *orElse) ? orElse
                                                                             : nullptr;
            const auto expected = State();
            if (pressed)
                Keyboard.CmUndo();
            TTypist<TTarget> typist(Keyboard, Layout);
            TTyped typed = TTyped::Taken;
            for (const char* c = probe.Typed; *c; ++c)
                typed = typist.Type(*c);
            EXPECT_EQ(typed == TTyped::Taken, pressed && pressed == key)
                << Entry().Text() << " + " << probe.Typed;
            EXPECT_EQ(State(), expected) << Entry().Text() << " + " << probe.Typed;
            if (pressed)
                typist.Type(TypedBackspace);
            EXPECT_EQ(State(), before) << Entry().Text() << " + " << probe.Typed << ", Backspace";
        }
    }

    const TKeyboardLayout& Layout;
    TTarget Target;
    TKeyboard<TTarget> Keyboard;
    std::vector<const TKeyButton*> Keys; // the charge first

    const TFormula& Entry() const {
        if constexpr (std::is_same_v<TTarget, TEquation>)
            return Target.CurrentFormula();
        else
            return Target;
    }
    std::tuple<std::vector<TSymbol>, int, bool, std::array<bool, 5>> State() const {
        return {Entry().Symbols,
                Entry().Coefficient,
                Entry().LeadingOne,
                {Target.DigitsEnabled, Target.ElementsEnabled, Target.OpenParenEnabled,
                 Target.CloseParenEnabled, Target.ChargesEnabled}};
    }
};

TEST(Keyboard, EveryFormulaFitsItsFieldAndCanBeCompleted) {
    TFormulaExplorer<TFormula> explorer(TKeyboardDialog::EditSubstance);
    EXPECT_TRUE(explorer.Explore());
    EXPECT_GT(explorer.States, 5000);
    EXPECT_EQ(explorer.Coefficients, std::set<int>{1});
}

// The same over a balanced answer's formula, whose keys "1", "2" and "0" also make coefficients.
TEST(Keyboard, EveryBalancedFormulaFitsItsFieldKeepsItsCoefficientAndCanBeCompleted) {
    TFormulaExplorer<TEquation> explorer(TKeyboardDialog::BalancedAnswer, TKeyboardVariant::BalancedAnswer);
    EXPECT_TRUE(explorer.Explore());
    EXPECT_GT(explorer.States, 7 * 5000);
    EXPECT_EQ(explorer.Coefficients, (std::set<int>{1, 2, 10, 11, 12, 20, 21, 22}));
}

// A long random walk over all keys of the answer dialog, with Undo and Restart among them.
void WalkAtRandom(TKeyboardDialog dialog, TKeyboardVariant variant) {
    const TKeyboardLayout& layout = KeyboardLayout(dialog);
    std::minstd_rand random(20261222);
    TEquation answer;
    TEquationKeyboard keyboard(answer, variant);
    std::vector<std::pair<std::string, std::string>> pressed;
    for (int step = 0; step < 20000; ++step) {
        std::vector<const TKeyButton*> enabled;
        for (const TKeyButton& key : layout.Buttons)
            if (key.Group != TKeyGroup::Command && keyboard.IsKeyEnabled(key))
                enabled.push_back(&key);
        // A full product side whose last formula has its charge takes no more keys.
        const unsigned pick = enabled.empty() ? 0 : static_cast<unsigned>(random() % 100);
        if (pick < 8) {
            keyboard.CmUndo();
            if (!pressed.empty()) {
                EXPECT_EQ(EquationNotation(answer), pressed.back().first);
                EXPECT_EQ(EnabledKeys(keyboard, dialog), pressed.back().second);
                pressed.pop_back();
            }
        } else if (pick < 10) {
            keyboard.CmRestart();
            pressed.clear();
        } else {
            // A group first, so that the many element keys do not crowd out the others.
            std::vector<TKeyGroup> groups;
            for (const TKeyButton* key : enabled)
                if (std::find(groups.begin(), groups.end(), key->Group) == groups.end())
                    groups.push_back(key->Group);
            const TKeyGroup group = groups[random() % groups.size()];
            std::erase_if(enabled, [group](const TKeyButton* key) { return key->Group != group; });
            pressed.emplace_back(EquationNotation(answer), EnabledKeys(keyboard, dialog));
            ASSERT_TRUE(Press(keyboard, *enabled[random() % enabled.size()]));
        }
        ASSERT_LE(answer.Reactants.size(), 5u);
        ASSERT_LE(answer.Products.size(), 5u);
        for (const auto* side : {&answer.Reactants, &answer.Products})
            for (const TFormula& formula : *side) {
                char formulaText[FieldSize] = {};
                char chargeText[FieldSize] = {};
                formula.SplitText(formulaText, chargeText);
                ASSERT_EQ(std::string(formulaText) + chargeText, formula.Text());
                ASSERT_TRUE(formula.Coefficient >= 1 && formula.Coefficient <= MaxCoefficient);
            }
    }
}

TEST(Keyboard, RandomKeyPressesKeepTheAnswerWithinTheEquationText) {
    WalkAtRandom(TKeyboardDialog::Answer, TKeyboardVariant::Answer);
    WalkAtRandom(TKeyboardDialog::BalancedAnswer, TKeyboardVariant::BalancedAnswer);
}

TEST(Keyboard, EveryLibraryReactionCanBeEntered) {
    std::ifstream file(KEM_DATA_DIR "/reactions.tsv");
    std::stringstream text;
    text << file.rdbuf();
    TImportedLibrary library = ImportLibraryText(text.str(), "reactions.tsv");
    ASSERT_TRUE(library.Faults.empty()) << library.Faults.front();
    ASSERT_FALSE(library.Reactions.empty());
    for (const auto& reaction : library.Reactions) {
        std::string keys;
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (int i = 0; i < SlotsPerSide; ++i) {
                const TSubstance& substance =
                    (side == TSide::Reactants ? reaction->Reactants : reaction->Products)[i];
                if (substance.Formula[0] == '\0')
                    continue;
                if (!keys.empty())
                    keys += side == TSide::Products && i == 0 ? " -> " : " + ";
                keys += SubstanceKeyText(substance.Formula, substance.Charge);
            }
        TEquation answer;
        TEquationKeyboard keyboard(answer);
        EXPECT_EQ(Type(keyboard, TKeyboardDialog::Answer, keys), "") << keys;
        const TEquationText entered = answer.ToText();
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (int i = 0; i < SlotsPerSide; ++i) {
                const TSubstance& substance =
                    (side == TSide::Reactants ? reaction->Reactants : reaction->Products)[i];
                EXPECT_STREQ(entered.Formula(side, i), substance.Formula) << keys;
                EXPECT_EQ(ChargeFromText(entered.Charge(side, i)), substance.Charge) << keys;
            }
    }
}

} // namespace
