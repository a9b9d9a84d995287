// The hints of the missing-substance dialog: the kind of species, then its elements, never its
// formula, a count or the size of its charge.

#include "make_reaction.h"
#include "tutor_fixture.h"
#include "tutoring/hints.h"
#include "tutoring/searches.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(HintsTest, KindThenElements) {
    struct TCase {
        const char* Formula;
        int Charge;
        TSide Side;
        std::vector<std::string> Hints;
    };
    const TCase cases[] = {
        {"Ag", 1, TSide::Reactants, {"The missing reactant is a positive ion.", "It contains Ag."}},
        {"Cl", -1, TSide::Reactants, {"The missing reactant is a negative ion.", "It contains Cl."}},
        {"HC2H3O2",
         0,
         TSide::Reactants,
         {"The missing reactant is a substance without a charge.", "It contains H, C and O."}},
        {"CO3", -2, TSide::Reactants, {"The missing reactant is a negative ion.", "It contains C and O."}},
        {"Cu(NH3)4",
         2,
         TSide::Products,
         {"The missing product is a positive ion.", "It contains Cu, N and H."}},
        {"Ca3(PO4)2",
         0,
         TSide::Products,
         {"The missing product is a substance without a charge.", "It contains Ca, P and O."}},
        // A formula that cannot be read gives the kind only.
        {"Xx2", 0, TSide::Products, {"The missing product is a substance without a charge."}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SubstanceHints(c.Formula, c.Charge, c.Side), c.Hints) << c.Formula;
}

TEST(HintsTest, AboutTheFirstSubstanceTheSideLacks) {
    const auto reaction =
        MakeReaction("Ba(OH)2(aq) + CuSO4(aq) ->", "Ba^2+ + OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2");
    EXPECT_EQ(MissingSubstanceHints(*reaction, AnswerOf("Ba^2+ + Cu^2+ -> BaSO4"), TSide::Reactants),
              (std::vector<std::string>{"The missing reactant is a negative ion.", "It contains O and H."}));
    EXPECT_EQ(MissingSubstanceHints(*reaction, AnswerOf("Ba^2+ + Cu^2+ -> BaSO4"), TSide::Products),
              (std::vector<std::string>{"The missing product is a substance without a charge.",
                                        "It contains Cu, O and H."}));
    // A charge that is wrong is not missing: the charge dialog corrects it.
    EXPECT_EQ(MissingSubstanceHints(*reaction, AnswerOf("Ba^2+ + OH- + Cu^2+ + SO4^2- -> BaSO4 + Cu(OH)2"),
                                    TSide::Products),
              std::vector<std::string>{});
}

// Over every substance of the sample library: no digit, no sign and no formula of more than one
// element in any hint.
TEST(HintsTest, NeverGiveAwayTheFormulaOrTheCharge) {
    std::ifstream file(KEM_DATA_DIR "/reactions.tsv");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const TImportedLibrary library = ImportLibraryText(text, "reactions.tsv");
    ASSERT_FALSE(library.Reactions.empty());
    for (const auto& reaction : library.Reactions)
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (const TSubstance& s : side == TSide::Reactants ? reaction->Reactants : reaction->Products) {
                if (!*s.Formula)
                    continue;
                const std::vector<std::string> hints = SubstanceHints(s.Formula, s.Charge, side);
                ASSERT_EQ(hints.size(), 2u) << s.Formula;
                for (const std::string& hint : hints) {
                    EXPECT_EQ(hint.find_first_of("0123456789+-^()"), std::string::npos) << hint;
                    if (!IsSingleElement(s.Formula)) {
                        EXPECT_EQ(hint.find(s.Formula), std::string::npos) << hint;
                    }
                }
            }
}

} // namespace
