/*
 * Lays out a question's result with LayoutResult over fake device contexts of fixed character size
 * and checks where the items land, in which font and script, and what the plain text lines say.
 * Put fills in the user's and the correct equation, and Find picks a placed item by its text. The
 * first test measures all text alike; the second gives formulas a larger size, so a height taken
 * from the wrong context shows as a wrong Y.
 */
#include "quiz/result_layout.h"

#include "fake_dc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int W = TFakeDC::CharWidth;

void Put(TEquationText& text, TSide side, int i, const char* formula, const char* charge) {
    std::strcpy(text.Formula(side, i), formula);
    std::strcpy(text.Charge(side, i), charge);
}

// The counter nth goes down on matching items alone, so 0 gives the first match and 1 the second;
// "C" with 1 is the one in the correct answer. The result is null if there is no such item, and
// otherwise points into the layout, which must outlive it.
const TResultItem* Find(const TResultLayout& layout, const std::string& text, int nth = 0) {
    for (const TResultItem& item : layout.Items)
        if (item.Text == text && nth-- == 0)
            return &item;
    return nullptr;
}

TEST(ResultLayout, PlacesEveryLineForALineHeightOf16) {
    TEquationText answer;
    Put(answer, TSide::Reactants, 0, "Ca(OH)2", "");
    Put(answer, TSide::Reactants, 1, "H", "1+");
    TEquationText correct;
    Put(correct, TSide::Reactants, 0, "Ca(OH)2", "0");
    Put(correct, TSide::Reactants, 1, "O", "-2");
    Put(correct, TSide::Products, 0, "H2O", "0");

    TFakeDC dc;
    const TResultLayout layout = LayoutResult(dc, dc, correct, answer, "Ca(OH)2(s) + HCl(aq) ->", 0, 4, 9);

    // The question's box is three lines high, 3 * 16 = 48, so the next row starts at 10 + 48 = 58.
    EXPECT_EQ(layout.Question, (TResultItem{10, 10, 500, 48, "Ca(OH)2(s) + HCl(aq) ->"}));
    EXPECT_EQ(*Find(layout, "Your Answer :"), (TResultItem{10, 58, 13 * W, 16, "Your Answer :"}));
    // Two line heights below the label: 58 + 2 * 16 = 90.
    EXPECT_EQ(Find(layout, "C")->Y, 90);
    // The six characters of "Ca(OH)" come before it, and 16 / 3 is 5 in integers, hence 90 + 5 =
    // 95.
    EXPECT_EQ(*Find(layout, "2"), (TResultItem{10 + 6 * W, 95, W, 16, "2", TScript::Subscript,
                                               TResultFont::Formula})); // the count lowered by h / 3
    EXPECT_EQ(Find(layout, "+")->Y, 85);                                // "1+" shown as "+", raised
    EXPECT_EQ(Find(layout, " -> ")->Y, 90); // never pressed "->", still shown after the reactants
    // Again two lines on, 90 + 32 = 122, which puts the correct equation at 154 and its raised
    // charge at 154 - 5 = 149.
    EXPECT_EQ(Find(layout, "Correct Answer :")->Y, 122);
    EXPECT_EQ(Find(layout, "C", 1)->Y, 154);
    EXPECT_EQ(Find(layout, "2-")->Y, 149); // a charge of -2 in the display form
    EXPECT_EQ(*Find(layout, "You earn 0 out of 3 on this question."),
              (TResultItem{10, 186, 37 * W, 16, "You earn 0 out of 3 on this question."}));
    // The two closing sentences are one line apart, 186 and 202, unlike the rows above them.
    EXPECT_EQ(Find(layout, "You now have 4 total points out of 9.")->Y, 202);
    // In plain text a charge of one is a bare sign, as in H+, while a larger one needs the caret,
    // as in O^2-, to keep its digit apart from a count.
    EXPECT_EQ(layout.Lines,
              (std::vector<std::string>{"Ca(OH)2(s) + HCl(aq) ->", "Your Answer :", "Ca(OH)2 + H+ ->",
                                        "Correct Answer :", "Ca(OH)2 + O^2- -> H2O",
                                        "You earn 0 out of 3 on this question.",
                                        "You now have 4 total points out of 9."}));
}

// The equations in a larger formula style: 12 pixels wide and 24 high.
class TFormulaDC : public TFakeDC {
public:
    // The script is ignored, so subscripts and superscripts measure like normal text and differ
    // from it just by their shift.
    TSize GetTextExtent(std::string_view text, TScript) override {
        return {12 * static_cast<int>(text.size()), 24};
    }
};

TEST(ResultLayout, EachRowIsSpacedByTheLineHeightOfTheFontItIsDrawnIn) {
    TEquationText answer;
    Put(answer, TSide::Reactants, 0, "CrO4", "-1");
    TEquationText correct;
    Put(correct, TSide::Reactants, 0, "CrO4", "-2");
    Put(correct, TSide::Products, 0, "PbI2", "0");
    TFakeDC text;
    TFormulaDC formula;
    const TResultLayout layout = LayoutResult(text, formula, correct, answer, "Q", 1, 1, 3);

    EXPECT_EQ(layout.Question.Height, 48);
    EXPECT_EQ(*Find(layout, "Your Answer :"), (TResultItem{10, 58, 13 * W, 16, "Your Answer :"}));
    // The step from the label down to the equation uses the label's own height: 58 + 2 * 16 = 90.
    EXPECT_EQ(*Find(layout, "C"), (TResultItem{10, 90, 12, 24, "C", TScript::Normal, TResultFont::Formula}));
    EXPECT_EQ(*Find(layout, "4"), (TResultItem{10 + 3 * 12, 98, 12, 24, "4", TScript::Subscript,
                                               TResultFont::Formula})); // lowered by 24 / 3
    EXPECT_EQ(*Find(layout, "-"),
              (TResultItem{10 + 4 * 12, 82, 12, 24, "-", TScript::Superscript, TResultFont::Formula}))
        << "the text keeps '-'";
    // The step below an equation uses the formula height instead, giving 138.
    EXPECT_EQ(Find(layout, "Correct Answer :")->Y, 90 + 2 * 24);
    EXPECT_EQ(Find(layout, "Correct Answer :")->Font, TResultFont::Text);
    // 138 + 32 is the row of the correct equation, 170, and the charge is raised by 24 / 3 = 8 to
    // 162.
    EXPECT_EQ(Find(layout, "2-")->Y, 138 + 32 - 8);
    EXPECT_EQ(Find(layout, "I")->Y, 170);
    EXPECT_EQ(Find(layout, "You earn 1 out of 3 on this question.")->Y, 170 + 2 * 24);
    EXPECT_EQ(Find(layout, "You now have 1 total points out of 3.")->Y, 218 + 16);
    EXPECT_EQ(layout.Lines[2], "CrO4- ->");
    EXPECT_EQ(layout.Lines[4], "CrO4^2- -> PbI2");
}

} // namespace
