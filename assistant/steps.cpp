#include "assistant/steps.h"

#include "chem/dc.h"
#include "chem/formula.h"
#include "chem/notation.h"

#include <algorithm>

namespace {

TStepPiece Text(std::string text) { return {std::move(text), std::nullopt, false, false}; }
TStepPiece Separator(std::string text) { return {std::move(text), std::nullopt, false, true}; }

void AppendEquation(TStepRow& row, const TSpeciesEquation& equation, const TSteps* spectators) {
    auto side = [&](const std::vector<TSpecies>& species) {
        for (std::size_t i = 0; i < species.size(); ++i) {
            if (i > 0)
                row.push_back(Separator(" + "));
            row.push_back({{}, species[i], spectators && spectators->IsSpectator(species[i])});
        }
    };
    side(equation.Reactants);
    row.push_back(Separator(" -> "));
    side(equation.Products);
}

TStepRow EquationRow(const TSpeciesEquation& equation, const TSteps* spectators = nullptr) {
    TStepRow row;
    AppendEquation(row, equation, spectators);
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
                               EquationRow(Molecular),
                               {Text("Complete ionic equation, the spectator ions struck through:")},
                               EquationRow(Complete, this),
                               {Text("Net ionic equation:")},
                               EquationRow(Net),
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
    return TSteps{std::move(derived.Molecular), std::move(derived.Complete), std::move(derived.Spectators),
                  std::move(derived.Net), std::move(derived.Treatments)};
}

TSize DrawStepRows(TDC& text, TDC& formula, const std::vector<TStepRow>& rows) {
    TSize size;
    for (const TStepRow& row : rows) {
        int x = 0;
        for (const TStepPiece& piece : row) {
            if (!piece.Species) {
                PutText(piece.FormulaFont ? formula : text, x, size.Height, piece.Text);
                continue;
            }
            const int from = x;
            int y = size.Height;
            SpeciesFormula(piece.Species->Formula, piece.Species->Charge).Draw(formula, x, y);
            // Through the letters, below the raised charge.
            if (piece.Spectator) {
                const int middle = size.Height + formula.GetTextExtent("X").Height * 3 / 5;
                formula.Line(from, middle, x, middle);
            }
        }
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
            notation +=
                SpeciesNotation(piece.Species->Formula, std::to_string(piece.Species->Charge).c_str());
            if (piece.Spectator)
                notation += " (spectator)";
        }
    }
    return notation;
}
