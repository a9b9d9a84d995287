#pragma once
// The 200-byte equation text: an equation held as texts, five 10-byte NUL-terminated fields in
// each of four groups (reactant formulas, reactant charges, product formulas, product charges).
// Beside the bytes, not in them, each slot has a coefficient: 1 unless a balanced equation
// gives another, so that a record's bytes and every comparison of species stay as they are; and
// the equation may be "no reaction", its reactant slots then holding what does not react and its
// product slots nothing.

#include "chem/limits.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr int EquationTextSize = 200;

// "No reaction" as the library's notation writes it, in place of the products, and as it is shown.
inline constexpr std::string_view NoReactionNotation = "NR";
inline constexpr std::string_view NoReactionWords = "no reaction";

enum class TSide { Reactants, Products };

struct TEquationText {
    std::array<char, EquationTextSize> Bytes{};
    std::array<int, 2 * SlotsPerSide> Coefficients = Ones();
    bool NoReaction = false;

    char* Formula(TSide side, int i) { return &Bytes[Offset(side, i)]; }
    char* Charge(TSide side, int i) { return &Bytes[Offset(side, i) + 50]; }
    const char* Formula(TSide side, int i) const { return &Bytes[Offset(side, i)]; }
    const char* Charge(TSide side, int i) const { return &Bytes[Offset(side, i) + 50]; }
    int& Coefficient(TSide side, int i) { return Coefficients[Slot(side, i)]; }
    int Coefficient(TSide side, int i) const { return Coefficients[Slot(side, i)]; }
    void Clear() {
        Bytes.fill(0);
        Coefficients = Ones();
        NoReaction = false;
    }

    bool operator==(const TEquationText&) const = default;

private:
    static std::size_t Offset(TSide side, int i) {
        return (side == TSide::Reactants ? 0 : 100) + FieldSize * static_cast<std::size_t>(i);
    }
    static std::size_t Slot(TSide side, int i) {
        return (side == TSide::Reactants ? 0 : std::size_t{SlotsPerSide}) + static_cast<std::size_t>(i);
    }
    static std::array<int, 2 * SlotsPerSide> Ones() {
        std::array<int, 2 * SlotsPerSide> ones{};
        ones.fill(1);
        return ones;
    }
};

// The text of a formula or charge field: up to its NUL, or its whole width when it has none.
std::string FieldContents(const char* field);

// True when slot i is 4 or every formula text of that side after slot i is empty.
bool IsLastReactant(const TEquationText& text, int i);
bool IsLastProduct(const TEquationText& text, int i);
bool IsLastOfSide(const TEquationText& text, TSide side, int i);
