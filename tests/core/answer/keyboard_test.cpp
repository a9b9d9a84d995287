#include "answer/keyboard.h"
#include "chem/notation.h"
#include "keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <sstream>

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
// taking it back with Undo, and checks what must hold in every state.
class TFormulaExplorer {
public:
    int States = 0;

    TFormulaExplorer() {
        for (const char* label : {"H", "Cl", "2", "1+", "(", ")"})
            Keys.push_back(FindButton(KeyboardLayout(TKeyboardDialog::EditSubstance), label));
        Charge = Keys[3];
    }

    // Whether a formula that could end here, or take its charge, is reachable from this state.
    bool Explore() {
        ++States;
        char formulaText[FieldSize] = {};
        char chargeText[FieldSize] = {};
        Entry.SplitText(formulaText, chargeText);
        EXPECT_EQ(std::string(formulaText) + chargeText, Entry.Text()) << "does not fit its fields";
        const bool charged = !Entry.Symbols.empty() && Entry.Symbols.back().Kind == skSuperscript;
        bool completable = charged || Keyboard.IsKeyEnabled(*Charge);
        for (const TKeyButton* key : Keys) {
            const auto before = State();
            if (!Press(Keyboard, *key))
                continue;
            completable = Explore() || completable;
            Keyboard.CmUndo();
            EXPECT_EQ(State(), before) << Entry.Text() << " after Undo of " << key->Label;
        }
        EXPECT_TRUE(completable) << Entry.Text() << " can no longer be completed";
        return completable;
    }

private:
    TFormula Entry;
    TFormulaKeyboard Keyboard{Entry};
    std::vector<const TKeyButton*> Keys;
    const TKeyButton* Charge;

    std::pair<std::vector<TSymbol>, std::array<bool, 5>> State() const {
        return {Entry.Symbols,
                {Entry.DigitsEnabled, Entry.ElementsEnabled, Entry.OpenParenEnabled, Entry.CloseParenEnabled,
                 Entry.ChargesEnabled}};
    }
};

TEST(Keyboard, EveryFormulaFitsItsFieldAndCanBeCompleted) {
    TFormulaExplorer explorer;
    EXPECT_TRUE(explorer.Explore());
    EXPECT_GT(explorer.States, 5000);
}

// A long random walk over all keys of the answer dialog, with Undo and Restart among them.
TEST(Keyboard, RandomKeyPressesKeepTheAnswerWithinTheEquationText) {
    const TKeyboardLayout& layout = KeyboardLayout(TKeyboardDialog::Answer);
    std::minstd_rand random(20261222);
    TEquation answer;
    TEquationKeyboard keyboard(answer);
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
                EXPECT_EQ(EnabledKeys(keyboard, TKeyboardDialog::Answer), pressed.back().second);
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
            pressed.emplace_back(EquationNotation(answer), EnabledKeys(keyboard, TKeyboardDialog::Answer));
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
            }
    }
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
