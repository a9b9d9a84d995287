#pragma once
// The derivation of a question's net ionic equation: a precipitation, an acid-base reaction, a
// gas-forming reaction or a single displacement, from the tables of chemistry_tables.h, or the
// verdict that nothing reacts. Where the question's kind, a word, a species or the chemistry is
// outside those tables the derivation declines: a wrong answer key is worse than none, and a
// "no reaction" is never a guess either.

#include "assistant/species.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view CannotSuggestMessage =
    "Kem Tutor cannot suggest an answer for this question.";
inline constexpr std::string_view NoReactionMessage = "These substances are not expected to react.";

enum class TVerdict { Reaction, NoReaction, Declined };

// How one substance of the molecular equation stands in the complete ionic equation, and why.
struct TTreatment {
    std::string Substance; // its neutral formula: "NaCl", "HC2H3O2", "AgCl", "Zn"
    bool Product = false;
    // As it is written in the complete ionic equation: its ions, or itself.
    std::vector<TSpecies> Written;
    // Why, for a student: "a weak acid: mostly not ionised in water, so written as a molecule".
    std::string Reason;
    // Its state: a reactant's as the question writes it; a product's "s" for a solid formed, "l"
    // for water, "g" for a gas, else "aq".
    std::string State;
};

struct TDerivation {
    TVerdict Verdict = TVerdict::Declined;
    // For no reaction, only the reactants of Molecular and of Treatments are filled, and Type;
    // when declined, nothing.
    // The reaction's type code as the sample library files it: precipitation, acid-base, a
    // single displacement as redox, a gas-forming reaction (or an oxide dissolving) as
    // miscellaneous. No reaction is filed as redox where a metal or a halogen displaces nothing,
    // else as precipitation, as textbooks file a pair of salts that gives no precipitate.
    std::int32_t Type = 0;
    // The substances as compounds. Its products are empty when the ions left in the solution do
    // not pair into a single salt.
    TSpeciesEquation Molecular;
    // Every species as it is in the solution, the spectator ions on both sides.
    TSpeciesEquation Complete;
    // The ions of Complete that are on both sides.
    std::vector<TSpecies> Spectators;
    // The complete ionic equation without its spectator ions: the answer, balanceable and
    // within the library's notation.
    TSpeciesEquation Net;
    // The reactants in the order written, then the products of Molecular.
    std::vector<TTreatment> Treatments;
    // When declined, why, in one line: "three reactants", "(qa) is not a state".
    std::string Reason;
};

TDerivation Derive(std::string_view question);

inline constexpr std::string_view StayInSolutionText =
    "These substances do not react: all their ions stay in solution.";
// Whether StayInSolutionText is true of the derivation's question: nothing reacts, and every
// reactant is in the solution as its ions (not a metal, a molecule or a weak acid that stays whole).
bool IonsStayInSolution(const TDerivation& derivation);
