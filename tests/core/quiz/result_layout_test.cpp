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
    const TResultLayout layout = LayoutResult(dc, correct, answer, "Ca(OH)2(s) + HCl(aq) ->", 0, 4, 9);

    EXPECT_EQ(layout.Question, (TResultItem{10, 10, 500, 48, "Ca(OH)2(s) + HCl(aq) ->"}));
    EXPECT_EQ(*Find(layout, "Your Answer :"), (TResultItem{10, 58, 13 * W, 16, "Your Answer :"}));
    EXPECT_EQ(Find(layout, "C")->Y, 90);
    EXPECT_EQ(*Find(layout, "2"),
              (TResultItem{10 + 6 * W, 95, W, 16, "2", TScript::Subscript})); // the count lowered by h / 3
    EXPECT_EQ(Find(layout, "+")->Y, 85);                                      // "1+" shown as "+", raised
    EXPECT_EQ(Find(layout, " -> ")->Y, 90); // never pressed "->", still shown after the reactants
    EXPECT_EQ(Find(layout, "Correct Answer :")->Y, 122);
    EXPECT_EQ(Find(layout, "C", 1)->Y, 154);
    EXPECT_EQ(Find(layout, "2-")->Y, 149); // a charge of -2 in the display form
    EXPECT_EQ(*Find(layout, "You earn 0 out of 3 on this question."),
              (TResultItem{10, 186, 37 * W, 16, "You earn 0 out of 3 on this question."}));
    EXPECT_EQ(Find(layout, "You now have 4 total points out of 9.")->Y, 202);
    EXPECT_EQ(layout.Lines,
              (std::vector<std::string>{"Ca(OH)2(s) + HCl(aq) ->", "Your Answer :", "Ca(OH)2 + H+ ->",
                                        "Correct Answer :", "Ca(OH)2 + O^2- -> H2O",
                                        "You earn 0 out of 3 on this question.",
                                        "You now have 4 total points out of 9."}));
}

} // namespace
