#include "answer/key_entry.h"

#include <cstdlib>

std::vector<std::string> SubstanceKeys(std::string_view formula, int charge) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < formula.size(); ++i) {
        std::string key(1, formula[i]);
        if (formula[i] >= 'A' && formula[i] <= 'Z')
            while (i + 1 < formula.size() && formula[i + 1] >= 'a' && formula[i + 1] <= 'z')
                key += formula[++i];
        keys.push_back(std::move(key));
    }
    if (charge != 0)
        keys.push_back(std::to_string(std::abs(static_cast<long long>(charge))) + (charge > 0 ? "+" : "-"));
    return keys;
}

const TKeyButton* FindKey(const TKeyboardLayout& layout, std::string_view label) {
    for (const TKeyButton& key : layout.Buttons)
        if (key.Group != TKeyGroup::Command && key.Label == label)
            return &key;
    return nullptr;
}

template <typename TTarget>
bool EnterKeys(TKeyboard<TTarget>& keyboard, const TKeyboardLayout& layout,
               const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
        const TKeyButton* key = FindKey(layout, label);
        if (!key || !keyboard.IsKeyEnabled(*key))
            return false;
        keyboard.Press(*key);
    }
    return true;
}

template bool EnterKeys(TEquationKeyboard&, const TKeyboardLayout&, const std::vector<std::string>&);
template bool EnterKeys(TFormulaKeyboard&, const TKeyboardLayout&, const std::vector<std::string>&);
