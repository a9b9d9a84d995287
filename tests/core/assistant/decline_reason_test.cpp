// Each class of decline says why, in one line, of the question's own formulas.

#include "assistant/suggest.h"

#include <gtest/gtest.h>

namespace {

TEST(DeclineReasonTest, EachClassOfDeclineGivesItsReason) {
    struct {
        const char* Question;
        const char* Reason;
    } cases[] = {
        {"Zinc metal is placed in copper(II) sulfate solution.", "a question in words: write the formulas"},
        {"AgNO3(aq) + NaCl(aq)", "no arrow after the reactants: end them with ->"},
        {"AgNO3 + NaCl ->", "not written as reactants with their states, such as AgNO3(aq) + NaCl(aq) ->"},
        {"AgNO3(qa) + NaCl(aq) ->", "(qa) is not a state"},
        {"AgNO3(aq) + 0NaCl(aq) ->", "the coefficient \"0\" of \"NaCl\" is 0: none of it is there to react"},
        {"AgNO3(aq) + NaCl(aq) + KBr(aq) ->", "three reactants"},
        {"AgNO3(aq) ->", "one reactant"},
        {"excess AgNO3(aq) + excess NaCl(aq) ->",
         "the amounts are said of both reactants: say which one is in excess or limiting"},
        {"NaCl2(aq) + AgNO3(aq) ->", "NaCl2 is not a compound the assistant knows"},
        {"AgN03(aq) + NaCl(aq) ->", "AgN03 has a zero where an O is meant: did you mean AgNO3?"},
        {"AgCl(aq) + NaBr(aq) ->", "AgCl does not dissolve in water: write it (s)"},
        {"HC2H3O2(s) + NaOH(aq) ->", "HC2H3O2 is known to the assistant in solution: write it (aq)"},
        {"Zn(aq) + CuSO4(aq) ->", "Zn is a metal: write it (s)"},
        {"Na(s) + H2O(g) ->", "H2O is known to the assistant as the liquid: write it (l)"},
        {"Cl2(s) + KBr(aq) ->", "Cl2 is known to the assistant dissolved, as a gas or as a liquid, not (s)"},
        {"CaSO4(aq) + NaCl(aq) ->", "the assistant's tables do not say what CaSO4 is in water"},
        {"H2S(aq) + NaOH(aq) ->",
         "H2S is known to the assistant only as a gas a reaction sets free, not as a reactant"},
        {"conc HCl(aq) + NaOH(aq) ->", "concentrated reagents are beyond the assistant"},
        {"HCHO2(aq) + NaOH(aq) -> (HCHO2 is acetic acid)",
         "HCHO2 is not known to the assistant as acetic acid"},
        {"Zn(s) + HNO3(aq) ->",
         "an oxidising and a reducing species meet: a redox reaction beyond single displacement"},
        {"H3PO4(aq) + NaOH(aq) ->", "the amounts decide the products: say which is in excess"},
        {"2 H3PO4(aq) + 3 NaOH(aq) ->", "the amounts given make a mixture of products: beyond the assistant"},
        {"H3PO4(aq) + 2 NaOH(aq) -> (NaOH in excess)",
         "the moles given and the excess named disagree: say the amounts one way"},
        {"(NH4)3PO4(aq) + HCl(aq) -> (equal moles)",
         "what (NH4)3PO4 and HCl do together is beyond the assistant's tables"},
        // Oxalate takes protons as the amounts go, but it meets no acid here.
        {"MgCl2(aq) + Na2C2O4(aq) ->", "what MgCl2 and Na2C2O4 do together is beyond the assistant's tables"},
        {"AgNO3(aq) + excess NaCl(aq) ->", "complex ions are beyond the assistant"},
        {"AgCl(s) + excess KI(aq) ->", "complex ions are beyond the assistant"},
        {"Zn(NO3)2(aq) + excess NaOH(aq) ->", "complex ions are beyond the assistant"},
        // Sulfate and barium form no complex: only the excess is beyond the assistant.
        {"Ba(OH)2(aq) + H2SO4(aq) -> (Ba(OH)2 in excess)",
         "a precipitate with one of its ions in excess is beyond the assistant"},
        {"excess AgNO3(aq) + NaCl(aq) ->",
         "a precipitate with one of its ions in excess is beyond the assistant"},
        {"Cu(s) + CuSO4(aq) ->", "what Cu and CuSO4 do together is beyond the assistant's tables"},
        {"NH4CN(aq) + NaCl(aq) ->", "the ions of NH4CN may react with each other: beyond the assistant"},
        {"NaOH(aq) + NH4HCO3(aq) ->",
         "a species would take part in two reactions: which comes first is beyond the assistant"},
        {"LiOH(aq) + NaHCO3(aq) ->", "what forms may react further: beyond the assistant"},
        {"Pb(NO3)2(aq) + KI(aq), heated ->", "heat may change what happens: beyond the assistant"},
        {"CaO(s) + NaCl(aq) ->", "CaO reacts with the water of the solution: beyond the assistant"},
        {"AgNO3(aq) + NaI(aq) -> (white precipitate)",
         "the note's precipitate is not one the assistant derives with that colour"},
        {"NaCl(aq) + KNO3(aq), heated ->", "heat may change what happens: beyond the assistant"},
    };
    for (const auto& c : cases) {
        TDerivation derivation = Derive(c.Question);
        EXPECT_EQ(derivation.Verdict, TVerdict::Declined) << c.Question;
        EXPECT_EQ(derivation.Reason, c.Reason) << c.Question;
    }
    // An answer or a "no reaction" has no reason to give.
    EXPECT_EQ(Derive("AgNO3(aq) + NaCl(aq) ->").Reason, "");
    EXPECT_EQ(Derive("NaCl(aq) + KNO3(aq) ->").Reason, "");
}

} // namespace
