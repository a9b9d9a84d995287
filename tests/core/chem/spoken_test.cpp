#include "chem/spoken.h"

#include <gtest/gtest.h>

namespace {

TEST(Spoken, SaysFormulasChargesAndEquationsInWords) {
    const struct {
        const char* Written;
        const char* Said;
    } cases[] = {
        {"Fe^2+ + OH- -> Fe(OH)3", "Fe 2 plus, plus O H minus, yields Fe open O H close 3"},
        {"Ag+ + Cl- -> AgCl", "Ag plus, plus Cl minus, yields Ag Cl"},
        {"Cu(NH3)4^2+", "Cu open N H 3 close 4 2 plus"},
        {"Ca3(PO4)2", "Ca 3 open P O 4 close 2"},
        {"C12H22O11", "C 12 H 22 O 11"},
        {"SO4^2- + Ba^2+", "S O 4 2 minus, plus Ba 2 plus"},
        {"Co + CO", "Co, plus C O"}, // cobalt and carbon monoxide told apart
        {"Ag^1+", "Ag 1 plus"},      // a charge of one written with its 1
        {"CO3^2- + 2 H+ -> CO2 + H2O", "C O 3 2 minus, plus 2 H plus, yields C O 2, plus H 2 O"},
        // An answer being built: a side still open, a group still open.
        {"Ag+ + Cl- ->", "Ag plus, plus Cl minus, yields"},
        {"HHHHH(O", "H H H H H open O"},
        {"Na+ +", "Na plus, plus"},
        // A question as teachers write it: states and coefficients.
        {"AgNO3(aq) + NaCl(AQ) ->", "Ag N O 3 aqueous, plus Na Cl aqueous, yields"},
        {"2HCl(aq) + Zn(s)", "2 H Cl aqueous, plus Zn solid"},
        // Words around formulas stay; punctuation stays after the formula.
        {"H2CO3 breaks down into CO2 and H2O: write those.",
         "H 2 C O 3 breaks down into C O 2 and H 2 O: write those."},
        {"NaCl is not a reactant.\nIt contains Na and Cl.",
         "Na Cl is not a reactant.\nIt contains Na and Cl."},
        // A charge named on its own.
        {"Sorry. 1+ is not the correct charge.", "Sorry. 1 plus is not the correct charge."},
        {"The charge of SO4 is not 3-.", "The charge of S O 4 is not 3 minus."},
        {"2 12 3-4 +2", "2 12 3-4 +2"},
        {"31.  The Question: OK", "31.  The Question: O K"},
        // Not formulas: no such element, a group never opened, a state unknown, a charge in Roman
        // numerals, nothing at all.
        {"Xy2 Fe) H(aq, excess) Hg2(x) Q", "Xy2 Fe) H(aq, excess) Hg2(x) Q"},
        {"Cu(II) Fe(III) Mn(IV) Hg(I)", "Cu(II) Fe(III) Mn(IV) Hg(I)"},
        {"Pb(IO3)2", "Pb open I O 3 close 2"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Spoken(c.Written), c.Said) << c.Written;
}

} // namespace
