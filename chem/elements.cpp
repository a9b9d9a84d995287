#include "chem/elements.h"

#include <algorithm>

namespace {

// The rows of the table, period by period; an empty text is an empty place.
constexpr std::string_view Table[7][18] = {
    {"H", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "He"},
    {"Li", "Be", "", "", "", "", "", "", "", "", "", "", "B", "C", "N", "O", "F", "Ne"},
    {"Na", "Mg", "", "", "", "", "", "", "", "", "", "", "Al", "Si", "P", "S", "Cl", "Ar"},
    {"K", "Ca", "Sc", "Ti", "V", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As", "Se", "Br",
     "Kr"},
    {"Rb", "Sr", "Y", "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",
     "Xe"},
    {"Cs", "Ba", "La", "Hf", "Ta", "W", "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At",
     "Rn"},
    {"Fr", "Ra", "Ac", "Rf", "Ha", "Sg", "Ns", "Hs", "Mt", "", "", "", "", "", "", "", "", ""},
};

constexpr std::array<TElementKey, ElementCount> MakeKeys() {
    std::array<TElementKey, ElementCount> keys{};
    int n = 0;
    for (int group = 1; group <= 18; ++group)
        for (int period = 1; period <= 7; ++period)
            if (!Table[period - 1][group - 1].empty()) {
                keys[n] = {101 + n, Table[period - 1][group - 1], period, group};
                ++n;
            }
    return keys;
}

} // namespace

const std::array<TElementKey, ElementCount> ElementKeys = MakeKeys();

bool IsKeyboardElement(std::string_view text) {
    return std::any_of(ElementKeys.begin(), ElementKeys.end(),
                       [text](const TElementKey& key) { return key.Symbol == text; });
}
