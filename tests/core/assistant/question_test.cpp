// The question reader: each spelling a teacher uses read as what it means, every other word
// refusing the question.

#include "assistant/question.h"

#include <gtest/gtest.h>

namespace {

// A reactant as "FORMULA(state)" with "+" for excess, "-" for limiting and "!" for concentrated.
std::string Shown(const TQuestion& question) {
    std::string text;
    for (const TQuestionReactant& r : question.Reactants) {
        text += (text.empty() ? "" : " ") + r.Formula + "(" + r.State + ")";
        text += r.Amount == TAmount::Excess ? "+" : r.Amount == TAmount::Limiting ? "-" : "";
        text += r.Concentrated ? "!" : "";
        text += r.Coefficient > 0 ? "*" + std::to_string(r.Coefficient) : "";
    }
    if (question.Heated)
        text += " heated";
    for (const TNamedFormula& named : question.Names)
        text += " " + named.Formula + "=" + named.Name;
    if (!question.PrecipitateColour.empty())
        text += " [" + question.PrecipitateColour + "]";
    if (question.EqualAmounts)
        text += " equal";
    return text;
}

TEST(QuestionTest, ReadsTheSpellingsTeachersUse) {
    struct {
        const char* Question;
        const char* Read;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", "AgNO3(aq) NaCl(aq)"},
        {"AgNO3(aq)+NaCl(aq)->", "AgNO3(aq) NaCl(aq)"},
        {"2 HCl(aq) + Na2CO3(aq) ->", "HCl(aq)*2 Na2CO3(aq)"},
        {"2HCl(aq) + Na2CO3(aq) -->", "HCl(aq)*2 Na2CO3(aq)"},
        {"1 HCl(aq) + 12Na2CO3(aq) -->", "HCl(aq)*1 Na2CO3(aq)*12"},
        {"AgNO3(aq) + NaCl(aq) → ", "AgNO3(aq) NaCl(aq)"},
        {"AgNO3(aq) + NaCl(aq) ⟶", "AgNO3(aq) NaCl(aq)"},
        {"AgNO3(aq) + NaCl(aq) =>", "AgNO3(aq) NaCl(aq)"},
        {"AgNO3(aq) + NaCl(aq) =", "AgNO3(aq) NaCl(aq)"},
        {"AgNO3(aq) + NaCl(aq) -> ?", "AgNO3(aq) NaCl(aq)"},
        {"NaCl (aq) + AgNO3 (aq) ->", "NaCl(aq) AgNO3(aq)"},
        {"NaCl(AQ) + Zn(S) ->", "NaCl(aq) Zn(s)"},
        {"CuSO₄(aq) + Na₂S(aq) ->", "CuSO4(aq) Na2S(aq)"},
        {"H₀₁₂₃₄₅₆₇₈₉(aq) + NaCl(aq) ->", "H0123456789(aq) NaCl(aq)"},
        {"(NH4)2SO4(aq) + Ca(OH)2(s) ->", "(NH4)2SO4(aq) Ca(OH)2(s)"},
        // Amounts, wherever they stand.
        {"excess KOH(aq) + H3PO4(aq) ->", "KOH(aq)+ H3PO4(aq)"},
        {"Excess KOH(aq) + H3PO4(aq) ->", "KOH(aq)+ H3PO4(aq)"},
        {"an excess of KOH(aq) + H3PO4(aq) ->", "KOH(aq)+ H3PO4(aq)"},
        {"KOH(aq, excess) + H3PO4(aq) ->", "KOH(aq)+ H3PO4(aq)"},
        {"KOH(aq,Excess) + H3PO4(aq) ->", "KOH(aq)+ H3PO4(aq)"},
        {"H3PO4(aq) + KOH(aq) -> (KOH in excess)", "H3PO4(aq) KOH(aq)+"},
        {"H3PO4(aq) + KOH(aq) -> (KOH is in excess)", "H3PO4(aq) KOH(aq)+"},
        {"H3PO4(aq) + KOH(aq) -> (excess KOH(aq))", "H3PO4(aq) KOH(aq)+"},
        {"Na2CO3(aq) + HCl(aq) -> (one drop of HCl)", "Na2CO3(aq) HCl(aq)-"},
        {"Na2CO3(aq) + HCl(aq) -> (a few drops of HCl)", "Na2CO3(aq) HCl(aq)-"},
        {"Na2CO3(aq) + HCl(aq) -> (HCl limiting)", "Na2CO3(aq) HCl(aq)-"},
        {"Na2CO3(aq) + HCl(aq) -> (a little HCl)", "Na2CO3(aq) HCl(aq)-"},
        {"Na2CO3(aq) + HCl(aq) -> (equal moles)", "Na2CO3(aq) HCl(aq) equal"},
        {"Na2CO3(aq) + HCl(aq) (equal moles) ->", "Na2CO3(aq) HCl(aq) equal"},
        {"AgNO3(aq) + NaCl(aq) (white precipitate) -> (warm)", "AgNO3(aq) NaCl(aq) heated [white]"},
        {"Na2CO3(aq) + HCl(aq) -> (Equimolar amounts)", "Na2CO3(aq) HCl(aq) equal"},
        {"CO2(g) + NaOH(aq) -> (1:1)", "CO2(g) NaOH(aq) equal"},
        {"Na2CO3(aq) + 1 HCl(aq) -> (in equal moles)", "Na2CO3(aq) HCl(aq)*1 equal"},
        // Strength and heat.
        {"dilute HCl(aq) + Zn(s) ->", "HCl(aq) Zn(s)"},
        {"Dilute HCl(aq) + Zn(s) -> (dilute)", "HCl(aq) Zn(s)"},
        {"concentrated HCl(aq) + Zn(s) ->", "HCl(aq)! Zn(s)"},
        {"HCl(aq, conc.) + Zn(s) ->", "HCl(aq)! Zn(s)"},
        {"NH4Cl(aq) + NaOH(aq), warmed ->", "NH4Cl(aq) NaOH(aq) heated"},
        {"NH4Cl(aq) + NaOH(aq) heated ->", "NH4Cl(aq) NaOH(aq) heated"},
        {"NH4Cl(aq) + hot NaOH(aq) ->", "NH4Cl(aq) NaOH(aq) heated"},
        {"NH4Cl(aq) + NaOH(aq) -> (Heated)", "NH4Cl(aq) NaOH(aq) heated"},
        {"NH4Cl(aq) + NaOH(aq) -> heat", "NH4Cl(aq) NaOH(aq) heated"},
        // Notes together, and names.
        {"NaOH(aq) + HCl(aq) -> (warm; HCl in excess)", "NaOH(aq) HCl(aq)+ heated"},
        {"NaOH(aq) + HCl(aq) -> (heated) (excess HCl)", "NaOH(aq) HCl(aq)+ heated"},
        {"HCHO2(aq) + LiOH(aq) -> (HCHO2 is formic acid)", "HCHO2(aq) LiOH(aq) HCHO2=formic acid"},
        {"HCHO2(aq) + LiOH(aq) -> (HCHO2 = Formic Acid)", "HCHO2(aq) LiOH(aq) HCHO2=formic acid"},
        // What is seen, for the derivation to hold against its precipitate.
        {"AgNO3(aq) + NaCl(aq) -> (a white precipitate)", "AgNO3(aq) NaCl(aq) [white]"},
        {"AgNO3(aq) + NaBr(aq) -> (A Pale Yellow precipitate forms)", "AgNO3(aq) NaBr(aq) [pale yellow]"},
        {"Pb(NO3)2(aq) + KI(aq) -> (yellow precipitate; hot)", "Pb(NO3)2(aq) KI(aq) heated [yellow]"},
        {"BaCl2(aq) + Na2SO4(aq) -> (white precipitate is formed)", "BaCl2(aq) Na2SO4(aq) [white]"},
    };
    for (const auto& c : cases) {
        std::optional<TQuestion> question = ParseQuestion(c.Question);
        ASSERT_TRUE(question) << c.Question;
        EXPECT_EQ(Shown(*question), c.Read) << c.Question;
    }
}

TEST(QuestionTest, RefusesWhatItCannotRead) {
    for (const char* question : {
             "",
             "->",
             "AgNO3 + NaCl ->",
             "AgNO3(aq) + NaCl(aq)",
             "AgNO3(aq) + NaCl(x) ->",
             "AgNO3(aq) + NaCl₊(aq) ->", // a subscript plus, just after the subscript digits
             "AgNO3(aq) + + NaCl(aq) ->",
             "silver nitrate(aq) + NaCl(aq) ->",
             "AgNO3(aq) + cold NaCl(aq) ->",
             "AgNO3(aq) + NaCl(aq) -> AgCl(s) + NaNO3(aq)",
             "AgNO3(aq) + NaCl(aq) -> (precipitate)",
             "2 HCl(aq) + Na2CO3(aq) -> (equal moles)", // two amounts that disagree
             "HCl(aq) + Na2CO3(aq) -> (equal)",
             "HCl(aq) (equal moles) + Na2CO3(aq) ->", // a note only after the last reactant
             "AgNO3(aq) + NaCl(aq) -> (a white precipitate dissolves)",
             "AgNO3(aq) + NaCl(aq) -> (white precipitate; yellow precipitate)",
             "AgNO3(aq) + NaCl(aq) -> (excess AgNO3",
             "AgNO3(aq) + NaCl(aq) -> (Zn in excess)",
             "AgNO3(aq) + NaCl(aq) -> (excess AgNO3) and more",
             "AgNO3(aq, excess) + NaCl(aq) -> (one drop of AgNO3)",
             "AgNO3(aq, excess, limiting) + NaCl(aq) ->",
             "AgNO3(aq) + NaCl(aq), stirred ->",
             "AgNO3(aq) + NaCl(aq) -> (NaCl is)",
             // A coefficient that leaves the reactant out, or one too large to be meant.
             "AgNO3(aq) + 0NaCl(aq) ->",
             "AgNO3(aq) + 00 NaCl(aq) ->",
             "AgNO3(aq) + 100NaCl(aq) ->",
         })
        EXPECT_EQ(ParseQuestion(question), std::nullopt) << question;
}

} // namespace
