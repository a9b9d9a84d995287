#include "chem/charge.h"
#include "chem/equation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Builds a formula from a compact notation: letters and parentheses normal, "_d" a subscript
// digit, "^c" a superscript character.
TFormula MakeFormula(std::string_view code) {
    TFormula formula;
    for (std::size_t k = 0; k < code.size(); ++k) {
        if (code[k] == '_')
            formula.Symbols.emplace_back(code[++k], skSubscript);
        else if (code[k] == '^')
            formula.Symbols.emplace_back(code[++k], skSuperscript);
        else
            formula.Symbols.emplace_back(code[k], skNormal);
    }
    return formula;
}

std::string Field(const char* f) { return std::string(f, strnlen(f, 10)); }

struct SplitCase {
    const char* Code;
    const char* Formula;
    const char* Charge;
};

TEST(FormulaModel, SplitTextSeparatesTheTrailingSuperscriptRun) {
    const SplitCase cases[] = {
        {"SO_4^2^-", "SO4", "2-"},
        {"Ca(OH)_2", "Ca(OH)2", ""},
        {"^2^+", "2", "+"}, // symbol 0 is never taken for the charge
        {"^+", "+", ""},
        {"Fe^3^+", "Fe", "3+"},
        {"H^+O", "H+O", ""}, // a raised symbol followed by a normal one stays in the formula
        {"", "", ""},
    };
    for (const SplitCase& c : cases) {
        char formula[10] = {};
        char charge[10] = {};
        MakeFormula(c.Code).SplitText(formula, charge);
        EXPECT_STREQ(formula, c.Formula) << c.Code;
        EXPECT_STREQ(charge, c.Charge) << c.Code;
    }
}

TEST(FormulaModel, TextsNeverOverrunTheirTenByteField) {
    TFormula longFormula = MakeFormula("ABCDEFGHIJKL^2^+");
    char fields[3][10] = {};
    longFormula.SplitText(fields[0], fields[1]);
    EXPECT_EQ(Field(fields[0]), "ABCDEFGHI");
    EXPECT_STREQ(fields[1], "2+");
    EXPECT_EQ(fields[2][0], '\0');

    char text[10];
    longFormula.ChargeText(text);
    EXPECT_STREQ(text, "2+");
}

TEST(FormulaModel, EquationTextHoldsOnlyTheFirstFiveFormulasOfEachSide) {
    TEquation equation;
    for (int i = 0; i < 7; ++i)
        equation.Reactants.push_back(MakeFormula(std::string(1, char('A' + i)) + "^2^+"));
    equation.Products.push_back(MakeFormula("AgCl"));
    const TEquationText text = equation.ToText();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Field(text.Formula(TSide::Reactants, i)), std::string(1, char('A' + i)));
        EXPECT_STREQ(text.Charge(TSide::Reactants, i), "2+");
    }
    EXPECT_STREQ(text.Formula(TSide::Products, 0), "AgCl");
    EXPECT_STREQ(text.Charge(TSide::Products, 0), "");
    EXPECT_STREQ(text.Formula(TSide::Products, 1), "");
}

TEST(FormulaModel, CopyToMakesAnIndependentCopy) {
    TEquation source;
    source.Reactants = {MakeFormula("Ag^1^+"), MakeFormula("Cl^1^-")};
    source.Products = {MakeFormula("AgCl")};
    source.Reactants[0].DigitsEnabled = true;
    source.ArrowEntered = true;
    source.PlusEnabled = true;
    source.ArrowEnabled = false;
    TEquation copy;
    copy.Reactants = {MakeFormula("Old")};
    source.CopyTo(copy);

    EXPECT_TRUE(copy.ArrowEntered);
    EXPECT_TRUE(copy.PlusEnabled);
    ASSERT_EQ(copy.Reactants.size(), 2u);
    EXPECT_EQ(copy.Reactants[0].Text(), "Ag1+");
    EXPECT_FALSE(copy.Reactants[0].DigitsEnabled); // the copied formulas keep cleared flags

    copy.Reactants[0].Symbols.emplace_back('X', skNormal);
    copy.Products.clear();
    copy.ArrowEntered = false;
    EXPECT_EQ(source.Reactants[0].Text(), "Ag1+");
    EXPECT_EQ(source.Products.size(), 1u);
    EXPECT_TRUE(source.ArrowEntered);

    TFormula formulaCopy;
    source.Reactants[0].CopyTo(formulaCopy);
    EXPECT_TRUE(formulaCopy.DigitsEnabled); // a formula's own copy takes its flags
    EXPECT_EQ(formulaCopy.Text(), "Ag1+");
}

struct ChargeCase {
    const char* In;
    const char* Display;
    int Value;
    const char* Signed;
};

TEST(ChargeNotation, ConvertsBetweenItsTextForms) {
    const ChargeCase cases[] = {
        {"1", "+", 1, "1"},
        {"1+", "+", 1, "1+"},
        {"+1", "+", 1, "+1"},
        {"+", "+", 1, "+"},
        {"-1", "-", -1, "-1"},
        {"1-", "-", -1, "-1"},
        {"-", "-", -1, "-1"},
        {"0", "", 0, "0"},
        {"", "", 0, ""},
        {"3", "3+", 3, "3"},
        {"-3", "3-", -3, "-3"},
        {"3-", "3-", -3, "-3"},
        {"2+", "2+", 2, "2+"},
        {"2", "2+", 2, "2"},
        {"-2", "2-", -2, "-2"},
        {"2-", "2-", -2, "-2"},
        {"abc", "", 0, "abc"},
        {"5+", "5+", 5, "5+"},
        {"10", "10+", 10, "10"},
        {"20", "20+", 20, "20"},
        {"-10", "10-", -10, "-10"},
        {"12-", "12-", -12, "-12"},
        {"-99999999", "99999999-", -99999999, "-99999999"},
    };
    for (const ChargeCase& c : cases) {
        char display[10];
        std::strcpy(display, c.In);
        ChargeToDisplay(display);
        EXPECT_STREQ(display, c.Display) << c.In;
        EXPECT_EQ(ChargeFromText(c.In), c.Value) << c.In;
        char signedText[10];
        std::strcpy(signedText, c.In);
        ChargeToSigned(signedText);
        EXPECT_STREQ(signedText, c.Signed) << c.In;
    }
}

TEST(ChargeNotation, ChargesAtTheIntegerLimitsStayInsideTheirField) {
    char field[10];
    WriteChargeDecimal(field, INT32_MIN);
    EXPECT_STREQ(field, "-99999999");
    WriteChargeDecimal(field, INT32_MAX);
    EXPECT_STREQ(field, "99999999");
    ChargeToDisplay(field);
    EXPECT_STREQ(field, "99999999+");
    EXPECT_EQ(ChargeFromText("9999999999999+"), INT32_MAX);
}

TEST(EquationText, LastSlotOfASide) {
    TEquationText text;
    std::strcpy(text.Formula(TSide::Reactants, 1), "Cl");
    EXPECT_TRUE(IsLastReactant(text, 1));
    EXPECT_FALSE(IsLastReactant(text, 0));
    std::strcpy(text.Formula(TSide::Reactants, 0), "");
    EXPECT_TRUE(IsLastReactant(text, 1)); // whatever slot 0 holds
    EXPECT_TRUE(IsLastReactant(text, 4));
    std::strcpy(text.Formula(TSide::Products, 4), "X");
    EXPECT_FALSE(IsLastProduct(text, 3));
    EXPECT_TRUE(IsLastProduct(text, 4));
}

} // namespace
