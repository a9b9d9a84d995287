#pragma once
// The steps of a derivation (suggest.h), in the order Derive takes them: the amounts, the
// species each reactant brings, the pairs that react, the check that what forms reacts no
// further, the ionic equations with their spectators and the molecular equation. Where a step
// finds the question beyond the tables, Derive declines.

#include "assistant/question.h"
#include "assistant/reaction_rules.h"
#include "assistant/suggest.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Two reactants (with more, the order in which they meet matters), a drop or a little of one
// leaving the other in excess; nothing where both would be in excess.
std::optional<std::vector<TQuestionReactant>> WithAmounts(const TQuestion& question);

// The formula of the tables for what the teacher wrote: "CH3COOH" is HC2H3O2, "Pb(CH3COO)2" is
// Pb(C2H3O2)2.
std::string TableFormula(std::string formula);

// A question's reactant as the species it brings into the solution, and why.
struct TReactantUnits {
    std::vector<TUnit> Units;
    TTreatment Treatment;
};
// Nothing when the tables do not know the reactant in that state; index is its place.
std::optional<TReactantUnits> UnitsOf(const TQuestionReactant& reactant, std::size_t index);
// The units of every reactant, in order; their treatments and molecular reactants go to
// derivation.
std::optional<std::vector<TUnit>> AllUnits(const std::vector<TQuestionReactant>& reactants,
                                           TDerivation& derivation);

// Whether each name given in a note is that of the substance the tables know by that formula.
bool NamesAgree(const std::vector<TNamedFormula>& names);

// The hydrogen ion with the anion of an oxidising strong acid.
bool HasOxidizingAcid(const std::vector<TUnit>& units);

// Whether two units of one reactant may take protons from each other: a salt such as (NH4)2CO3
// is then not in the solution as written.
bool ReactWithEachOther(const TUnit& a, const TUnit& b);

// The reactions between units of different reactants, and which units take part in one.
struct TPairing {
    std::vector<TReactionStep> Steps;
    std::vector<bool> Used;
};
// Nothing where a pair's outcome is not in the tables, a unit would take part in two reactions,
// or a reactant's own units react with each other.
std::optional<TPairing> PairUnits(const std::vector<TUnit>& units, bool oxidizingAcid);

// Where no pair reacts: whether the solution stands unchanged, so that "no reaction" is certain.
bool StandsUnchanged(const std::vector<TUnit>& units, bool heated);
// Whether heat leaves the reactions as they are: it only hastens a proton's transfer, and leaves
// alone the precipitates of HeatLeavesPrecipitate.
bool HeatLeavesAlone(const std::vector<TReactionStep>& steps, const std::vector<TUnit>& units, bool heated);

// Whether a precipitate forms and each one formed is known to have the colour a note gives.
bool ColourAgrees(const std::vector<TReactionStep>& steps, const std::vector<TUnit>& units,
                  std::string_view colour);

// The species the reactions leave alone, and those they form.
struct TLeftAndFormed {
    std::vector<TSpecies> Left;
    std::vector<TSpecies> Formed;
};
// Nothing where a species left alone is also consumed or formed.
std::optional<TLeftAndFormed> LeftAndFormed(const std::vector<TUnit>& units, const TPairing& pairing);

// Whether what forms goes on to react with what is left or with each other, or meets a reducer.
bool ReactsFurther(const std::vector<TUnit>& units, const TPairing& pairing,
                   const std::vector<TSpecies>& formed, bool oxidizingAcid, bool heated);

// The complete ionic equation, its spectator ions and the net ionic equation.
void WriteIonic(const std::vector<TUnit>& units, const TLeftAndFormed& species, TDerivation& derivation);
// Whether the net ionic equation is one the program can hold, and sound.
bool Holdable(const TSpeciesEquation& net);
// The molecular products from the complete ionic equation, with their treatments: each neutral
// product as it is, the ions left paired as one salt, none where they pair into no single salt.
void WriteMolecular(const std::vector<TReactionStep>& steps, TDerivation& derivation);

TDerivation Derive(const TQuestion& question);
