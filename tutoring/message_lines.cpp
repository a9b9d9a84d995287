#include "tutoring/message_lines.h"

#include "chem/dc.h"
#include "chem/notation.h"
#include "tutoring/balance_step.h"
#include "tutoring/searches.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

void AppendText(TLine& line, std::string_view text) {
    for (char c : text)
        line.Symbols.emplace_back(c, skNormal);
}

TLine TextLine(std::string_view text) {
    TLine line;
    AppendText(line, text);
    return line;
}

void AppendFormula(TLine& line, const TFormula& formula, std::size_t count) {
    line.FormulaBegin = line.Symbols.size();
    line.Symbols.insert(line.Symbols.end(), formula.Symbols.begin(),
                        formula.Symbols.begin() + static_cast<std::ptrdiff_t>(count));
    line.FormulaEnd = line.Symbols.size();
}

TLine FormulaLine(const TFormula& formula) {
    TLine line;
    AppendFormula(line, formula, formula.Symbols.size());
    return line;
}

bool IsFormula(const TLine& line, std::size_t i) { return i >= line.FormulaBegin && i < line.FormulaEnd; }

// The advance below a row of symbols [begin, end) of the line.
int RowAdvance(TDC& text, TDC& formula, const TLine& line, std::size_t begin, std::size_t end) {
    const bool holdsFormula = begin < line.FormulaEnd && line.FormulaBegin < end;
    const int h = holdsFormula ? std::max(text.GetTextExtent("X").Height, formula.GetTextExtent("X").Height)
                               : text.GetTextExtent("X").Height;
    return h * 3 / 2;
}

int SymbolWidth(TDC& dc, const TSymbol& symbol) {
    const TScript script = symbol.Kind == skSubscript     ? TScript::Subscript
                           : symbol.Kind == skSuperscript ? TScript::Superscript
                                                          : TScript::Normal;
    return dc.GetTextExtent(std::string_view(&symbol.Char, 1), script).Width;
}

// Where each row of the line begins when it is drawn from x in width: a line that does not fit
// goes on after the last space that does, never inside its formula; a word longer than a row
// stays whole.
std::vector<std::size_t> RowStarts(TDC& text, TDC& formula, const TLine& line, int x, int width) {
    std::vector<std::size_t> starts{0};
    std::size_t space = 0; // the last space of the row, plus one; 0 for none
    for (std::size_t i = 0; i < line.Symbols.size(); ++i) {
        const TSymbol& symbol = line.Symbols[i];
        const bool inFormula = IsFormula(line, i);
        x += SymbolWidth(inFormula ? formula : text, symbol);
        if (x > width && space > starts.back()) {
            starts.push_back(space);
            x = 0;
            for (std::size_t j = space; j <= i; ++j)
                x += SymbolWidth(IsFormula(line, j) ? formula : text, line.Symbols[j]);
        }
        if (!inFormula && symbol.Char == ' ')
            space = i + 1;
    }
    starts.push_back(line.Symbols.size());
    return starts;
}

// Lays the lines out in rows as DrawLines says, calling draw(line, begin, end, x, y) for each row;
// returns the height they take.
template <typename TDraw>
int LayOut(TDC& text, TDC& formula, const TLines& lines, int width, int x, TDraw draw) {
    int y = 0;
    for (const TLine& line : lines) {
        const std::vector<std::size_t> starts = RowStarts(text, formula, line, x, width);
        for (std::size_t r = 0; r + 1 < starts.size(); ++r) {
            draw(line, starts[r], starts[r + 1], x, y);
            y += RowAdvance(text, formula, line, starts[r], starts[r + 1]);
            x = 0;
        }
    }
    return y;
}

std::string_view SideWord(bool reactantSide) { return reactantSide ? "reactant" : "product"; }

} // namespace

TLines HintLines(const TFormula& formula, std::string_view word) {
    TLine first = FormulaLine(formula);
    AppendText(first, " is not a ");
    AppendText(first, word);
    AppendText(first, " in the correct net ionic equation.");
    return {first, TextLine("It may need to be dissociated if soluble or a strong acid. Using the mouse"),
            TextLine("place the line where you want to dissociate and press the Dissociate Button.")};
}

TLines SelectLines() {
    return {TextLine("Select the charges for each part of the dissociated"), TextLine("substance below:")};
}

TLines BlankLines(const TFormula* formula) { return {formula ? FormulaLine(*formula) : TLine{}}; }

TLines StaticLines(const TFormula& formula) {
    TLine first = TextLine("The charge of ");
    AppendFormula(first, formula, std::min(ScoredFormulaText(formula).size(), formula.Symbols.size()));
    AppendText(first, " is not ");
    char charge[FieldSize] = {};
    formula.ChargeText(charge);
    AppendText(first, *charge ? charge : "0");
    AppendText(first, ".");
    return {first, TextLine("Select a different charge below:")};
}

TLines WrongSubstanceLines(const TFormula& formula, bool reactantSide, TWrongSubstance wrong) {
    TLine first = FormulaLine(formula);
    if (wrong == TWrongSubstance::Repeated) {
        AppendText(first, " is already in this reaction. It should be deleted.");
        return {first};
    }
    AppendText(first, " is not a ");
    AppendText(first, SideWord(reactantSide));
    if (wrong == TWrongSubstance::Delete) {
        AppendText(first, ". It should be deleted.");
        return {first};
    }
    AppendText(first, ". It should be reentered below or deleted.");
    return {first, TextLine("Use the buttons above to create a replacement or click the delete key.")};
}

TLines MissingSubstanceLines(bool reactantSide) {
    TLine first = TextLine("There is a ");
    AppendText(first, SideWord(reactantSide));
    AppendText(first, " missing in this reaction.");
    return {first, TextLine("Use the buttons above to create a new substance.")};
}

TLine ReasonLine(const TReason& reason) {
    TLine line = FormulaLine(SpeciesFormula(reason.Subject.Formula, reason.Subject.Charge));
    AppendText(line, reason.Text);
    return line;
}

TLines BalanceLines(const TEquationText& correct, const TEquationText& answer, bool hint) {
    const std::optional<TSpecies> change = CoefficientToChange(correct, answer);
    if (!change)
        return {TextLine("This equation is balanced.")};
    TLines lines;
    if (const std::string message = BalanceMessage(answer); !message.empty())
        lines.push_back(TextLine(message));
    if (!hint)
        return lines;
    const std::string text = BalanceHint(correct, answer);
    const std::string species = SpeciesNotation(change->Formula, std::to_string(change->Charge).c_str());
    const std::size_t at = text.find(species);
    if (at == std::string::npos) {
        lines.push_back(TextLine(text));
        return lines;
    }
    TLine& line = lines.emplace_back(TextLine(std::string_view(text).substr(0, at)));
    const TFormula formula = SpeciesFormula(change->Formula, change->Charge);
    AppendFormula(line, formula, formula.Symbols.size());
    AppendText(line, std::string_view(text).substr(at + species.size()));
    return lines;
}

TLines TextLines(const std::vector<std::string>& texts) {
    TLines lines;
    for (const std::string& text : texts)
        lines.push_back(TextLine(text));
    return lines;
}

void DrawLines(TDC& text, TDC& formula, const TLines& lines, int width, int x) {
    LayOut(text, formula, lines, width, x,
           [&](const TLine& line, std::size_t begin, std::size_t end, int rowX, int y) {
               // Text before the formula, the formula whole, then text after it.
               const std::span<const TSymbol> row =
                   std::span<const TSymbol>(line.Symbols).subspan(begin, end - begin);
               const std::size_t formulaBegin = std::clamp(line.FormulaBegin, begin, end) - begin;
               const std::size_t formulaEnd = std::clamp(line.FormulaEnd, begin, end) - begin;
               DrawSymbols(text, row.first(formulaBegin), rowX, y);
               DrawSymbols(formula, row.subspan(formulaBegin, formulaEnd - formulaBegin), rowX, y);
               DrawSymbols(text, row.subspan(formulaEnd), rowX, y);
           });
}

int LinesHeight(TDC& text, TDC& formula, const TLines& lines, int width) {
    return LayOut(text, formula, lines, width, 0, [](const TLine&, std::size_t, std::size_t, int, int) {});
}

std::string LinesNotation(const TLines& lines) {
    std::string text;
    for (const TLine& line : lines) {
        if (!text.empty())
            text += '\n';
        std::string charge;
        for (std::size_t i = 0; i <= line.Symbols.size(); ++i) {
            const bool raised = i < line.Symbols.size() && line.Symbols[i].Kind == skSuperscript;
            if (raised) {
                charge += line.Symbols[i].Char;
                continue;
            }
            if (!charge.empty())
                text += SpeciesNotation("", charge.c_str());
            charge.clear();
            if (i < line.Symbols.size())
                text += line.Symbols[i].Char;
        }
    }
    return text;
}
