#include "quiz/result_layout.h"

#include "chem/charge.h"
#include "chem/dc.h"
#include "chem/equation_line.h"
#include "chem/notation.h"
#include "library/text_encoding.h"

namespace {

void ChargesToDisplay(TEquationText& text) {
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            ChargeToDisplay(text.Charge(side, i));
}

// Turns what an equation line draws into items of the layout, each as wide as it measures.
class TItemRecorder : public TDC {
public:
    TItemRecorder(TDC& measure, TResultFont font, std::vector<TResultItem>& items)
        : Measure(measure), Font(font), Height(LineHeight(measure)), Items(items) {}

    void TextOut(int x, int y, std::string_view text, TScript script = TScript::Normal) override {
        Items.push_back(
            {x, y, Measure.GetTextExtent(text, script).Width, Height, std::string(text), script, Font});
    }
    TSize GetTextExtent(std::string_view text, TScript script = TScript::Normal) override {
        return Measure.GetTextExtent(text, script);
    }
    void Line(int, int, int, int) override {}

private:
    TDC& Measure;
    TResultFont Font;
    int Height;
    std::vector<TResultItem>& Items;
};

} // namespace

TResultLayout LayoutResult(TDC& text, TDC& formula, TEquationText correctText, TEquationText answerText,
                           std::string_view question, int points, int score, int total) {
    const int h = LineHeight(text);
    const int hFormula = LineHeight(formula);
    ChargesToDisplay(correctText);
    ChargesToDisplay(answerText);

    TResultLayout layout;
    layout.Question = {10, 10, 500, 3 * h, TextAsUtf8(question)};
    TItemRecorder recorder(text, TResultFont::Text, layout.Items);
    TItemRecorder equations(formula, TResultFont::Formula, layout.Items);
    int x = 10;
    int y = 10 + 3 * h;
    recorder.TextOut(x, y, "Your Answer :");
    layout.Lines = {layout.Question.Text, "Your Answer :", EquationNotation(answerText),
                    "Correct Answer :", EquationNotation(correctText)};
    y += 2 * h;
    DrawEquationLine(equations, answerText, x, y, hFormula / 3);
    x = 10;
    y += 2 * hFormula;
    recorder.TextOut(x, y, "Correct Answer :");
    y += 2 * h;
    DrawEquationLine(equations, correctText, x, y, hFormula / 3);
    x = 10;
    y += 2 * hFormula;
    const std::string pointsLines[] = {"You earn " + std::to_string(points) + " out of 3 on this question.",
                                       "You now have " + std::to_string(score) + " total points out of " +
                                           std::to_string(total) + "."};
    for (const std::string& line : pointsLines) {
        recorder.TextOut(x, y, line);
        layout.Lines.push_back(line);
        y += h;
    }
    return layout;
}
