#include "library/reaction.h"

#include "library/text_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace {

TEST(ReactionTest, DefaultIsAnEmptyMiscellaneousRecord) {
    TReaction reaction;
    EXPECT_STREQ(reaction.Question, "");
    EXPECT_EQ(reaction.Type, rtMiscellaneous);
    for (int i = 0; i < SlotsPerSide; ++i) {
        // Compares all FieldSize bytes instead of stopping at the first NUL, so leftover bytes
        // further on would show.
        EXPECT_EQ(std::string(reaction.Reactants[i].Formula, FieldSize), std::string(FieldSize, '\0'));
        EXPECT_EQ(std::string(reaction.Products[i].Formula, FieldSize), std::string(FieldSize, '\0'));
        EXPECT_EQ(reaction.Reactants[i].Charge, 0);
        EXPECT_EQ(reaction.Products[i].Charge, 0);
    }
}

TEST(ReactionTest, QuestionIsCutToItsFieldAtACharacterBoundary) {
    // The field has 100 bytes and the NUL takes one, which leaves 99 for text. After 97 letters a
    // two-byte character ends at byte 99 and stays; a three-byte one would end at byte 100 and
    // goes entirely.
    struct TCase {
        std::string Given;
        std::string Held;
    } cases[] = {
        {"AgNO3(aq) + NaCl(aq) ->", "AgNO3(aq) + NaCl(aq) ->"},
        {std::string(99, 'q'), std::string(99, 'q')},
        {std::string(120, 'q'), std::string(99, 'q')},
        // "é" is two bytes; at bytes 99 and 100 it does not fit and is left out whole.
        {std::string(98, 'q') + "\xC3\xA9", std::string(98, 'q')},
        {std::string(97, 'q') + "\xC3\xA9", std::string(97, 'q') + "\xC3\xA9"},
        {std::string(97, 'q') + "\xE2\x82\xAC", std::string(97, 'q')},
    };
    for (const TCase& c : cases) {
        TReaction reaction(c.Given, rtRedox);
        EXPECT_EQ(std::string(reaction.Question), c.Held) << c.Given;
        EXPECT_EQ(reaction.Type, rtRedox);
        // The last product slot is still empty, so an overlong question has not run on into the
        // slots.
        EXPECT_EQ(reaction.Products[4].Formula[0], '\0');
    }
}

// The name a teacher reads names the type the library's text gives that code ("Acid/Base" and
// "acid-base").
TEST(ReactionTest, EachTypeNameNamesItsCodesTypeAsTheLibraryTextDoes) {
    for (int type = 0; type < ReactionTypeCount; ++type) {
        const std::string_view name = ReactionTypeNames[static_cast<std::size_t>(type)];
        std::string word;
        for (char c : name)
            word += c == ' ' || c == '/' ? '-' : static_cast<char>(std::tolower(c));
        TReactionList list;
        list.push_back(std::make_unique<TReaction>("q", type));
        const std::string text = ExportLibraryText(list);
        EXPECT_EQ(text.substr(LibraryTextHeader.size() + 1, word.size() + 1), word + "\t") << name;
    }
}

// "No reaction" is the mark in the first product's charge with reactants and no product: every
// other record, the product-less ones an old file may hold among them, reads as it always did.
TEST(ReactionTest, NoReactionNeedsTheMarkReactantsAndNoProduct) {
    struct TCase {
        const char* What;
        const char* Reactant;
        int MarkSlot;        // the product slot given the charge
        std::int32_t Charge; // given to it
        const char* Product;
        int ProductSlot;
        bool NoReaction;
    } cases[] = {
        {"marked", "Na", 0, NoReactionMark, "", 0, true},
        {"an old record without products", "Na", 0, 0, "", 0, false},
        {"another charge in the unused slot", "Na", 0, 7, "", 0, false},
        {"the mark in another slot", "Na", 1, NoReactionMark, "", 0, false},
        {"neither side", "", 0, NoReactionMark, "", 0, false},
        {"a product holding the mark as its charge", "Na", 0, NoReactionMark, "Cl", 0, false},
        {"a product after the mark", "Na", 0, NoReactionMark, "Cl", 1, false},
    };
    for (const TCase& c : cases) {
        TReaction reaction("q", rtPrecipitation);
        std::strcpy(reaction.Reactants[0].Formula, c.Reactant);
        reaction.Products[c.MarkSlot].Charge = c.Charge;
        std::strcpy(reaction.Products[c.ProductSlot].Formula, c.Product);
        EXPECT_EQ(IsNoReaction(reaction), c.NoReaction) << c.What;
        const TEquationText text = EquationText(reaction);
        EXPECT_EQ(text.NoReaction, c.NoReaction) << c.What;
        // The mark is never taken for a charge.
        if (c.NoReaction) {
            EXPECT_STREQ(text.Charge(TSide::Products, 0), "0");
        }
    }
    TReaction marked("q", rtRedox);
    std::strcpy(marked.Reactants[0].Formula, "Cu");
    std::strcpy(marked.Products[0].Formula, "Cu");
    marked.Products[0].Charge = 2;
    MarkNoReaction(marked);
    EXPECT_TRUE(IsNoReaction(marked));
    EXPECT_STREQ(marked.Products[0].Formula, "");
    EXPECT_STREQ(marked.Reactants[0].Formula, "Cu");
}

TEST(EquationTextTest, CopiesFormulasAndWritesChargesAsSignedDecimals) {
    TReaction reaction("q", rtPrecipitation);
    std::strcpy(reaction.Reactants[0].Formula, "Ag");
    reaction.Reactants[0].Charge = 1;
    std::strcpy(reaction.Reactants[1].Formula, "SO4");
    reaction.Reactants[1].Charge = -2;
    std::strcpy(reaction.Products[0].Formula, "Ag2SO4");

    TEquationText text = EquationText(reaction);
    EXPECT_STREQ(text.Formula(TSide::Reactants, 0), "Ag");
    EXPECT_STREQ(text.Charge(TSide::Reactants, 0), "1");
    EXPECT_STREQ(text.Formula(TSide::Reactants, 1), "SO4");
    EXPECT_STREQ(text.Charge(TSide::Reactants, 1), "-2");
    EXPECT_STREQ(text.Formula(TSide::Products, 0), "Ag2SO4");
    EXPECT_STREQ(text.Charge(TSide::Products, 0), "0");
    // Unused slots carry an empty formula and the charge "0".
    EXPECT_STREQ(text.Formula(TSide::Products, 4), "");
    EXPECT_STREQ(text.Charge(TSide::Products, 4), "0");
}

// A record read from a hostile file may hold any charge and a formula filling its whole field;
// each text must still end inside its own 10-byte field.
TEST(EquationTextTest, HostileSlotsStayInsideTheirFields) {
    TReaction reaction;
    // INT32_MIN needs 11 characters and INT32_MAX 10, but a 10-byte field has room for 9 and the
    // NUL. -99,999,999 has exactly 9 and just fits.
    const std::int32_t charges[] = {INT32_MIN, INT32_MAX, -99'999'999, 1'000'000'000, -1};
    for (int i = 0; i < SlotsPerSide; ++i) {
        // Fills the field to its last byte, so the formula has no NUL and a plain string copy
        // would read on into the charge.
        std::memset(reaction.Reactants[i].Formula, 'X', FieldSize);
        std::memset(reaction.Products[i].Formula, 'Y', FieldSize);
        reaction.Reactants[i].Charge = charges[i];
        // Products take the charges in reverse order, so the two sides of most slots differ and a
        // mixed-up side can show.
        reaction.Products[i].Charge = charges[SlotsPerSide - 1 - i];
    }
    TEquationText text = EquationText(reaction);
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i) {
            // strnlen bounds the reading, so a missing NUL makes the comparison fail instead of
            // running past the field.
            std::string formula(text.Formula(side, i), strnlen(text.Formula(side, i), FieldSize));
            EXPECT_EQ(formula, std::string(FieldSize - 1, side == TSide::Reactants ? 'X' : 'Y'));
            EXPECT_LT(strnlen(text.Charge(side, i), FieldSize), static_cast<std::size_t>(FieldSize));
            // None of the charges is zero, so each text must begin with a minus sign or a digit
            // from 1 up.
            EXPECT_TRUE(text.Charge(side, i)[0] == '-' || (text.Charge(side, i)[0] >= '1'));
        }
}

} // namespace
