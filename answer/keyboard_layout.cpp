#include "answer/keyboard_layout.h"

#include "chem/elements.h"
#include "chem/spoken.h"

#include <array>

namespace {

constexpr int KeySize = 14;
constexpr int CommandWidth = 50;
constexpr int CommandHeight = 16;
constexpr int CommandY = 232;

constexpr std::array<std::string_view, 10> ChargeLabels = {"1+", "2+", "3+", "4+", "5+",
                                                           "1-", "2-", "3-", "4-", "5-"};
constexpr std::array<std::string_view, 8> DigitLabels = {"2", "3", "4", "5", "6", "7", "8", "9"};

struct TCommand {
    int Id;
    std::string_view Label;
    int X;
};

// The keys every keyboard dialog has; the one-formula dialogs leave out "+" and "->".
std::vector<TKeyButton> Keys(bool withPlusAndArrow) {
    std::vector<TKeyButton> keys;
    keys.reserve(ElementKeys.size() + 22); // and 10 charges, "+", "->", "(", ")" and 8 digits
    for (const TElementKey& element : ElementKeys)
        keys.push_back({element.Id, element.Symbol, 24 + 15 * (element.Group - 1),
                        39 + 15 * (element.Period - 1), KeySize, KeySize, TKeyGroup::Element});
    for (int i = 0; i < 10; ++i)
        keys.push_back({182 + i, ChargeLabels[static_cast<std::size_t>(i)], 55 + 15 * i, 36, KeySize, KeySize,
                        TKeyGroup::Charge});
    if (withPlusAndArrow) {
        keys.push_back({192, "+", 57, 60, KeySize, KeySize, TKeyGroup::Plus});
        keys.push_back({193, "->", 72, 60, KeySize, KeySize, TKeyGroup::Arrow});
    }
    keys.push_back({194, "(", 87, 60, KeySize, KeySize, TKeyGroup::OpenParen});
    keys.push_back({195, ")", 102, 60, KeySize, KeySize, TKeyGroup::CloseParen});
    for (int i = 0; i < 8; ++i)
        keys.push_back({196 + i, DigitLabels[static_cast<std::size_t>(i)], 129 + 15 * (i % 4),
                        i < 4 ? 52 : 67, KeySize, KeySize, TKeyGroup::Digit});
    return keys;
}

// The key that answers "no reaction", in the room the table leaves beside the seventh period.
constexpr TKeyButton NoReactionKey(std::string_view label) {
    return {214, label, 174, 129, 59, KeySize, TKeyGroup::NoReaction};
}

TKeyboardLayout Layout(std::string_view caption, bool withPlusAndArrow,
                       std::initializer_list<TCommand> commands, std::string_view noReaction = {}) {
    TKeyboardLayout layout{caption, Keys(withPlusAndArrow)};
    if (!noReaction.empty())
        layout.Buttons.push_back(NoReactionKey(noReaction));
    for (const TCommand& command : commands)
        layout.Buttons.push_back({command.Id, command.Label, command.X, CommandY, CommandWidth, CommandHeight,
                                  TKeyGroup::Command});
    return layout;
}

// The answer keyboard with the two digits only a coefficient takes, each at the end of a row of
// digits, where the table has no element.
TKeyboardLayout WithCoefficientDigits(TKeyboardLayout layout) {
    layout.Buttons.push_back({212, "1", 189, 52, KeySize, KeySize, TKeyGroup::Digit});
    layout.Buttons.push_back({213, "0", 189, 67, KeySize, KeySize, TKeyGroup::Digit});
    return layout;
}

} // namespace

const TKeyboardLayout& KeyboardLayout(TKeyboardDialog dialog) {
    static const TKeyboardLayout answer = Layout("Click on the buttons below to construct your answer.", true,
                                                 {{AcceptButtonId, "&Check", 12},
                                                  {RestartButtonId, "&Restart", 92},
                                                  {UndoButtonId, "&Undo", 180},
                                                  {LeaveButtonId, "&Quit", 268}},
                                                 "No Reaction");
    static const TKeyboardLayout balancedAnswer = WithCoefficientDigits(answer);
    static const TKeyboardLayout editSubstance = Layout("Click on the buttons to change the formula.", false,
                                                        {{AcceptButtonId, "&OK", 12},
                                                         {RestartButtonId, "&Restart", 80},
                                                         {UndoButtonId, "&Undo", 144},
                                                         {DeleteButtonId, "&Delete", 204},
                                                         {LeaveButtonId, "&Answer", 268}});
    static const TKeyboardLayout addSubstance = Layout("Click on the buttons to change the formula.", false,
                                                       {{AcceptButtonId, "&OK", 12},
                                                        {RestartButtonId, "&Restart", 100},
                                                        {UndoButtonId, "&Undo", 188},
                                                        {LeaveButtonId, "&Answer", 268}});
    static const TKeyboardLayout questionEditor = Layout("Create or edit a new question and answer.", true,
                                                         {{AcceptButtonId, "&Ok", 12},
                                                          {RestartButtonId, "&Restart", 92},
                                                          {UndoButtonId, "&Undo", 180},
                                                          {LeaveButtonId, "Cancel", 268}},
                                                         "&No Reaction");
    switch (dialog) {
    case TKeyboardDialog::EditSubstance:
        return editSubstance;
    case TKeyboardDialog::AddSubstance:
        return addSubstance;
    case TKeyboardDialog::QuestionEditor:
        return questionEditor;
    case TKeyboardDialog::BalancedAnswer:
        return balancedAnswer;
    case TKeyboardDialog::Answer:
        break;
    }
    return answer;
}

std::string KeyDescription(const TKeyButton& key) {
    switch (key.Group) {
    case TKeyGroup::Element:
        return std::string(key.Label) + ", " + std::string(ElementName(key.Label));
    case TKeyGroup::Charge:
        return "charge " + SpokenCharge(key.Label);
    case TKeyGroup::Plus:
        return "plus";
    case TKeyGroup::Arrow:
        return "yields";
    case TKeyGroup::OpenParen:
        return "open";
    case TKeyGroup::CloseParen:
        return "close";
    default:
        return {};
    }
}
