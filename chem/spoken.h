#pragma once
// What a screen reader says for the formulas and equations in a text, so that "^" and "->" are
// not read out as symbols. The notation of the library ("Fe^2+ + OH- -> Fe(OH)3") becomes
// "Fe 2 plus, plus O H minus, yields Fe open O H close 3": each element by its symbol, a count
// as its number, a group in parentheses between "open" and "close", a charge as "2 plus",
// "plus" or "minus", "+" between species as "plus", the arrow as "yields", a state such as
// "(aq)" as its word ("aqueous"), "NR" as "no reaction". A word that is not a formula stays as it stands.

#include <string>
#include <string_view>

std::string Spoken(std::string_view text);
// A charge on its own, in the display form or after a "^" ("2+", "-", "^3-"): "2 plus", "minus";
// empty for anything else.
std::string SpokenCharge(std::string_view charge);
