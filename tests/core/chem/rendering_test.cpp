#include "chem/equation.h"
#include "chem/equation_line.h"
#include "chem/formula.h"
#include "chem/notation.h"
#include "fake_dc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int W = TFakeDC::CharWidth;

TFormula Normal(std::string_view letters) {
    TFormula formula;
    for (char c : letters)
        formula.Symbols.emplace_back(c, skNormal);
    return formula;
}

TFormula WithCharge(TFormula formula, std::string_view charge) {
    for (char c : charge)
        formula.Symbols.emplace_back(c, skSuperscript);
    return formula;
}

TEquationText Text(std::initializer_list<std::pair<const char*, const char*>> reactants,
                   std::initializer_list<std::pair<const char*, const char*>> products) {
    TEquationText text;
    int i = 0;
    for (auto [formula, charge] : reactants) {
        std::strcpy(text.Formula(TSide::Reactants, i), formula);
        std::strcpy(text.Charge(TSide::Reactants, i++), charge);
    }
    i = 0;
    for (auto [formula, charge] : products) {
        std::strcpy(text.Formula(TSide::Products, i), formula);
        std::strcpy(text.Charge(TSide::Products, i++), charge);
    }
    return text;
}

TEST(EquationDrawing, AnEmptyReactantDrawsNothing) {
    TEquation equation;
    equation.Reactants.emplace_back();
    TFakeDC dc;
    int x = 5, y = 7;
    equation.Draw(dc, x, y);
    EXPECT_TRUE(dc.Items.empty());
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
}

TEST(EquationDrawing, RaisesChargesLowersDigitsAndSeparatesFormulas) {
    TEquation equation;
    equation.Reactants = {WithCharge(Normal("Ag"), "+"), WithCharge(Normal("Cl"), "-")};
    equation.Products = {Normal("AgCl")};
    equation.ArrowEntered = true;
    TFakeDC dc;
    int x = 0, y = 20;
    equation.Draw(dc, x, y);
    const std::vector<TDrawnItem> expected = {
        {0, 20, "A"},
        {W, 20, "g"},
        {2 * W, 17, "+", TScript::Superscript},
        {3 * W, 20, " + "},
        {6 * W, 20, "C"},
        {7 * W, 20, "l"},
        {8 * W, 17, "-", TScript::Superscript},
        {9 * W, 20, " -> "},
        {13 * W, 20, "A"},
        {14 * W, 20, "g"},
        {15 * W, 20, "C"},
        {16 * W, 20, "l"},
    };
    EXPECT_EQ(dc.Items, expected);
    EXPECT_EQ(x, 17 * W);

    TFormula hydroxide = Normal("Ca(OH)");
    hydroxide.Symbols.emplace_back('2', skSubscript);
    hydroxide.Symbols.emplace_back('?', 7); // an unknown kind is skipped but still advances
    dc.Items.clear();
    x = 0;
    hydroxide.Draw(dc, x, y);
    ASSERT_EQ(dc.Items.size(), 7u);
    EXPECT_EQ(dc.Items[6], (TDrawnItem{6 * W, 23, "2", TScript::Subscript}));
    EXPECT_EQ(x, 8 * W);
}

TEST(EquationDrawing, SeparatorsShowAtOnceForAFormulaJustStarted) {
    TEquation equation;
    equation.Reactants = {Normal("Na"), TFormula{}};
    TFakeDC dc;
    int x = 0, y = 0;
    equation.Draw(dc, x, y);
    EXPECT_EQ(dc.Items.back().Text, " + ");
    equation.Reactants.pop_back();
    equation.ArrowEntered = true;
    equation.Products.emplace_back();
    dc.Items.clear();
    x = 0;
    equation.Draw(dc, x, y);
    EXPECT_EQ(dc.Items.back().Text, " -> ");
    EXPECT_EQ(x, 6 * W);
}

// The charge keys enter "1+" and "1-"; a charge of one is drawn as its sign alone, as the display
// form writes it, and the pen passes only what is drawn.
TEST(EquationDrawing, AChargeOfOneIsDrawnAsItsSignAlone) {
    const struct {
        TFormula Formula;
        std::vector<std::string> Drawn;
    } cases[] = {
        {WithCharge(Normal("Ag"), "1+"), {"A", "g", "+"}},
        {WithCharge(Normal("OH"), "1-"), {"O", "H", "-"}},
        {WithCharge(Normal("Fe"), "2+"), {"F", "e", "2", "+"}},
        {WithCharge(Normal("Ag"), "+"), {"A", "g", "+"}},
        // A 1 that is not the whole charge stays: a run of three raised symbols, a lowered 1.
        {WithCharge(Normal("X"), "11+"), {"X", "1", "1", "+"}},
        {TFormula{{{'C', skNormal}, {'1', skSubscript}, {'-', skSuperscript}}}, {"C", "1", "-"}},
    };
    for (const auto& c : cases) {
        TFakeDC dc;
        int x = 0, y = 20;
        c.Formula.Draw(dc, x, y);
        std::vector<std::string> texts;
        for (const TDrawnItem& item : dc.Items)
            texts.push_back(item.Text);
        EXPECT_EQ(texts, c.Drawn) << c.Formula.Text();
        EXPECT_EQ(x, static_cast<int>(c.Drawn.size()) * W) << c.Formula.Text();
    }
    TEquation equation;
    equation.Reactants = {WithCharge(Normal("Ag"), "1+"), WithCharge(Normal("Cl"), "1-")};
    TFakeDC dc;
    int x = 0, y = 20;
    equation.Draw(dc, x, y);
    EXPECT_EQ(dc.Items[2], (TDrawnItem{2 * W, 17, "+", TScript::Superscript}));
    EXPECT_EQ(dc.Items[3], (TDrawnItem{3 * W, 20, " + "}));
    EXPECT_EQ(x, 9 * W);
}

TEST(EquationLine, ShiftsDigitsAndChargesByD) {
    TFakeDC dc;
    const int h = LineHeight(dc);
    int x = 10;
    DrawEquationLine(dc, Text({{"Ca(OH)2", ""}, {"H", "+"}}, {{"Ca", "2+"}, {"H2O", ""}}), x, 90, h / 3);
    std::vector<std::string> texts;
    for (const TDrawnItem& item : dc.Items)
        texts.push_back(item.Text);
    const std::vector<std::string> expected = {"C", "a",    "(", "O", "H",  ")",   "2", " + ", "H",
                                               "+", " -> ", "C", "a", "2+", " + ", "H", "2",   "O"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(dc.Items[5].Y, 90);
    EXPECT_EQ(dc.Items[6].Y, 95); // the count digit is lowered by h / 3
    EXPECT_EQ(dc.Items[9].Y, 85); // the charge raised
    EXPECT_EQ(dc.Items[13].Y, 85);
    EXPECT_EQ(dc.Items[16].Y, 95);
    EXPECT_EQ(dc.Items[6].Script, TScript::Subscript);
    EXPECT_EQ(dc.Items[9].Script, TScript::Superscript);
    EXPECT_EQ(dc.Items[13].Script, TScript::Superscript);
    EXPECT_EQ(dc.Items[5].Script, TScript::Normal);
    EXPECT_EQ(x, 10 + 26 * W);
}

TEST(EquationLine, AlwaysEndsTheReactantsWithTheArrowAndNeverWithAPlus) {
    struct Case {
        TEquationText Text;
        TSeparators Separators;
        std::vector<std::string> Items;
    };
    const Case cases[] = {
        {Text({}, {}), TSeparators::AfterUsedSlots, {" -> "}},
        {Text({{"A", ""}, {"B", ""}, {"C", ""}, {"D", ""}, {"E", ""}}, {}),
         TSeparators::AfterUsedSlots,
         {"A", " + ", "B", " + ", "C", " + ", "D", " + ", "E", " -> "}},
        // An empty slot between used ones: the result dialog skips its " + ", the list does not.
        {Text({{"A", ""}, {"", ""}, {"B", ""}}, {{"C", ""}}),
         TSeparators::AfterUsedSlots,
         {"A", " + ", "B", " -> ", "C"}},
        {Text({{"A", ""}, {"", ""}, {"B", ""}}, {{"C", ""}}),
         TSeparators::AfterEverySlot,
         {"A", " + ", " + ", "B", " -> ", "C"}},
        {Text({{"O", "2-"}}, {}), TSeparators::AfterUsedSlots, {"O", "2-", " -> "}},
    };
    for (const Case& c : cases) {
        TFakeDC dc;
        int x = 0;
        DrawEquationLine(dc, c.Text, x, 0, 4, c.Separators);
        std::vector<std::string> texts;
        for (const TDrawnItem& item : dc.Items)
            texts.push_back(item.Text);
        EXPECT_EQ(texts, c.Items);
    }
}

// Which characters of a drawing sit lower than y: '_' for a lowered one, '.' for one on the line.
std::string Lowered(const std::vector<TDrawnItem>& items, int y) {
    std::string marks;
    for (const TDrawnItem& item : items)
        marks += item.Y > y ? '_' : '.';
    return marks;
}

TEST(FormulaText, EveryDigitIsACountLoweredBothLiveAndOnAnEquationLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"C10H22", ".__.__"},
        {"Fe2(SO4)3", ".._..._._"},
        {"Ag", ".."},
    };
    for (auto [formula, lowered] : cases) {
        TFakeDC live;
        int x = 0, y = 20;
        SpeciesFormula(formula, 0).Draw(live, x, y);
        EXPECT_EQ(Lowered(live.Items, y), lowered) << formula;

        TFakeDC line;
        x = 0;
        DrawEquationLine(line, Text({}, {{formula, ""}}), x, y, 4);
        line.Items.erase(line.Items.begin()); // the arrow of the empty reactant side
        EXPECT_EQ(Lowered(line.Items, y), lowered) << formula;
    }
}

// Fe3+ + 3 OH- -> Fe(OH)3 drawn by the answer's view and by the equation line alike: the
// coefficient on the formula's line, in its size, then a thin space; a coefficient of 1 unwritten.
TEST(CoefficientDrawing, PutsTheCoefficientBeforeItsFormulaWithAThinSpace) {
    const std::string three = "3\u2009";
    TEquation equation;
    equation.Reactants = {WithCharge(Normal("Fe"), "3+"), WithCharge(Normal("OH"), "1-")};
    equation.Reactants[1].Coefficient = 3;
    equation.ArrowEntered = true;
    equation.Products = {Normal("Fe(OH)")};
    equation.Products[0].Symbols.emplace_back('3', skSubscript);
    TFakeDC live;
    int x = 0, y = 20;
    equation.Draw(live, x, y);
    ASSERT_GE(live.Items.size(), 8u);
    EXPECT_EQ(live.Items[4], (TDrawnItem{4 * W, 20, " + "}));
    EXPECT_EQ(live.Items[5], (TDrawnItem{7 * W, 20, three}));
    EXPECT_EQ(live.Items[6], (TDrawnItem{7 * W + static_cast<int>(three.size()) * W, 20, "O"}));

    TEquationText text = Text({{"Fe", "3+"}, {"OH", "-"}}, {{"Fe(OH)3", ""}});
    text.Coefficient(TSide::Reactants, 1) = 3;
    text.Coefficient(TSide::Reactants, 3) = 2; // an empty slot writes nothing
    TFakeDC line;
    x = 0;
    DrawEquationLine(line, text, x, 40, 4);
    std::vector<std::string> texts;
    for (const TDrawnItem& item : line.Items)
        texts.push_back(item.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"F", "e", "3+", " + ", three, "O", "H", "-", " -> ", "F", "e",
                                               "(", "O", "H", ")", "3"}));
    EXPECT_EQ(line.Items[4].Y, 40);
    EXPECT_EQ(line.Items[4].Script, TScript::Normal);
}

// A first "1" that waits for its second digit is shown though a coefficient of 1 is not.
TEST(CoefficientDrawing, ShowsAOneWaitingForItsSecondDigit) {
    for (bool waiting : {true, false}) {
        TEquation equation;
        equation.Reactants.emplace_back().LeadingOne = waiting;
        TFakeDC dc;
        int x = 0, y = 0;
        equation.Draw(dc, x, y);
        const std::vector<TDrawnItem> one = {{0, 0, "1"}};
        EXPECT_EQ(dc.Items, waiting ? one : std::vector<TDrawnItem>());
    }
}

TEST(Notation, WritesEquationsInLibraryTextForm) {
    EXPECT_EQ(EquationNotation(Text({{"Ag", "1"}, {"Cl", "-1"}}, {{"AgCl", "0"}})), "Ag+ + Cl- -> AgCl");
    EXPECT_EQ(EquationNotation(Text({{"SO4", "2-"}, {"Fe", "3"}}, {{"Cu(NH3)4", "2+"}})),
              "SO4^2- + Fe^3+ -> Cu(NH3)4^2+");
    EXPECT_EQ(EquationNotation(Text({{"Zn", "0"}}, {})), "Zn ->");
    TEquationText balanced = Text({{"Fe", "3"}, {"OH", "-1"}}, {{"Fe(OH)3", "0"}});
    balanced.Coefficient(TSide::Reactants, 1) = 3;
    EXPECT_EQ(EquationNotation(balanced), "Fe^3+ + 3 OH- -> Fe(OH)3");
    EXPECT_EQ(EquationDisplay(balanced), "Fe\u00B3\u207A + 3\u2009OH\u207B -> Fe(OH)\u2083");
    EXPECT_EQ(EquationDisplay(Text({{"SO4", "-2"}, {"H", "1"}}, {{"H2O", ""}, {"C10H22", "0"}})),
              "SO\u2084\u00B2\u207B + H\u207A -> H\u2082O + C\u2081\u2080H\u2082\u2082");

    TEquation building;
    building.Reactants = {WithCharge(Normal("Ag"), "1+"), WithCharge(Normal("Cl"), "1-")};
    building.Reactants[1].Coefficient = 12;
    EXPECT_EQ(EquationNotation(building), "Ag+ + 12 Cl-");
    building.Reactants[1].Coefficient = 1;
    EXPECT_EQ(EquationNotation(building), "Ag+ + Cl-");
    building.ArrowEntered = true;
    building.Products.emplace_back();
    EXPECT_EQ(EquationNotation(building), "Ag+ + Cl- ->");
    building.Products.back() = WithCharge(Normal("Fe"), "3+");
    building.Products.emplace_back();
    EXPECT_EQ(EquationNotation(building), "Ag+ + Cl- -> Fe^3+ +");
}

} // namespace
