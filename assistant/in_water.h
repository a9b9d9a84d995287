#pragma once
// What a neutral compound is in water, by the tables of chemistry_tables.h alone: split into its
// ions (a strong acid, a soluble ionic compound) or kept whole though a student might write it as
// ions (a weak acid or base, an insoluble compound, a gas that comes from an acid's anion). Any
// other substance, and whatever the tables do not say for certain, is Unknown.

#include "assistant/chemistry_tables.h"
#include "assistant/species.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class TWaterKind {
    StrongAcid,
    SolubleIonic,
    WeakAcid,
    WeakBase,
    Insoluble,
    Gas,
    Unknown,
};

struct TInWater {
    TWaterKind Kind = TWaterKind::Unknown;
    // The ions it is made of: those it splits into, or, for a weak electrolyte or an insoluble
    // compound kept whole, the ions a student might write for it; for a gas, the ions of the acid
    // it comes from (CO3^2- and HCO3- for CO2). Empty where none are.
    std::vector<TSpecies> Ions;
};

TInWater InWater(std::string_view formula);
bool IsSplit(TWaterKind kind);

// The neutral salt of two ions, written as chemists do: "Ca3(PO4)2", "Hg2Cl2", "(NH4)2SO4".
std::string SaltFormula(const TIon& cation, const TIon& anion);
// The one cation and anion of the tables whose salt the formula is; none when there is no such
// pair or more than one.
std::optional<std::pair<TIon, TIon>> SaltIons(std::string_view formula);
