#include "answer/keyboard_layout.h"

#include "chem/elements.h"
#include "keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using testing::ElementsAreArray;

namespace {

constexpr TKeyboardDialog Dialogs[] = {TKeyboardDialog::Answer, TKeyboardDialog::EditSubstance,
                                       TKeyboardDialog::AddSubstance, TKeyboardDialog::QuestionEditor};

bool Overlap(const TKeyButton& a, const TKeyButton& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

std::vector<TKeyButton> Group(TKeyboardDialog dialog, TKeyGroup group) {
    std::vector<TKeyButton> keys;
    for (const TKeyButton& key : KeyboardLayout(dialog).Buttons)
        if (key.Group == group)
            keys.push_back(key);
    return keys;
}

const TKeyButton& Key(std::string_view label) {
    const TKeyButton* key = FindKey(KeyboardLayout(TKeyboardDialog::Answer), label);
    EXPECT_NE(key, nullptr) << label;
    static const TKeyButton none{};
    return key ? *key : none;
}

TEST(KeyboardLayout, ButtonsHaveTheirOwnIdsLabelsAndPlaces) {
    for (TKeyboardDialog dialog : Dialogs) {
        const std::vector<TKeyButton>& buttons = KeyboardLayout(dialog).Buttons;
        std::set<int> ids;
        std::set<std::string_view> labels;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(ids.insert(buttons[i].Id).second) << buttons[i].Id;
            EXPECT_TRUE(labels.insert(buttons[i].Label).second) << buttons[i].Label;
            EXPECT_LE(buttons[i].X + buttons[i].Width, 330) << buttons[i].Label;
            EXPECT_LE(buttons[i].Y + buttons[i].Height, 252) << buttons[i].Label;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(buttons[i], buttons[j]))
                    << buttons[i].Label << " and " << buttons[j].Label;
        }
    }
}

// Read off the screen: every element once, the chemical families each in one column from top to
// bottom, the periods each in one row from left to right, and the ids counting down each column.
TEST(KeyboardLayout, ElementKeysStandAsAPeriodicTable) {
    const std::vector<TKeyButton> elements = Group(TKeyboardDialog::Answer, TKeyGroup::Element);
    std::set<std::string_view> symbols;
    std::set<int> columns, rows;
    for (const TKeyButton& key : elements) {
        EXPECT_TRUE(IsKeyboardElement(key.Label)) << key.Label;
        symbols.insert(key.Label);
        columns.insert(key.X);
        rows.insert(key.Y);
    }
    EXPECT_EQ(symbols.size(), static_cast<std::size_t>(ElementCount));
    EXPECT_EQ(columns.size(), 18u);
    EXPECT_EQ(rows.size(), 7u);

    const std::vector<std::vector<std::string_view>> families = {
        {"H", "Li", "Na", "K", "Rb", "Cs", "Fr"},
        {"Be", "Mg", "Ca", "Sr", "Ba", "Ra"},
        {"Cu", "Ag", "Au"},
        {"B", "Al", "Ga", "In", "Tl"},
        {"O", "S", "Se", "Te", "Po"},
        {"F", "Cl", "Br", "I", "At"},
        {"He", "Ne", "Ar", "Kr", "Xe", "Rn"},
    };
    for (const auto& family : families)
        for (std::size_t i = 1; i < family.size(); ++i) {
            EXPECT_EQ(Key(family[i]).X, Key(family[0]).X) << family[i] << " below " << family[0];
            EXPECT_GT(Key(family[i]).Y, Key(family[i - 1]).Y) << family[i] << " below " << family[i - 1];
        }
    const std::vector<std::vector<std::string_view>> periods = {
        {"H", "He"},
        {"Na", "Mg", "Al", "Si", "P", "S", "Cl", "Ar"},
        {"K", "Ca", "Sc", "Ti", "V", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br",
         "Kr"},
    };
    for (const auto& period : periods)
        for (std::size_t i = 1; i < period.size(); ++i) {
            EXPECT_EQ(Key(period[i]).Y, Key(period[0]).Y) << period[i] << " beside " << period[0];
            EXPECT_GT(Key(period[i]).X, Key(period[i - 1]).X) << period[i] << " right of " << period[i - 1];
        }
    EXPECT_EQ(Key("H").X, *columns.begin());
    EXPECT_EQ(Key("He").X, *columns.rbegin());
    EXPECT_EQ(Key("Fr").Y, *rows.rbegin());

    std::vector<TKeyButton> downEachColumn = elements;
    std::sort(downEachColumn.begin(), downEachColumn.end(), [](const TKeyButton& a, const TKeyButton& b) {
        return std::pair(a.X, a.Y) < std::pair(b.X, b.Y);
    });
    for (std::size_t i = 0; i < downEachColumn.size(); ++i)
        EXPECT_EQ(downEachColumn[i].Id, 101 + static_cast<int>(i)) << downEachColumn[i].Label;
}

// A student who learns the keyboard in one dialog finds every key at the same place in the others;
// only the dialogs that edit one formula leave out "+", "->" and "no reaction". The question
// editor's "no reaction" has a mnemonic, as its other buttons have.
TEST(KeyboardLayout, EveryDialogHasTheAnswerKeysAtTheirPlaces) {
    std::map<int, TKeyButton> answerKeys;
    for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::Answer).Buttons)
        if (key.Group != TKeyGroup::Command)
            answerKeys.emplace(key.Id, key);
    for (TKeyboardDialog dialog : Dialogs) {
        std::set<std::string_view> missing;
        for (const auto& [id, key] : answerKeys)
            missing.insert(key.Label);
        for (const TKeyButton& key : KeyboardLayout(dialog).Buttons) {
            if (key.Group == TKeyGroup::Command)
                continue;
            ASSERT_TRUE(answerKeys.contains(key.Id)) << key.Label;
            const TKeyButton& same = answerKeys.at(key.Id);
            std::string label(key.Label);
            if (dialog == TKeyboardDialog::QuestionEditor && key.Group == TKeyGroup::NoReaction)
                std::erase(label, '&');
            EXPECT_EQ(
                std::tuple(label, key.X, key.Y, key.Width, key.Height, key.Group),
                std::tuple(std::string(same.Label), same.X, same.Y, same.Width, same.Height, same.Group))
                << key.Label;
            missing.erase(same.Label);
        }
        const bool oneFormula =
            dialog == TKeyboardDialog::EditSubstance || dialog == TKeyboardDialog::AddSubstance;
        const std::set<std::string_view> leftOut =
            oneFormula ? std::set<std::string_view>{"+", "->", "No Reaction"} : std::set<std::string_view>{};
        EXPECT_EQ(missing, leftOut) << static_cast<int>(dialog);
    }
}

// Each key writes what its label shows, in the place its kind of symbol takes.
TEST(KeyboardLayout, EveryKeyWritesItsLabel) {
    struct TCase {
        TKeyGroup Group;
        const char* Before; // keys that enable the group
        TSymbolKind Kind;
    };
    const TCase cases[] = {
        {TKeyGroup::Element, "", skNormal},       {TKeyGroup::Digit, "H", skSubscript},
        {TKeyGroup::Charge, "H", skSuperscript},  {TKeyGroup::OpenParen, "", skNormal},
        {TKeyGroup::CloseParen, "( H", skNormal},
    };
    const TKeyboardLayout& layout = KeyboardLayout(TKeyboardDialog::EditSubstance);
    for (const TCase& c : cases)
        for (const TKeyButton& key : Group(TKeyboardDialog::EditSubstance, c.Group)) {
            TFormula formula;
            TFormulaKeyboard keyboard(formula);
            ASSERT_TRUE(EnterKeys(keyboard, layout, Tokens(c.Before))) << c.Before;
            const std::size_t length = formula.Symbols.size();
            ASSERT_TRUE(keyboard.IsKeyEnabled(key)) << key.Label;
            keyboard.Press(key);
            EXPECT_EQ(formula.Text().substr(length), key.Label);
            for (std::size_t i = length; i < formula.Symbols.size(); ++i)
                EXPECT_EQ(formula.Symbols[i].Kind, c.Kind) << key.Label;
        }

    TEquation equation;
    TEquationKeyboard keyboard(equation);
    for (const char* label : {"H", "+", "H", "->", "H"})
        keyboard.Press(Key(label));
    EXPECT_EQ(equation.Reactants.size(), 2u) << "\"+\" starts a formula";
    EXPECT_TRUE(equation.ArrowEntered) << "\"->\" starts the products";
    EXPECT_EQ(equation.Products.size(), 1u);
}

// The command row lies below the keyboard, from the default button on the left to the one that
// leaves on the right, and no two buttons of a dialog share an Alt key.
TEST(KeyboardLayout, CommandsStandInARowBelowTheKeys) {
    const struct {
        TKeyboardDialog Dialog;
        const char* Caption;
        std::vector<std::string_view> Commands;
    } expected[] = {
        {TKeyboardDialog::Answer,
         "Click on the buttons below to construct your answer.",
         {"&Check", "&Restart", "&Undo", "&Quit"}},
        {TKeyboardDialog::EditSubstance,
         "Click on the buttons to change the formula.",
         {"&OK", "&Restart", "&Undo", "&Delete", "&Answer"}},
        {TKeyboardDialog::AddSubstance,
         "Click on the buttons to change the formula.",
         {"&OK", "&Restart", "&Undo", "&Answer"}},
        {TKeyboardDialog::QuestionEditor,
         "Create or edit a new question and answer.",
         {"&Ok", "&Restart", "&Undo", "Cancel"}},
    };
    for (const auto& e : expected) {
        const TKeyboardLayout& layout = KeyboardLayout(e.Dialog);
        EXPECT_EQ(layout.Caption, e.Caption);
        int keysBottom = 0;
        for (const TKeyButton& key : layout.Buttons)
            if (key.Group != TKeyGroup::Command)
                keysBottom = std::max(keysBottom, key.Y + key.Height);
        std::vector<TKeyButton> commands = Group(e.Dialog, TKeyGroup::Command);
        std::sort(commands.begin(), commands.end(),
                  [](const TKeyButton& a, const TKeyButton& b) { return a.X < b.X; });
        std::vector<std::string_view> labels;
        std::set<char> mnemonics;
        for (const TKeyButton& command : commands) {
            labels.push_back(command.Label);
            EXPECT_EQ(command.Y, commands.front().Y) << command.Label;
            EXPECT_GT(command.Y, keysBottom) << command.Label;
            if (const std::size_t amp = command.Label.find('&'); amp != std::string_view::npos) {
                EXPECT_TRUE(mnemonics.insert(static_cast<char>(std::tolower(command.Label[amp + 1]))).second)
                    << command.Label;
            }
        }
        EXPECT_THAT(labels, ElementsAreArray(e.Commands)) << e.Caption;
        EXPECT_EQ(commands.front().Id, AcceptButtonId) << "the default button";
        EXPECT_EQ(commands.back().Id, LeaveButtonId) << "the button that leaves";
    }
}

} // namespace
