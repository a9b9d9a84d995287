// The steps from a question to its net ionic equation: one for each kind of reaction the
// assistant derives, each equation balanced and with its states, none where it declines or
// derives another answer than the reaction's.

#include "assistant/formula_atoms.h"
#include "assistant/steps.h"
#include "fake_dc.h"
#include "make_reaction.h"
#include "parsed.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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

// The row of an equation as shown, without the spectators' marks.
std::string EquationLine(const std::vector<TStepRow>& rows, std::size_t row) {
    std::string line = StepRowsNotation({rows.at(row)});
    for (std::size_t at; (at = line.find(" (spectator)")) != std::string::npos;)
        line.erase(at, 12);
    return line;
}

// Counted atom by atom and charge by charge, apart from how the steps found the coefficients.
bool Balances(const TSpeciesEquation& equation, const std::vector<long long>& coefficients) {
    std::map<std::string, long long> net;
    std::size_t next = 0;
    for (const auto& [side, sign] : {std::pair{&equation.Reactants, 1}, std::pair{&equation.Products, -1}})
        for (const TSpecies& species : *side) {
            const long long coefficient = sign * coefficients.at(next++);
            for (const auto& [element, count] : FormulaAtoms(species.Formula).Counts)
                net[element] += coefficient * count;
            net[""] += coefficient * species.Charge;
        }
    return next == coefficients.size() &&
           std::all_of(net.begin(), net.end(), [](const auto& entry) { return entry.second == 0; });
}

struct TCase {
    const char* Question;
    const char* Answer;
    // The three equations as the steps window shows them.
    const char* Molecular;
    const char* Complete;
    const char* Net;
    const char* Spectators; // as reactants
    std::vector<std::string> Substances;
};

TEST(StepsTest, EachKindOfReaction) {
    const TCase cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->",
         "Ag+ + Cl- -> AgCl",
         "AgNO3(aq) + NaCl(aq) -> AgCl(s) + NaNO3(aq)",
         "Ag+(aq) + NO3-(aq) + Na+(aq) + Cl-(aq) -> AgCl(s) + NO3-(aq) + Na+(aq)",
         "Ag+(aq) + Cl-(aq) -> AgCl(s)",
         "NO3- + Na+ ->",
         {"AgNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Ag+ and NO3-.",
          "NaCl is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and Cl-.",
          "AgCl is insoluble in water, it precipitates: written as the solid.",
          "NaNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and NO3-."}},
        // A solid turned into a less soluble one.
        {"AgCl(s) + NaBr(aq) ->",
         "AgCl + Br- -> AgBr + Cl-",
         "AgCl(s) + NaBr(aq) -> AgBr(s) + NaCl(aq)",
         "AgCl(s) + Na+(aq) + Br-(aq) -> AgBr(s) + Cl-(aq) + Na+(aq)",
         "AgCl(s) + Br-(aq) -> AgBr(s) + Cl-(aq)",
         "Na+ ->",
         {"AgCl is insoluble in water: written as the solid.",
          "NaBr is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and Br-.",
          "AgBr is insoluble in water, it precipitates: written as the solid.",
          "NaCl is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and Cl-."}},
        // An active metal and water: the products of one step, side by side.
        {"Ca(s) + H2O(l) ->",
         "Ca + H2O -> Ca^2+ + OH- + H2",
         "Ca(s) + 2 H2O(l) -> H2(g) + Ca(OH)2(aq)",
         "Ca(s) + 2 H2O(l) -> Ca^2+(aq) + 2 OH-(aq) + H2(g)",
         "Ca(s) + 2 H2O(l) -> Ca^2+(aq) + 2 OH-(aq) + H2(g)",
         "->",
         {"Ca is a metal: written as the element.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "H2 is a gas that leaves the solution: written as a molecule.",
          "Ca(OH)2 is a strong base, ionised completely in water: written as its ions, Ca^2+ and OH-."}},
        {"AgNO3(aq) + K2CrO4(aq) ->",
         "Ag+ + CrO4^2- -> Ag2CrO4",
         "2 AgNO3(aq) + K2CrO4(aq) -> Ag2CrO4(s) + 2 KNO3(aq)",
         "2 Ag+(aq) + 2 NO3-(aq) + 2 K+(aq) + CrO4^2-(aq) -> Ag2CrO4(s) + 2 NO3-(aq) + 2 K+(aq)",
         "2 Ag+(aq) + CrO4^2-(aq) -> Ag2CrO4(s)",
         "NO3- + K+ ->",
         {"AgNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Ag+ and NO3-.",
          "K2CrO4 is a soluble ionic compound, a strong electrolyte: written as its ions, K+ and CrO4^2-.",
          "Ag2CrO4 is insoluble in water, it precipitates: written as the solid.",
          "KNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, K+ and NO3-."}},
        {"HC2H3O2(aq) + NaOH(aq) ->",
         "HC2H3O2 + OH- -> C2H3O2- + H2O",
         "HC2H3O2(aq) + NaOH(aq) -> H2O(l) + NaC2H3O2(aq)",
         "HC2H3O2(aq) + Na+(aq) + OH-(aq) -> C2H3O2-(aq) + H2O(l) + Na+(aq)",
         "HC2H3O2(aq) + OH-(aq) -> C2H3O2-(aq) + H2O(l)",
         "Na+ ->",
         {"HC2H3O2 is a weak acid, mostly not ionised in water: written as a molecule.",
          "NaOH is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and OH-.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "NaC2H3O2 is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and "
          "C2H3O2-."}},
        // Alone, the net ionic equation joins two reactions and has no single balance; the
        // molecular equation gives it one.
        {"H2SO4(aq) + Ba(OH)2(aq) ->",
         "H+ + SO4^2- + Ba^2+ + OH- -> H2O + BaSO4",
         "H2SO4(aq) + Ba(OH)2(aq) -> 2 H2O(l) + BaSO4(s)",
         "2 H+(aq) + SO4^2-(aq) + Ba^2+(aq) + 2 OH-(aq) -> 2 H2O(l) + BaSO4(s)",
         "2 H+(aq) + SO4^2-(aq) + Ba^2+(aq) + 2 OH-(aq) -> 2 H2O(l) + BaSO4(s)",
         "->",
         {"H2SO4 is a strong acid, ionised completely in water: written as its ions, H+ and SO4^2-.",
          "Ba(OH)2 is a soluble ionic compound, a strong electrolyte: written as its ions, Ba^2+ and OH-.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "BaSO4 is insoluble in water, it precipitates: written as the solid."}},
        {"CaCO3(s) + HCl(aq) ->",
         "CaCO3 + H+ -> Ca^2+ + CO2 + H2O",
         "CaCO3(s) + 2 HCl(aq) -> CO2(g) + H2O(l) + CaCl2(aq)",
         "CaCO3(s) + 2 H+(aq) + 2 Cl-(aq) -> Ca^2+(aq) + CO2(g) + H2O(l) + 2 Cl-(aq)",
         "CaCO3(s) + 2 H+(aq) -> Ca^2+(aq) + CO2(g) + H2O(l)",
         "Cl- ->",
         {"CaCO3 is insoluble in water: written as the solid.",
          "HCl is a strong acid, ionised completely in water: written as its ions, H+ and Cl-.",
          "CO2 is a gas that leaves the solution: written as a molecule.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "CaCl2 is a soluble ionic compound, a strong electrolyte: written as its ions, Ca^2+ and Cl-."}},
        {"Cu(s) + AgNO3(aq) ->",
         "Cu + Ag+ -> Cu^2+ + Ag",
         "Cu(s) + 2 AgNO3(aq) -> 2 Ag(s) + Cu(NO3)2(aq)",
         "Cu(s) + 2 Ag+(aq) + 2 NO3-(aq) -> Cu^2+(aq) + 2 Ag(s) + 2 NO3-(aq)",
         "Cu(s) + 2 Ag+(aq) -> Cu^2+(aq) + 2 Ag(s)",
         "NO3- ->",
         {"Cu is a metal: written as the element.",
          "AgNO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Ag+ and NO3-.",
          "Ag is a metal set free: written as the element.",
          "Cu(NO3)2 is a soluble ionic compound, a strong electrolyte: written as its ions, Cu^2+ and "
          "NO3-."}},
        {"Al(s) + CuCl2(aq) ->",
         "Al + Cu^2+ -> Al^3+ + Cu",
         "2 Al(s) + 3 CuCl2(aq) -> 3 Cu(s) + 2 AlCl3(aq)",
         "2 Al(s) + 3 Cu^2+(aq) + 6 Cl-(aq) -> 2 Al^3+(aq) + 3 Cu(s) + 6 Cl-(aq)",
         "2 Al(s) + 3 Cu^2+(aq) -> 2 Al^3+(aq) + 3 Cu(s)",
         "Cl- ->",
         {"Al is a metal: written as the element.",
          "CuCl2 is a soluble ionic compound, a strong electrolyte: written as its ions, Cu^2+ and Cl-.",
          "Cu is a metal set free: written as the element.",
          "AlCl3 is a soluble ionic compound, a strong electrolyte: written as its ions, Al^3+ and Cl-."}},
        // A basic oxide is no salt of dissolved ions: water or an acid takes it up.
        {"Na2O(s) + H2O(l) ->",
         "Na2O + H2O -> Na+ + OH-",
         "Na2O(s) + H2O(l) -> 2 NaOH(aq)",
         "Na2O(s) + H2O(l) -> 2 Na+(aq) + 2 OH-(aq)",
         "Na2O(s) + H2O(l) -> 2 Na+(aq) + 2 OH-(aq)",
         "->",
         {"Na2O is a basic oxide, which reacts with water rather than dissolving as ions: written as the "
          "solid.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "NaOH is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and OH-."}},
        {"CaO(s) + HCl(aq) ->",
         "CaO + H+ -> Ca^2+ + H2O",
         "CaO(s) + 2 HCl(aq) -> H2O(l) + CaCl2(aq)",
         "CaO(s) + 2 H+(aq) + 2 Cl-(aq) -> Ca^2+(aq) + H2O(l) + 2 Cl-(aq)",
         "CaO(s) + 2 H+(aq) -> Ca^2+(aq) + H2O(l)",
         "Cl- ->",
         {"CaO is a basic oxide, which reacts with water rather than dissolving as ions: written as the "
          "solid.",
          "HCl is a strong acid, ionised completely in water: written as its ions, H+ and Cl-.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "CaCl2 is a soluble ionic compound, a strong electrolyte: written as its ions, Ca^2+ and Cl-."}},
        // The amounts stated decide how many protons pass.
        {"H3PO4(aq) + 2 NaOH(aq) ->",
         "H3PO4 + OH- -> HPO4^2- + H2O",
         "H3PO4(aq) + 2 NaOH(aq) -> 2 H2O(l) + Na2HPO4(aq)",
         "H3PO4(aq) + 2 Na+(aq) + 2 OH-(aq) -> HPO4^2-(aq) + 2 H2O(l) + 2 Na+(aq)",
         "H3PO4(aq) + 2 OH-(aq) -> HPO4^2-(aq) + 2 H2O(l)",
         "Na+ ->",
         {"H3PO4 is a weak acid, mostly not ionised in water: written as a molecule.",
          "NaOH is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and OH-.",
          "H2O is water, a weak electrolyte: written as a molecule.",
          "Na2HPO4 is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and "
          "HPO4^2-."}},
        {"CO2(g) + NaOH(aq) -> (equal moles)",
         "CO2 + OH- -> HCO3-",
         "CO2(g) + NaOH(aq) -> NaHCO3(aq)",
         "CO2(g) + Na+(aq) + OH-(aq) -> HCO3-(aq) + Na+(aq)",
         "CO2(g) + OH-(aq) -> HCO3-(aq)",
         "Na+ ->",
         {"CO2 is an acidic oxide, a molecular gas: written as a molecule.",
          "NaOH is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and OH-.",
          "NaHCO3 is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and HCO3-."}},
        // The halogen set free stays dissolved.
        {"Cl2(aq) + NaBr(aq) ->",
         "Cl2 + Br- -> Cl- + Br2",
         "Cl2(aq) + 2 NaBr(aq) -> Br2(aq) + 2 NaCl(aq)",
         "Cl2(aq) + 2 Na+(aq) + 2 Br-(aq) -> 2 Cl-(aq) + Br2(aq) + 2 Na+(aq)",
         "Cl2(aq) + 2 Br-(aq) -> 2 Cl-(aq) + Br2(aq)",
         "Na+ ->",
         {"Cl2 is an element: written as its molecule.",
          "NaBr is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and Br-.",
          "Br2 is an element set free: written as its molecule.",
          "NaCl is a soluble ionic compound, a strong electrolyte: written as its ions, Na+ and Cl-."}},
    };
    for (const TCase& c : cases) {
        const std::optional<TSteps> steps = QuestionSteps(*MakeReaction(c.Question, c.Answer));
        ASSERT_TRUE(steps) << c.Question;
        const std::vector<TStepRow> rows = steps->Rows();
        EXPECT_EQ(EquationLine(rows, 1), c.Molecular) << c.Question;
        EXPECT_EQ(EquationLine(rows, 3), c.Complete) << c.Question;
        EXPECT_EQ(EquationLine(rows, 5), c.Net) << c.Question;
        EXPECT_TRUE(SameSpecies(steps->Net, Parsed(c.Answer))) << c.Question;
        EXPECT_EQ(Spectators(*steps), Parsed(c.Spectators).Reactants) << c.Question;
        EXPECT_EQ(SubstanceLines(*steps), c.Substances) << c.Question;
    }
}

// Every question of the sample library that has steps has its three equations balanced.
TEST(StepsTest, EverySampleQuestionsEquationsBalance) {
    const std::string path = KEM_DATA_DIR "/reactions.tsv";
    const TImportedLibrary library = ImportLibraryText(ReadFileText(path), path);
    int withSteps = 0;
    for (const auto& reaction : library.Reactions) {
        const std::optional<TSteps> steps = QuestionSteps(*reaction);
        if (!steps)
            continue;
        ++withSteps;
        const std::string question(reaction->QuestionText());
        EXPECT_TRUE(Balances(steps->Molecular, steps->MolecularCoefficients)) << question;
        EXPECT_TRUE(Balances(steps->Complete, steps->CompleteCoefficients)) << question;
        EXPECT_TRUE(Balances(steps->Net, steps->NetCoefficients)) << question;
    }
    EXPECT_EQ(withSteps, 41);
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
        QuestionSteps(*MakeReaction("Pb(NO3)2(aq) + KI(aq) ->", "Pb^2+ + I- -> PbI2"));
    ASSERT_TRUE(steps);
    const std::vector<TStepRow> rows = steps->Rows();
    EXPECT_EQ(StepRowsNotation({rows.begin(), rows.begin() + 6}),
              "Molecular equation:\n"
              "Pb(NO3)2(aq) + 2 KI(aq) -> PbI2(s) + 2 KNO3(aq)\n"
              "Complete ionic equation, the spectator ions struck through:\n"
              "Pb^2+(aq) + 2 NO3-(aq) (spectator) + 2 K+(aq) (spectator) + 2 I-(aq) -> PbI2(s) + "
              "2 NO3-(aq) (spectator) + 2 K+(aq) (spectator)\n"
              "Net ionic equation:\n"
              "Pb^2+(aq) + 2 I-(aq) -> PbI2(s)");
    TFakeDC text;
    TFakeDC formula;
    const TSize size = DrawStepRows(text, formula, rows);
    EXPECT_EQ(size.Height, static_cast<int>(rows.size()) * TFakeDC::CharHeight * 3 / 2);
    // One stroke through each of the four spectators, and only there: through the letters, below
    // the raised charge, from the coefficient's first digit to the end of the state.
    const int row = 3 * TFakeDC::CharHeight * 3 / 2;
    ASSERT_EQ(formula.Lines.size(), 4u);
    for (const std::vector<int>& line : formula.Lines) {
        EXPECT_EQ(line[1], row + TFakeDC::CharHeight * 3 / 5);
        auto at = [&](int x, const char* text) {
            return std::any_of(formula.Items.begin(), formula.Items.end(), [&](const TDrawnItem& item) {
                return item.Y == row && item.X == x && item.Text == text;
            });
        };
        EXPECT_TRUE(at(line[0], "2\u2009")) << line[0];
        EXPECT_TRUE(at(line[2] - 4 * TFakeDC::CharWidth, "(aq)")) << line[2];
    }
}

} // namespace
