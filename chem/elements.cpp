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
                keys[static_cast<std::size_t>(n)] = {101 + n, Table[period - 1][group - 1], period, group};
                ++n;
            }
    return keys;
}

struct TElementName {
    std::string_view Symbol;
    std::string_view Name;
};

// Elements 105 and 107 carry the symbols that were in use when the keyboard was drawn.
constexpr TElementName Names[ElementCount] = {
    {"H", "hydrogen"},
    {"He", "helium"},
    {"Li", "lithium"},
    {"Be", "beryllium"},
    {"B", "boron"},
    {"C", "carbon"},
    {"N", "nitrogen"},
    {"O", "oxygen"},
    {"F", "fluorine"},
    {"Ne", "neon"},
    {"Na", "sodium"},
    {"Mg", "magnesium"},
    {"Al", "aluminium"},
    {"Si", "silicon"},
    {"P", "phosphorus"},
    {"S", "sulfur"},
    {"Cl", "chlorine"},
    {"Ar", "argon"},
    {"K", "potassium"},
    {"Ca", "calcium"},
    {"Sc", "scandium"},
    {"Ti", "titanium"},
    {"V", "vanadium"},
    {"Cr", "chromium"},
    {"Mn", "manganese"},
    {"Fe", "iron"},
    {"Co", "cobalt"},
    {"Ni", "nickel"},
    {"Cu", "copper"},
    {"Zn", "zinc"},
    {"Ga", "gallium"},
    {"Ge", "germanium"},
    {"As", "arsenic"},
    {"Se", "selenium"},
    {"Br", "bromine"},
    {"Kr", "krypton"},
    {"Rb", "rubidium"},
    {"Sr", "strontium"},
    {"Y", "yttrium"},
    {"Zr", "zirconium"},
    {"Nb", "niobium"},
    {"Mo", "molybdenum"},
    {"Tc", "technetium"},
    {"Ru", "ruthenium"},
    {"Rh", "rhodium"},
    {"Pd", "palladium"},
    {"Ag", "silver"},
    {"Cd", "cadmium"},
    {"In", "indium"},
    {"Sn", "tin"},
    {"Sb", "antimony"},
    {"Te", "tellurium"},
    {"I", "iodine"},
    {"Xe", "xenon"},
    {"Cs", "caesium"},
    {"Ba", "barium"},
    {"La", "lanthanum"},
    {"Hf", "hafnium"},
    {"Ta", "tantalum"},
    {"W", "tungsten"},
    {"Re", "rhenium"},
    {"Os", "osmium"},
    {"Ir", "iridium"},
    {"Pt", "platinum"},
    {"Au", "gold"},
    {"Hg", "mercury"},
    {"Tl", "thallium"},
    {"Pb", "lead"},
    {"Bi", "bismuth"},
    {"Po", "polonium"},
    {"At", "astatine"},
    {"Rn", "radon"},
    {"Fr", "francium"},
    {"Ra", "radium"},
    {"Ac", "actinium"},
    {"Rf", "rutherfordium"},
    {"Ha", "hahnium (now dubnium)"},
    {"Sg", "seaborgium"},
    {"Ns", "nielsbohrium (now bohrium)"},
    {"Hs", "hassium"},
    {"Mt", "meitnerium"},
};

} // namespace

const std::array<TElementKey, ElementCount> ElementKeys = MakeKeys();

bool IsKeyboardElement(std::string_view text) {
    return std::any_of(ElementKeys.begin(), ElementKeys.end(),
                       [text](const TElementKey& key) { return key.Symbol == text; });
}

std::string_view ElementName(std::string_view symbol) {
    for (const TElementName& element : Names)
        if (element.Symbol == symbol)
            return element.Name;
    return {};
}
