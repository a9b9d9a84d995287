#pragma once
// What the balance step of the tutoring says about an answer whose species are all right but
// whose coefficients are not. Both read the answer as it stands, so a dialog that edits the
// coefficients asks again after each change and what it shows stays true.

#include "assistant/species.h"
#include "chem/equation_text.h"

#include <optional>
#include <string>

// The first thing that does not balance: an element, in the order the elements first appear in
// the answer, whose atoms differ between the sides ("There are 1 O on the left and 3 on the
// right."), else the charge ("The charges are 3+ on the left and 1+ on the right."), else, for a
// balance that is not the smallest, the common factor ("Every coefficient can be divided by 2.").
// Empty when the answer is the smallest balance or a formula of it cannot be read.
std::string BalanceMessage(const TEquationText& answer);

// A species of the answer whose coefficient is not the one correct gives it: the first, reactants
// first, that counts in BalanceMessage's imbalance (holds its element, or has a charge), else the
// first; none when every coefficient is right.
std::optional<TSpecies> CoefficientToChange(const TEquationText& correct, const TEquationText& answer);
// "Change the coefficient of OH-.", the species in the library text notation; empty when none.
std::string BalanceHint(const TEquationText& correct, const TEquationText& answer);
