#include "tutoring/message_lines.h"

#include "chem/dc.h"
#include "chem/notation.h"
#include "tutoring/searches.h"

#include <algorithm>
#include <span>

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
    line.Symbols.insert(line.Symbols.end(), formula.Symbols.begin(), formula.Symbols.begin() + count);
    line.FormulaEnd = line.Symbols.size();
}

TLine FormulaLine(const TFormula& formula) {
    TLine line;
    AppendFormula(line, formula, formula.Symbols.size());
    return line;
}

int LineAdvance(TDC& text, TDC& formula, const TLine& line) {
    const int h = line.FormulaEnd > line.FormulaBegin
                      ? std::max(text.GetTextExtent("X").Height, formula.GetTextExtent("X").Height)
                      : text.GetTextExtent("X").Height;
    return h * 3 / 2;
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

TLines WrongSubstanceLines(const TFormula& formula, bool reactantSide, bool repeated) {
    TLine first = FormulaLine(formula);
    if (repeated) {
        AppendText(first, " is already in this reaction. It should be deleted.");
    } else {
        AppendText(first, " is not a ");
        AppendText(first, SideWord(reactantSide));
        AppendText(first, ". It should be reentered below or deleted.");
    }
    return {first, TextLine("Use the buttons above to create a replacement or click the delete key.")};
}

TLines MissingSubstanceLines(bool reactantSide) {
    TLine first = TextLine("There is a ");
    AppendText(first, SideWord(reactantSide));
    AppendText(first, " missing in this reaction.");
    return {first, TextLine("Use the buttons above to create a new substance.")};
}

TLines ReasonLines(const TReason& reason) {
    TLine first = FormulaLine(SpeciesFormula(reason.Subject.Formula, reason.Subject.Charge));
    const std::size_t brk = reason.Text.find_first_of(":;");
    if (brk == std::string::npos || brk + 2 > reason.Text.size()) {
        AppendText(first, reason.Text);
        return {first};
    }
    AppendText(first, std::string_view(reason.Text).substr(0, brk + 1));
    return {first, TextLine(std::string_view(reason.Text).substr(brk + 2))};
}

TLines TextLines(const std::vector<std::string>& texts) {
    TLines lines;
    for (const std::string& text : texts)
        lines.push_back(TextLine(text));
    return lines;
}

void DrawLines(TDC& text, TDC& formula, const TLines& lines, int x) {
    int y = 0;
    for (const TLine& line : lines) {
        const std::span<const TSymbol> symbols(line.Symbols);
        int lineY = y;
        DrawSymbols(text, symbols.first(line.FormulaBegin), x, lineY);
        DrawSymbols(formula, symbols.subspan(line.FormulaBegin, line.FormulaEnd - line.FormulaBegin), x,
                    lineY);
        DrawSymbols(text, symbols.subspan(line.FormulaEnd), x, lineY);
        y += LineAdvance(text, formula, line);
        x = 0;
    }
}

int LinesHeight(TDC& text, TDC& formula, const TLines& lines) {
    int height = 0;
    for (const TLine& line : lines)
        height += LineAdvance(text, formula, line);
    return height;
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
