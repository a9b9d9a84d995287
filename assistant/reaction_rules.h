#pragma once
// How the species of a solution react, two at a time, by the tables of chemistry_tables.h: a
// proton passing from an acid to a base, a metal or a halogen displacing another, two ions
// precipitating; which pairs are known to leave each other alone; and the redox reactions beyond
// these that the assistant must not answer. A new class of reactions is a rule of its own in
// reaction_rules.cpp, tried by Pair, with its kind of step and the type TypeOf files it under.

#include "assistant/chemistry_tables.h"
#include "assistant/species.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

enum class TUnitKind {
    Ion,      // dissolved
    Molecule, // dissolved, not ionised: a weak acid or base, a halogen
    Solid,    // a salt that does not dissolve
    Metal,
};

// One species of a reactant as it is in the solution.
struct TUnit {
    TSpecies Species;
    TUnitKind Kind = TUnitKind::Ion;
    std::size_t Reactant = 0;
    bool Excess = false;
    TIon Cation; // of a solid salt
    TIon Anion;
    // Of an ion of a dissolved salt: the salt's other ion.
    TIon Partner = {};
    // The moles of it that the question's coefficients give; 0 where they give none.
    long long Moles = 0;
};

// None: the pair is known to leave each other alone; Uncovered: what happens is not in the tables.
enum class TOutcome { None, Uncovered, Reaction };
enum class TStepKind { Precipitation, ProtonTransfer, Displacement };

struct TPairResult {
    TOutcome Outcome = TOutcome::Uncovered;
    std::vector<TSpecies> Products;
    TStepKind Kind = TStepKind::Precipitation;
};

// A reaction between two units of the solution, by their places among its units.
struct TReactionStep {
    std::size_t A, B;
    TPairResult Result;
};

TSpecies SpeciesOf(const TIon& ion);
// The ion's formula refers to the species' text.
TIon IonOf(const TSpecies& species);
bool IsAnion(const TUnit& unit);
bool IsHydrogenIon(const TUnit& unit);
// The metal of the activity series, hydrogen aside.
const TMetal* MetalOf(std::string_view element);
// The pair of the table with that acid, or with that base.
const TConjugatePair* PairWithAcid(std::span<const TConjugatePair> table, const TSpecies& acid);
const TConjugatePair* PairWithBase(std::span<const TConjugatePair> table, const TSpecies& base);

// Where a strong acid or base meets an acid that gives up its protons one at a time (H3PO4, CO2,
// CO3^2-): whether the question leaves unsaid the amounts that decide how many pass, or states
// amounts that give a mixture of its forms.
enum class TAmountsFault { None, Unsaid, Mixture, Disagree };
TAmountsFault AmountsFault(const TUnit& a, const TUnit& b);
// A gas that is an acid less water: CO2, SO2, SO3.
bool IsAnhydride(const TUnit& unit);
// A basic oxide or an anhydride: it reacts with the water of any solution it is in.
bool ReactsWithWater(const TUnit& unit);

// A proton from donor to acceptor, where one of them is each; nothing where not.
std::optional<TPairResult> AcidBase(const TUnit& donor, const TUnit& acceptor);
// What two units of different reactants do together. An oxidising acid is the hydrogen ion of
// the solution with an oxidising anion.
TPairResult Pair(const TUnit& a, const TUnit& b, bool oxidizingAcid);
// An oxidising species with one it oxidises: a redox reaction the tables do not cover.
bool MeetsReducer(const std::vector<TUnit>& units, bool heated);

// A species formed in the solution as a unit of no reactant: an ion or a molecule.
inline constexpr std::size_t NoReactant = static_cast<std::size_t>(-1);
TUnit FormedUnit(const TSpecies& species);
// Whether, formed in the solution, it gives up a proton, or takes one.
bool GivesProton(const TSpecies& species);
bool TakesProton(const TSpecies& species);
// Products that may meet what is left in the solution: ions, and the weak acids and bases.
bool StaysInSolution(const TSpecies& species);
bool IsGas(const TSpecies& species);

// The reaction's type code as the sample library files it.
std::int32_t TypeOf(const std::vector<TReactionStep>& steps, const std::vector<TUnit>& units);
