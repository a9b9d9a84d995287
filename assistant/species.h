#pragma once
// An equation as a list of species, each a formula text and an integer charge, with no limit on
// the number a side: the form the assistant reasons in.

#include "chem/equation_text.h"

#include <string>
#include <vector>

struct TSpecies {
    std::string Formula;
    int Charge = 0;

    bool operator==(const TSpecies&) const = default;
};

struct TSpeciesEquation {
    std::vector<TSpecies> Reactants;
    std::vector<TSpecies> Products;

    bool operator==(const TSpeciesEquation&) const = default;
};

// The used slots of an equation text, charges in any text form.
TSpeciesEquation SpeciesEquation(const TEquationText& text);
// The library text notation ("Ag+ + Cl- -> AgCl"); with coefficients, each one above 1 is
// written before its species ("CO3^2- + 2 H+ -> CO2 + H2O").
std::string Notation(const TSpeciesEquation& equation, const std::vector<long long>& coefficients = {});
// Whether the species is one of side's.
bool Holds(const std::vector<TSpecies>& side, const TSpecies& species);
// Adds those of species that side does not hold yet, in their order.
void AppendNew(std::vector<TSpecies>& side, const std::vector<TSpecies>& species);
// The same species on each side, in whatever order.
bool SameSpecies(const TSpeciesEquation& a, const TSpeciesEquation& b);
