#include "library/text_format.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace {

std::string Canonical(std::string_view lines) {
    return std::string(LibraryTextHeader) + "\n" + std::string(lines);
}

// The lines of a text that are not comments, each with its line end.
std::string ReactionLines(const std::string& text) {
    std::istringstream in(text);
    std::string lines;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with('#'))
            lines += line + "\n";
    return lines;
}

TImportedLibrary Import(std::string_view text) { return ImportLibraryText(text, "in.tsv"); }

TEST(TextFormatTest, ImportFillsTheRecord) {
    TImportedLibrary library = Import("# comment\n\n   \ncomplex-ion\tCuSO4(aq) + excess NH3(aq) ->\t"
                                      "Cu^2+ + NH3 -> Cu(NH3)4^2+\n"
                                      "7\tQ\tAg^1+ + Cl^1- + S^2- + Fe^5+ + PO4^3- -> AgCl");
    ASSERT_EQ(library.Faults, std::vector<std::string>{});
    ASSERT_EQ(library.Reactions.size(), 2u);
    const TReaction& first = *library.Reactions[0];
    EXPECT_EQ(first.Type, rtComplexIon);
    EXPECT_STREQ(first.Question, "CuSO4(aq) + excess NH3(aq) ->");
    EXPECT_STREQ(first.Reactants[0].Formula, "Cu");
    EXPECT_EQ(first.Reactants[0].Charge, 2);
    EXPECT_STREQ(first.Reactants[1].Formula, "NH3");
    EXPECT_EQ(first.Reactants[1].Charge, 0);
    EXPECT_STREQ(first.Reactants[2].Formula, "");
    EXPECT_STREQ(first.Products[0].Formula, "Cu(NH3)4");
    EXPECT_EQ(first.Products[0].Charge, 2);
    EXPECT_STREQ(first.Products[1].Formula, "");

    const TReaction& second = *library.Reactions[1];
    EXPECT_EQ(second.Type, 7);
    const int charges[] = {1, -1, -2, 5, -3};
    for (int i = 0; i < SlotsPerSide; ++i)
        EXPECT_EQ(second.Reactants[i].Charge, charges[i]) << i;
}

TEST(TextFormatTest, TypesAreWordsOrAnyInt32Code) {
    struct TCase {
        const char* Field;
        std::int32_t Type;
    } cases[] = {
        {"precipitation", rtPrecipitation},
        {"acid-base", rtAcidBase},
        {"redox", rtRedox},
        {"complex-ion", rtComplexIon},
        {"miscellaneous", rtMiscellaneous},
        {"7", 7},
        {"-1", -1},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2", rtRedox},
    };
    for (const TCase& c : cases) {
        TImportedLibrary library = Import(std::string(c.Field) + "\tQ\tNa -> Na+");
        ASSERT_EQ(library.Faults, std::vector<std::string>{}) << c.Field;
        EXPECT_EQ(library.Reactions[0]->Type, c.Type) << c.Field;
    }
}

TEST(TextFormatTest, EachBadLineIsNamedWithWhatIsWrong) {
    const std::string q99(99, 'q');
    struct TCase {
        std::string Line;
        const char* Fault;
    } cases[] = {
        {"redox\tZn + Cu^2+", "expected 3 TAB-separated fields (TYPE, QUESTION, EQUATION), found 2"},
        {"redox\tQ\tZn -> Zn^2+\tmore",
         "expected 3 TAB-separated fields (TYPE, QUESTION, EQUATION), found 4"},
        {"oxidation\tQ\tZn -> Zn^2+", "type \"oxidation\" is none of"},
        {"2147483648\tQ\tZn -> Zn^2+", "type \"2147483648\" is none of"},
        {" redox\tQ\tZn -> Zn^2+", "type \" redox\" is none of"},
        {"redox\t" + q99 + "q\tZn -> Zn^2+", "question is 100 bytes long, more than 99"},
        {"redox\tcaf\xE9\tZn -> Zn^2+", "question is not valid UTF-8"},
        {"redox\tQ\t", "the equation is empty"},
        {"redox\tQ\tZn + Cu^2+", "the equation has no \"->\""},
        {"redox\tQ\tZn -> Zn^2+ -> Cu", "more than one \"->\""},
        {"redox\tQ\tZn + -> Cu", "expected a species before \"->\""},
        {"redox\tQ\t-> Cu", "expected a species before \"->\""},
        {"redox\tQ\tZn Cu^2+ -> Cu", "expected \" + \" or \" -> \" before \"Cu^2+\""},
        {"redox\tQ\tZn + Cu^2+ ->", "the equation ends with \"->\""},
        {"redox\tQ\tZn -> Cu +", "the equation ends with \"+\""},
        {"redox\tQ\tH + He + Li + Be + B + C -> N", "more than 5 reactant species"},
        {"redox\tQ\tN -> H + He + Li + Be + B + C", "more than 5 product species"},
        {"redox\tQ\tZn -> Xy", "formula \"Xy\": \"Xy\" is not an element of the keyboard"},
        {"redox\tQ\tZn -> Uuo", "formula \"Uuo\": \"Uu\" is not an element of the keyboard"},
        {"redox\tQ\tZn -> zn", "formula \"zn\": \"z\" is not allowed"},
        {"redox\tQ\tZn -> Zn*", "formula \"Zn*\": \"*\" is not allowed"},
        {"redox\tQ\tZn -> Ca3(PO4)22", "formula \"Ca3(PO4)22\": longer than 9 characters"},
        {"redox\tQ\t2H -> H2", "formula \"2H\": starts with a digit"},
        {"redox\tQ\tH1 -> H", "formula \"H1\": count digits are 2 to 9"},
        {"redox\tQ\tH20 -> H", "formula \"H20\": count digits are 2 to 9"},
        {"redox\tQ\tCa(OH -> Ca", "formula \"Ca(OH\": \"(\" is not closed"},
        {"redox\tQ\tCa( -> Ca", "formula \"Ca(\": \"(\" is not closed"},
        {"redox\tQ\tCa(OH) -> Ca", "formula \"Ca(OH)\": \")\" must be followed by a count digit"},
        {"redox\tQ\tCa(OH)Cl -> Ca", "formula \"Ca(OH)Cl\": \")\" must be followed by a count digit"},
        {"redox\tQ\tC((OH)2)2 -> Ca", "formula \"C((OH)2)2\": \"(\" must be followed by an element"},
        {"redox\tQ\tC(O(H)2)2 -> Ca", "formula \"C(O(H)2)2\": parentheses cannot be nested"},
        {"redox\tQ\tCaOH)2 -> Ca", "formula \"CaOH)2\": \")\" without \"(\""},
        {"redox\tQ\tCa(2OH)2 -> Ca", "formula \"Ca(2OH)2\": \"(\" must be followed by an element"},
        {"redox\tQ\tFe^6+ -> Fe",
         "species \"Fe^6+\": the charge after \"^\" must be a magnitude from 1 to 5"},
        {"redox\tQ\tFe^0+ -> Fe", "species \"Fe^0+\": the charge after \"^\""},
        {"redox\tQ\tFe^+ -> Fe", "species \"Fe^+\": the charge after \"^\""},
        {"redox\tQ\tFe^2^3+ -> Fe", "species \"Fe^2^3+\": the charge after \"^\""},
        {"redox\tQ\tFe^3 -> Fe", "species \"Fe^3\": the charge after \"^\" has no sign"},
        {"redox\tQ\tFe3+^ -> Fe", "species \"Fe3+^\": the charge after \"^\" has no sign"},
        {"redox\tQ\t^2+ -> Fe", "a species has no formula"},
        {"redox\tQ\tZn + - -> Zn", "a species has no formula"},
        {"redox\tQ\tFe++ -> Fe", "formula \"Fe+\": \"+\" is not allowed"},
    };
    for (const TCase& c : cases) {
        // A good line, a comment and a blank line first: the fault names line 4.
        TImportedLibrary library = Import("redox\tQ\tZn -> Zn^2+\n# c\n\n" + c.Line + "\n");
        ASSERT_EQ(library.Faults.size(), 1u) << c.Line;
        EXPECT_TRUE(library.Faults[0].starts_with(std::string("in.tsv:4: ") + c.Fault)) << c.Line << "\n"
                                                                                        << library.Faults[0];
    }
}

TEST(TextFormatTest, EveryBadLineIsReported) {
    TImportedLibrary library = Import("redox\tQ\tZn\nredox\tQ\tZn -> Zn^2+\r\nacid\tQ\tH+ -> H\n");
    EXPECT_EQ(library.Faults, (std::vector<std::string>{"in.tsv:1: the equation has no \"->\"",
                                                        "in.tsv:3: type \"acid\" is none of precipitation, "
                                                        "acid-base, redox, complex-ion, miscellaneous or a "
                                                        "32-bit decimal code"}));
}

TEST(TextFormatTest, ExportOfAnImportIsTheCanonicalText) {
    const std::string canonical = Canonical("precipitation\tAgNO3(aq) + NaCl(aq) ->\tAg+ + Cl- -> AgCl\n"
                                            "complex-ion\tQ\tCu^2+ + NH3 -> Cu(NH3)4^2+\n"
                                            "7\t\xC3\xA9l\xC3\xA8ve \xE2\x82\xAC\tH + He + Li + Be + B -> "
                                            "Ca3(PO4)2 + SO4^2- + Fe^5+ + PO4^3- + N^5-\n"
                                            "-2147483648\t" +
                                            std::string(99, 'q') + "\tAl(OH)4- -> Al(OH)3 + OH-\n");
    TImportedLibrary library = Import(canonical);
    ASSERT_EQ(library.Faults, std::vector<std::string>{});
    EXPECT_EQ(ExportLibraryText(library.Reactions), canonical);

    // Other spellings import to the same records and export canonically.
    library = Import("\xEF\xBB\xBFredox\tQ\tZn^1+  +   Cu^2+ ->  Zn^2+ + Cl^1-\r\n2\tQ\tNa -> Na+");
    ASSERT_EQ(library.Faults, std::vector<std::string>{});
    EXPECT_EQ(ExportLibraryText(library.Reactions),
              Canonical("redox\tQ\tZn+ + Cu^2+ -> Zn^2+ + Cl-\nredox\tQ\tNa -> Na+\n"));
}

TEST(TextFormatTest, ExportWritesRecordTextsAsUtf8Lines) {
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Caf\xE9 \x80 5\xB0", rtRedox));
    list.push_back(std::make_unique<TReaction>("a\tb\nc\rd", rtRedox));
    for (const auto& reaction : list) {
        std::strcpy(reaction->Reactants[0].Formula, "Zn");
        std::strcpy(reaction->Products[0].Formula, "Zn");
        reaction->Products[0].Charge = 2;
    }
    EXPECT_EQ(ExportLibraryText(list), Canonical("redox\tCaf\xC3\xA9 \xE2\x82\xAC 5\xC2\xB0\tZn -> Zn^2+\n"
                                                 "redox\ta b c d\tZn -> Zn^2+\n"));
}

TEST(TextFormatTest, SampleLibraryImportsWholeAndExportsAsWritten) {
    std::string text = ReadFileText(KEM_DATA_DIR "/reactions.tsv");
    ASSERT_FALSE(text.empty());
    TImportedLibrary library = ImportLibraryText(text, "reactions.tsv");
    EXPECT_EQ(library.Faults, std::vector<std::string>{});
    EXPECT_EQ(library.Reactions.size(), 60u);
    EXPECT_EQ(ExportLibraryText(library.Reactions), Canonical(ReactionLines(text)));
}

} // namespace
