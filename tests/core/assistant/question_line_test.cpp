// The question line: a question the reader reads is drawn with the counts of its formulas
// lowered and every other character as written; a question in words is not laid out at all.

#include "assistant/question_line.h"
#include "chem/symbol.h"
#include "fake_dc.h"

#include <gtest/gtest.h>

namespace {

// The words a space apart, each count in brackets: "AgNO[3](aq)".
std::string Shown(const TQuestionWords& words) {
    std::string text;
    for (const TQuestionWord& word : words) {
        text += text.empty() ? "" : " ";
        for (const TQuestionRun& run : word)
            text += run.Count ? "[" + run.Text + "]" : run.Text;
    }
    return text;
}

TEST(QuestionLine, LowersTheCountsOfTheFormulasTheReaderReads) {
    const struct {
        const char* Question;
        const char* Shown;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", "AgNO[3](aq) + NaCl(aq) ->"},
        {"Pb(NO3)2(aq) + KI(aq) ->", "Pb(NO[3])[2](aq) + KI(aq) ->"},
        {"C12H22O11(aq) + O2(g) ->", "C[12]H[22]O[11](aq) + O[2](g) ->"},
        // Coefficients stay on the line, joined or apart; spaces between words become one.
        {"2HCl(aq)+Na2CO3(aq)->", "2HCl(aq)+Na[2]CO[3](aq)->"},
        {"2 HCl(aq) +  excess Zn(s)   ->", "2 HCl(aq) + excess Zn(s) ->"},
        // Subscript digits and the arrow character as the reader reads them.
        {"CuSO₄(aq) + Na₂S(aq) →", "CuSO[4](aq) + Na[2]S(aq) ->"},
        // A note names a reactant by its formula; a number of its own is no count.
        {"HCHO2(aq) + LiOH(aq) -> (HCHO2 is formic acid)",
         "HCHO[2](aq) + LiOH(aq) -> (HCHO[2] is formic acid)"},
        {"HCl(aq) + CH3NH2(aq) -> (CH3NH2 is amine 2)",
         "HCl(aq) + CH[3]NH[2](aq) -> (CH[3]NH[2] is amine 2)"},
        {"NH4Cl(aq) + NaOH(aq), warmed ->", "NH[4]Cl(aq) + NaOH(aq), warmed ->"},
    };
    for (const auto& c : cases) {
        const std::optional<TQuestionWords> words = FormulaQuestion(c.Question);
        ASSERT_TRUE(words) << c.Question;
        EXPECT_EQ(Shown(*words), c.Shown) << c.Question;
    }
    for (const char* inWords : {"Zinc metal is placed in copper(II) sulfate solution.",
                                "AgCl(s) dissolves when excess NH3(aq) is added.", "H2O2 ->", ""})
        EXPECT_FALSE(FormulaQuestion(inWords)) << inWords;
}

TEST(QuestionLine, DrawsCountsLoweredAndBreaksBeforeAWordThatWouldPassTheWidth) {
    constexpr int W = TFakeDC::CharWidth;
    constexpr int H = TFakeDC::CharHeight;
    const TQuestionWords words = *FormulaQuestion("AgNO3(aq) + NaCl(aq) ->");

    TFakeDC wide;
    EXPECT_EQ(DrawQuestion(wide, words, 1000).Width, 23 * W);
    const std::vector<TDrawnItem> line = {
        {0, 0, "AgNO"},          {4 * W, ScriptShift, "3", TScript::Subscript},
        {5 * W, 0, "(aq)"},      {10 * W, 0, "+"},
        {12 * W, 0, "NaCl(aq)"}, {21 * W, 0, "->"},
    };
    EXPECT_EQ(wide.Items, line);

    // "AgNO3(aq) +" fits 12 letters; "NaCl(aq)" starts the next line, "->" follows it.
    TFakeDC narrow;
    const TSize size = DrawQuestion(narrow, words, 12 * W);
    EXPECT_EQ(narrow.Items[4], (TDrawnItem{0, H * 3 / 2, "NaCl(aq)"}));
    EXPECT_EQ(narrow.Items[5], (TDrawnItem{9 * W, H * 3 / 2, "->"}));
    EXPECT_EQ(size.Width, 11 * W);
    EXPECT_EQ(size.Height, H * 3 / 2 + H + ScriptShift);

    // A word wider than the line stands alone on it.
    TFakeDC tiny;
    DrawQuestion(tiny, words, W);
    EXPECT_EQ(tiny.Items[0].Y, 0);
    EXPECT_EQ(tiny.Items[3], (TDrawnItem{0, H * 3 / 2, "+"}));
    EXPECT_EQ(tiny.Items.back(), (TDrawnItem{0, H * 9 / 2, "->"}));
}

} // namespace
