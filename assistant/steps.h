#pragma once
// The steps from a question to its net ionic equation, where the assistant derives the question
// and its derivation agrees with the reaction's answer: the molecular equation, the complete
// ionic equation with its spectator ions, the net ionic equation, each balanced and with the
// state of every species, and for each substance whether it is split into its ions or kept
// whole, and why.

#include "assistant/suggest.h"
#include "chem/dc.h"
#include "chem/symbol.h"
#include "library/reaction.h"

#include <optional>
#include <string>
#include <vector>

// A piece of a line: text, or a species drawn as a formula after its coefficient and before its
// state ("2 Ag+(aq)"), struck through as a spectator. The " + " and " -> " of an equation are
// text drawn in the formula's font.
struct TStepPiece {
    std::string Text;
    std::optional<TSpecies> Species;
    bool Spectator = false;
    bool FormulaFont = false;
    int Coefficient = 1;
    std::string State = {}; // "aq", "s", "l" or "g"; empty for a species of a sentence
};
using TStepRow = std::vector<TStepPiece>;

struct TSteps {
    TSpeciesEquation Molecular;
    TSpeciesEquation Complete;
    std::vector<TSpecies> Spectators;
    TSpeciesEquation Net;
    // The question's reactants, then the molecular products.
    std::vector<TTreatment> Substances;
    // The coefficients of each equation, reactants first: the molecular and net ionic equations'
    // their smallest whole balance, the complete ionic equation's those of the molecular with each
    // substance split into its ions. Empty where an equation has no single such balance.
    std::vector<long long> MolecularCoefficients = {};
    std::vector<long long> CompleteCoefficients = {};
    std::vector<long long> NetCoefficients = {};

    // On both sides of the complete ionic equation.
    bool IsSpectator(const TSpecies& species) const;
    // An ion is dissolved; a neutral species is in the state of the substance it is.
    std::string StateOf(const TSpecies& species) const;
    // What the steps window shows, a line each.
    std::vector<TStepRow> Rows() const;
};

// None where the assistant declines the question or derives another answer than the reaction's.
std::optional<TSteps> QuestionSteps(const TReaction& reaction);

// How a substance is written and why: "AgNO3 is a soluble ionic compound, a strong electrolyte:
// written as its ions, Ag+ and NO3-.".
TStepRow SubstanceRow(const TTreatment& substance);

// Draws row from the pen (x, y), text in text's font and formulas in formula's, count digits
// lowered and charges raised by shift; x ends past the row.
void DrawStepRow(TDC& text, TDC& formula, const TStepRow& row, int& x, int y, int shift = ScriptShift);
// Draws the rows from (0, 0), each row one and a half letter heights of the taller font below the
// last, and returns the size they take.
TSize DrawStepRows(TDC& text, TDC& formula, const std::vector<TStepRow>& rows);
// The rows as a screen reader gets them, one a line, species in the library text notation and
// each struck-through one named a spectator ("Na+ (spectator)").
std::string StepRowsNotation(const std::vector<TStepRow>& rows);
