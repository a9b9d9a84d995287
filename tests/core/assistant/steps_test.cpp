// The steps from a question to its net ionic equation: one for each kind of reaction the
// assistant derives, none where it declines or derives another answer than the reaction's.

#include "assistant/steps.h"
#include "fake_dc.h"
#include "make_reaction.h"
#include "parsed.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<std::string> SubstanceLines(const TSteps& steps) {
    std::vector<std::string> lines;
    for (const TTreatment& substance : steps.Substances)
        lines.push_back(StepRowsNotation({SubstanceRow(substance)}));
    return lines;
}

std::vector<TSpecies> Spectators(const TSteps& steps) {
    std::vector<TSpecies> spectators;
    for (const TSpecies& s : steps.Complete.Reactants)
        if (steps.IsSpectator(s))
            spectators.push_back(s);
    return spectators;
}

struct TCase {
    const char* Question;
    const char* Answer;
    const char* Molecular;
    const char* Complete;
    const char* Spectators; // as reactants
    std::vector<std::string> Substances;
};

TEST(StepsTest, EachKindOfReaction) {
    const TCase cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->",
         "Ag+ + Cl- -> AgCl",
         "AgNO3 + NaCl -> AgCl + NaNO3",
         "Ag+ + NO3- + Na+ + Cl- -> AgCl + NO3- + Na+",
         "NO3- + Na+ ->",
         {"AgNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Ag+ and NO3-.",
          "NaCl is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and Cl-.",
          "AgCl is insoluble in water, it precipitates: written as the solid.",
          "NaNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and NO3-."}},
        {"HC2H3O2(aq) + NaOH(aq) ->",
         "HC2H3O2 + OH- -> C2H3O2- + H2O",
         "HC2H3O2 + NaOH -> H2O + NaC2H3O2",
         "HC2H3O2 + Na+ + OH- -> C2H3O2- + H2O + Na+",
         "Na+ ->",
         {"HC2H3O2 is a weak acid, mostly not ionised in water: written as a molecule.",
          "NaOH is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and OH-.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "NaC2H3O2 is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and "
          "C2H3O2-."}},
        {"CaCO3(s) + HCl(aq) ->",
         "CaCO3 + H+ -> Ca^2+ + CO2 + H2O",
         "CaCO3 + HCl -> CO2 + H2O + CaCl2",
         "CaCO3 + H+ + Cl- -> Ca^2+ + CO2 + H2O + Cl-",
         "Cl- ->",
         {"CaCO3 is insoluble in water: written as the solid.",
          "HCl is a strong acid, ionised completely in water: written as its ions, H+ and Cl-.",
          "CO2 is a gas that leaves the solution: written as a molecule.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "CaCl2 is a soluble ionic compound, a strong electrolyte: written as its ions, Ca^2+ and Cl-."}},
        {"Cu(s) + AgNO3(aq) ->",
         "Cu + Ag+ -> Cu^2+ + Ag",
         "Cu + AgNO3 -> Ag + Cu(NO3)2",
         "Cu + Ag+ + NO3- -> Cu^2+ + Ag + NO3-",
         "NO3- ->",
         {"Cu is a metal: written as the element.",
          "AgNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Ag+ and NO3-.",
          "Ag is a metal set free: written as the element.",
          "Cu(NO3)2 is a soluble ionic compound, a strong electrolyte: written as its ions, Cu^2+ and "
          "NO3-."}},
    };
    for (const TCase& c : cases) {
        const std::optional<TSteps> steps = QuestionSteps(*MakeReaction(c.Question, c.Answer));
        ASSERT_TRUE(steps) << c.Question;
        EXPECT_EQ(steps->Molecular, Parsed(c.Molecular)) << c.Question;
        EXPECT_EQ(steps->Complete, Parsed(c.Complete)) << c.Question;
        EXPECT_TRUE(SameSpecies(steps->Net, Parsed(c.Answer))) << c.Question;
        EXPECT_EQ(Spectators(*steps), Parsed(c.Spectators).Reactants) << c.Question;
        EXPECT_EQ(SubstanceLines(*steps), c.Substances) << c.Question;
    }
}

TEST(StepsTest, NoneWhereTheAssistantDeclinesOrDisagrees) {
    for (const auto& [question, answer] : std::vector<std::pair<const char*, const char*>>{
             {"CuSO4(aq) + excess NH3(aq) -> (deep blue solution)", "Cu^2+ + NH3 -> Cu(NH3)4^2+"},
             {"Zinc metal is placed in copper(II) sulfate solution.", "Zn + Cu^2+ -> Zn^2+ + Cu"},
             {"CO2(g) is bubbled into excess NaOH(aq).", "CO2 + OH- -> CO3^2- + H2O"},
             // The teacher's answer is not the derived one: the steps would contradict it.
             {"AgNO3(aq) + NaCl(aq) ->", "Ag+ + NO3- -> AgNO3"},
         })
        EXPECT_FALSE(QuestionSteps(*MakeReaction(question, answer))) << question;
}

TEST(StepsTest, SpectatorsAreStruckThroughAndNamedForAScreenReader) {
    const std::optional<TSteps> steps =
        QuestionSteps(*MakeReaction("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl"));
    ASSERT_TRUE(steps);
    const std::vector<TStepRow> rows = steps->Rows();
    EXPECT_EQ(StepRowsNotation({rows.begin(), rows.begin() + 6}),
              "Molecular equation:\n"
              "AgNO3 + NaCl -> AgCl + NaNO3\n"
              "Complete ionic equation, the spectator ions struck through:\n"
              "Ag+ + NO3- (spectator) + Na+ (spectator) + Cl- -> AgCl + NO3- (spectator) + Na+ (spectator)\n"
              "Net ionic equation:\n"
              "Ag+ + Cl- -> AgCl");
    TFakeDC text;
    TFakeDC formula;
    const TSize size = DrawStepRows(text, formula, rows);
    // One stroke through each of the four spectators, and only there.
    EXPECT_EQ(formula.Lines.size(), 4u);
    EXPECT_EQ(size.Height, static_cast<int>(rows.size()) * TFakeDC::CharHeight * 3 / 2);
    for (const std::vector<int>& line : formula.Lines)
        EXPECT_EQ(line[1], 3 * TFakeDC::CharHeight * 3 / 2 + TFakeDC::CharHeight * 3 / 5);
}

} // namespace
