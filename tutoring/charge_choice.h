#pragma once
// The charges a student chooses from, in the charge dialog and for the two species of a
// dissociation, and how a choice is judged and written onto a formula.

#include "chem/formula.h"

#include <array>
#include <string>
#include <string_view>

inline constexpr std::array<std::string_view, 11> ChargeChoices = {"5+", "4+", "3+", "2+", "1+", "0",
                                                                   "1-", "2-", "3-", "4-", "5-"};

// The name a screen reader hears for the list of the formula's charge, the formula in words:
// "Charge of C 2 H 3 O 2".
std::string ChargeListName(const TFormula& formula);
// The charge the formula carries as the list shows it: its superscript characters, or "0".
std::string ShownCharge(const TFormula& formula);
// The choice in the signed form of the correct text: "2+" gives "2", "2-" gives "-2", "0" stays.
std::string SignedChoice(std::string_view choice);

// The charge dialog's "OK": writes the choice onto the formula, right or wrong, in place
// of the charge it carried (its first symbol always stays), and returns whether it is right.
bool ChooseCharge(TFormula& formula, std::string_view choice, std::string_view correctCharge);
std::string RightChoiceText(std::string_view choice);
std::string WrongChoiceText(std::string_view choice);
inline constexpr const char* RightChoiceCaption = "Excellent";
inline constexpr const char* WrongChoiceCaption = "Oops";

// A choice for a dissociated species: "0" keeps the charge chosen before; any other replaces the
// trailing charge characters, down to none when the species is only a charge.
void ApplyCharge(TFormula& species, std::string_view choice);
