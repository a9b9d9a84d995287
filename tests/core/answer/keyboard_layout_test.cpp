#include "answer/keyboard_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

constexpr TKeyboardDialog Dialogs[] = {TKeyboardDialog::Answer, TKeyboardDialog::EditSubstance,
                                       TKeyboardDialog::AddSubstance, TKeyboardDialog::QuestionEditor};

bool Overlap(const TKeyButton& a, const TKeyButton& b) {
    return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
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

TEST(KeyboardLayout, KeysFollowThePeriodicTable) {
    std::map<std::string_view, TKeyButton> keys;
    for (const TKeyButton& key : KeyboardLayout(TKeyboardDialog::Answer).Buttons)
        keys.emplace(key.Label, key);
    const struct {
        const char* Label;
        int Id;
        int X;
        int Y;
        TKeyGroup Group;
    } expected[] = {
        {"H", 101, 24, 39, TKeyGroup::Element},     {"Fr", 107, 24, 129, TKeyGroup::Element},
        {"Mt", 141, 144, 129, TKeyGroup::Element},  {"Cl", 172, 264, 69, TKeyGroup::Element},
        {"Rn", 181, 279, 114, TKeyGroup::Element},  {"1+", 182, 55, 36, TKeyGroup::Charge},
        {"5-", 191, 190, 36, TKeyGroup::Charge},    {"+", 192, 57, 60, TKeyGroup::Plus},
        {"->", 193, 72, 60, TKeyGroup::Arrow},      {"(", 194, 87, 60, TKeyGroup::OpenParen},
        {")", 195, 102, 60, TKeyGroup::CloseParen}, {"2", 196, 129, 52, TKeyGroup::Digit},
        {"6", 200, 129, 67, TKeyGroup::Digit},      {"9", 203, 174, 67, TKeyGroup::Digit},
        {"&Check", 1, 12, 232, TKeyGroup::Command},
    };
    for (const auto& e : expected) {
        ASSERT_TRUE(keys.contains(e.Label)) << e.Label;
        const TKeyButton& key = keys.at(e.Label);
        EXPECT_EQ(key.Id, e.Id) << e.Label;
        EXPECT_EQ(key.X, e.X) << e.Label;
        EXPECT_EQ(key.Y, e.Y) << e.Label;
        EXPECT_EQ(key.Group, e.Group) << e.Label;
        EXPECT_EQ(key.Width, e.Group == TKeyGroup::Command ? 50 : 14) << e.Label;
    }
}

TEST(KeyboardLayout, DialogsDifferInCaptionCommandsAndOperatorKeys) {
    const struct {
        TKeyboardDialog Dialog;
        const char* Caption;
        const char* Commands;
        int Keys;
    } expected[] = {
        {TKeyboardDialog::Answer, "Click on the buttons below to construct your answer.",
         "1 &Check 12, 205 &Restart 92, 206 &Undo 180, 2 Quit 268, ", 103},
        {TKeyboardDialog::EditSubstance, "Click on the buttons to change the formula.",
         "1 &OK 12, 205 &Restart 80, 206 &Undo 144, 207 &Delete 204, 2 &Answer 268, ", 101},
        {TKeyboardDialog::AddSubstance, "Click on the buttons to change the formula.",
         "1 &OK 12, 205 &Restart 100, 206 &Undo 188, 2 &Answer 268, ", 101},
        {TKeyboardDialog::QuestionEditor, "Create or edit a new question and answer.",
         "1 &Ok 12, 205 &Restart 92, 206 &Undo 180, 2 Cancel 268, ", 103},
    };
    for (const auto& e : expected) {
        const TKeyboardLayout& layout = KeyboardLayout(e.Dialog);
        EXPECT_EQ(layout.Caption, e.Caption);
        std::string commands;
        int keys = 0;
        for (const TKeyButton& button : layout.Buttons)
            if (button.Group == TKeyGroup::Command)
                commands += std::to_string(button.Id) + " " + std::string(button.Label) + " " +
                            std::to_string(button.X) + ", ";
            else
                ++keys;
        EXPECT_EQ(commands, e.Commands);
        EXPECT_EQ(keys, e.Keys) << e.Caption;
    }
}

} // namespace
