#include "assistant/steps.h"

#include "assistant/balance.h"
#include "chem/dc.h"
#include "chem/equation_line.h"
#include "chem/formula.h"
#include "chem/notation.h"

#include <algorithm>
#include <numeric>

namespace {

TStepPiece Text(std::string text) { return {std::move(text), std::nullopt, false, false}; }
TStepPiece Separator(std::string text) { return {std::move(text), std::nullopt, false, true}; }

// The smallest whole coefficients of equation; none where it has no single balance.
std::vector<long long> UniqueBalance(const TSpeciesEquation& equation) {
    TBalance balance = Balance(equation);
    if (!balance.Sound() || balance.Reactions != 1)
        return {};
    return std::move(balance.Coefficients);
}

// How many of each species it is written as one unit of the substance gives ("K2CrO4" gives 2 K+
// and 1 CrO4^2-); none where its dissociation does not balance in one way with one unit.
std::optional<std::vector<long long>> WrittenCounts(const TTreatment& substance) {
    const TSpecies whole{substance.Substance, 0};
    if (substance.Written == std::vector{whole})
        return std::vector<long long>{1};
    const std::vector<long long> split = UniqueBalance({{whole}, substance.Written});
    if (split.empty() || split[0] != 1)
        return std::nullopt;
    return std::vector<long long>(split.begin() + 1, split.end());
}

// The molecular equation's coefficients carried over to the species each substance is written as;
// none where a spectator would not have one coefficient on both sides, for then it would not
// cancel as it is shown to.
std::vector<long long> CarriedOver(const TSteps& steps) {
    if (steps.MolecularCoefficients.empty())
        return {};
    const std::vector<TSpecies>& reactants = steps.Complete.Reactants;
    const std::vector<TSpecies>& products = steps.Complete.Products;
    std::vector<long long> complete(reactants.size() + products.size(), 0);
    for (std::size_t i = 0; i < steps.Substances.size(); ++i) {
        const TTreatment& substance = steps.Substances[i];
        const std::optional<std::vector<long long>> counts = WrittenCounts(substance);
        if (!counts)
            return {};
        const std::vector<TSpecies>& side = substance.Product ? products : reactants;
        for (std::size_t j = 0; j < counts->size(); ++j) {
            const auto at = std::find(side.begin(), side.end(), substance.Written[j]);
            if (at == side.end())
                return {};
            const auto place = static_cast<std::size_t>(at - side.begin());
            complete[(substance.Product ? reactants.size() : 0) + place] +=
                steps.MolecularCoefficients[i] * (*counts)[j];
        }
    }
    for (const TSpecies& spectator : steps.Spectators) {
        const auto left = std::find(reactants.begin(), reactants.end(), spectator);
        const auto right = std::find(products.begin(), products.end(), spectator);
        if (left == reactants.end() || right == products.end() ||
            complete[static_cast<std::size_t>(left - reactants.begin())] !=
                complete[reactants.size() + static_cast<std::size_t>(right - products.begin())])
            return {};
    }
    if (std::find(complete.begin(), complete.end(), 0) != complete.end())
        return {};
    return complete;
}

// The complete ionic equation's coefficients without its spectators, in smallest whole numbers:
// they balance the net ionic equation as the molecular one has it, even where the net ionic
// equation alone joins two reactions (Ba^2+ + 2 OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2). Without
// them, its own single balance.
std::vector<long long> Remaining(const TSteps& steps) {
    if (steps.CompleteCoefficients.empty())
        return UniqueBalance(steps.Net);
    std::vector<long long> net;
    long long divisor = 0;
    std::size_t next = 0;
    for (const std::vector<TSpecies>* side : {&steps.Complete.Reactants, &steps.Complete.Products})
        for (const TSpecies& species : *side) {
            const long long coefficient = steps.CompleteCoefficients[next++];
            if (!steps.IsSpectator(species)) {
                net.push_back(coefficient);
                divisor = std::gcd(divisor, coefficient);
            }
        }
    if (divisor == 0)
        return {};
    for (long long& coefficient : net)
        coefficient /= divisor;
    return net;
}

// The equation's species with their coefficients (none where coefficients is empty) and states,
// the spectators struck through where strike is set.
TStepRow EquationRow(const TSteps& steps, const TSpeciesEquation& equation,
                     const std::vector<long long>& coefficients, bool strike = false) {
    TStepRow row;
    std::size_t next = 0;
    auto side = [&](const std::vector<TSpecies>& species) {
        for (std::size_t i = 0; i < species.size(); ++i, ++next) {
            if (i > 0)
                row.push_back(Separator(" + "));
            row.push_back({{},
                           species[i],
                           strike && steps.IsSpectator(species[i]),
                           false,
                           coefficients.empty() ? 1 : static_cast<int>(coefficients[next]),
                           steps.StateOf(species[i])});
        }
    };
    side(equation.Reactants);
    row.push_back(Separator(" -> "));
    side(equation.Products);
    return row;
}

int RowAdvance(TDC& text, TDC& formula, const TStepRow& row) {
    const bool formulas = std::any_of(row.begin(), row.end(), [](const TStepPiece& p) { return p.Species; });
    const int h = formulas ? std::max(text.GetTextExtent("X").Height, formula.GetTextExtent("X").Height)
                           : text.GetTextExtent("X").Height;
    return h * 3 / 2;
}

} // namespace

bool TSteps::IsSpectator(const TSpecies& species) const { return Holds(Spectators, species); }

std::string TSteps::StateOf(const TSpecies& species) const {
    if (species.Charge != 0)
        return "aq";
    for (const TTreatment& substance : Substances)
        if (substance.Substance == species.Formula)
            return substance.State;
    return {};
}

TStepRow SubstanceRow(const TTreatment& substance) {
    TStepRow row{{{}, TSpecies{substance.Substance, 0}, false}, Text(" is " + substance.Reason)};
    const std::vector<TSpecies>& ions = substance.Written;
    if (ions.size() == 1 && ions[0] == TSpecies{substance.Substance, 0}) {
        row.push_back(Text("."));
        return row;
    }
    row.push_back(Text(", "));
    for (std::size_t i = 0; i < ions.size(); ++i) {
        if (i > 0)
            row.push_back(Text(i + 1 == ions.size() ? " and " : ", "));
        row.push_back({{}, ions[i]});
    }
    row.push_back(Text("."));
    return row;
}

std::vector<TStepRow> TSteps::Rows() const {
    std::vector<TStepRow> rows{{Text("Molecular equation:")},
                               EquationRow(*this, Molecular, MolecularCoefficients),
                               {Text("Complete ionic equation, the spectator ions struck through:")},
                               EquationRow(*this, Complete, CompleteCoefficients, true),
                               {Text("Net ionic equation:")},
                               EquationRow(*this, Net, NetCoefficients),
                               {Text("Each substance:")}};
    for (const TTreatment& substance : Substances)
        rows.push_back(SubstanceRow(substance));
    return rows;
}

std::optional<TSteps> QuestionSteps(const TReaction& reaction) {
    TDerivation derived = Derive(reaction.Question);
    if (derived.Verdict != TVerdict::Reaction || derived.Molecular.Products.empty() ||
        !SameSpecies(derived.Net, SpeciesEquation(EquationText(reaction))))
        return std::nullopt;
    TSteps steps{std::move(derived.Molecular), std::move(derived.Complete), std::move(derived.Spectators),
                 std::move(derived.Net), std::move(derived.Treatments)};
    steps.MolecularCoefficients = UniqueBalance(steps.Molecular);
    steps.CompleteCoefficients = CarriedOver(steps);
    steps.NetCoefficients = Remaining(steps);
    return steps;
}

void DrawStepRow(TDC& text, TDC& formula, const TStepRow& row, int& x, int y, int shift) {
    for (const TStepPiece& piece : row) {
        if (!piece.Species) {
            PutText(piece.FormulaFont ? formula : text, x, y, piece.Text);
            continue;
        }
        const int from = x;
        int pen = y;
        PutCoefficient(formula, x, pen, piece.Coefficient);
        SpeciesFormula(piece.Species->Formula, piece.Species->Charge).Draw(formula, x, pen, shift);
        if (!piece.State.empty())
            PutText(formula, x, y, "(" + piece.State + ")");
        // Through the letters, below the raised charge.
        if (piece.Spectator) {
            const int middle = y + formula.GetTextExtent("X").Height * 3 / 5;
            formula.Line(from, middle, x, middle);
        }
    }
}

TSize DrawStepRows(TDC& text, TDC& formula, const std::vector<TStepRow>& rows) {
    TSize size;
    for (const TStepRow& row : rows) {
        int x = 0;
        DrawStepRow(text, formula, row, x, size.Height);
        size.Width = std::max(size.Width, x);
        size.Height += RowAdvance(text, formula, row);
    }
    return size;
}

std::string StepRowsNotation(const std::vector<TStepRow>& rows) {
    std::string notation;
    for (const TStepRow& row : rows) {
        if (!notation.empty())
            notation += '\n';
        for (const TStepPiece& piece : row) {
            if (!piece.Species) {
                notation += piece.Text;
                continue;
            }
            if (piece.Coefficient != 1)
                notation += std::to_string(piece.Coefficient) + " ";
            notation +=
                SpeciesNotation(piece.Species->Formula, std::to_string(piece.Species->Charge).c_str());
            if (!piece.State.empty())
                notation += "(" + piece.State + ")";
            if (piece.Spectator)
                notation += " (spectator)";
        }
    }
    return notation;
}
