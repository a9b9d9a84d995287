#pragma once
// Whether an equation of species can be balanced: positive integer coefficients exist that
// balance every element and the charge. Decided exactly over the element-and-charge matrix of
// the species; an equation that joins several independent reactions is sound when some strictly
// positive combination of them balances.

#include "assistant/species.h"
#include "chem/equation_text.h"

#include <optional>
#include <string>
#include <vector>

struct TBalance {
    // Why the equation cannot be balanced ("the charge does not balance"); empty when it can.
    std::string Reason;
    // When sound, one balance in smallest integers, reactants first then products: the only one
    // up to scale when Reactions is 1, else the sum of the joined reactions' own balances.
    std::vector<long long> Coefficients;
    // How many independent reactions the equation joins, when sound.
    int Reactions = 0;

    bool Sound() const { return Reason.empty(); }
};

TBalance Balance(const TSpeciesEquation& equation);

// The question editor's check of its answer: why it cannot be balanced, or nothing when it can.
std::optional<std::string> CannotBalanceReason(const TEquationText& text);
