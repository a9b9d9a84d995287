#include "printing/key_steps.h"

#include "chem/formula.h"

#include <algorithm>
#include <span>

namespace {

std::size_t PieceColumns(const TStepPiece& piece) {
    if (!piece.Species)
        return piece.Text.size();
    const TFormula formula = SpeciesFormula(piece.Species->Formula, piece.Species->Charge);
    const std::span<const TSymbol> symbols = formula.Symbols;
    std::size_t columns = piece.State.empty() ? 0 : piece.State.size() + 2;
    if (piece.Coefficient != 1)
        columns += std::to_string(piece.Coefficient).size() + 1;
    for (std::size_t i = 0; i < symbols.size(); ++i)
        columns += IsDrawn(symbols, i);
    return columns;
}

bool HasSpecies(const TStepRow& row) {
    return std::any_of(row.begin(), row.end(), [](const TStepPiece& piece) { return piece.Species; });
}

// Appends piece to row, a text to the text before it in the same font.
void Append(TStepRow& row, TStepPiece piece) {
    if (!piece.Species && !row.empty() && !row.back().Species &&
        row.back().FormulaFont == piece.FormulaFont) {
        row.back().Text += piece.Text;
        return;
    }
    row.push_back(std::move(piece));
}

// The row's pieces in words: each ends after a space of a text or after a separator, where a
// line may end.
std::vector<TStepRow> Words(const TStepRow& row) {
    std::vector<TStepRow> words(1);
    for (const TStepPiece& piece : row) {
        if (piece.Species || piece.FormulaFont) {
            words.back().push_back(piece);
            if (piece.FormulaFont)
                words.emplace_back();
            continue;
        }
        for (std::size_t start = 0; start < piece.Text.size();) {
            const std::size_t space = piece.Text.find(' ', start);
            const std::size_t end = space == std::string::npos ? piece.Text.size() : space + 1;
            TStepPiece part = piece;
            part.Text = piece.Text.substr(start, end - start);
            words.back().push_back(std::move(part));
            if (space != std::string::npos)
                words.emplace_back();
            start = end;
        }
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

} // namespace

std::size_t RowColumns(const TStepRow& row) {
    std::size_t columns = 0;
    for (const TStepPiece& piece : row)
        columns += PieceColumns(piece);
    return columns;
}

std::vector<TStepRow> WrapStepRow(const TStepRow& row, std::size_t columns) {
    std::vector<TStepRow> lines(1);
    std::size_t used = 0;
    for (TStepRow& word : Words(row)) {
        const std::size_t width = RowColumns(word);
        if (used > 0 && used + width > columns) {
            lines.emplace_back();
            used = 0;
        }
        for (TStepPiece& piece : word)
            Append(lines.back(), std::move(piece));
        used += width;
    }
    return lines;
}

std::vector<TSentence> StepLines(const TSteps& steps, const std::string& indent) {
    std::vector<TSentence> lines;
    for (const TStepRow& row : steps.Rows()) {
        if (!HasSpecies(row)) {
            for (const TStepRow& line : WrapStepRow(row, StepLineColumns - indent.size())) {
                std::string text = indent;
                for (const TStepPiece& piece : line)
                    text += piece.Text;
                lines.push_back({std::move(text)});
            }
            continue;
        }
        const std::string in = indent + "  ";
        const std::string further = in + "  ";
        const std::vector<TStepRow> wrapped = WrapStepRow(row, StepLineColumns - further.size());
        for (std::size_t i = 0; i < wrapped.size(); ++i)
            lines.push_back({i == 0 ? in : further, std::nullopt, wrapped[i]});
    }
    return lines;
}
