#include "library/text_format.h"

#include "library/reaction_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <climits>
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
        {"Precipitation", rtPrecipitation},
        {"Acid-Base", rtAcidBase},
        {"acid base", rtAcidBase},
        {"ACID_BASE", rtAcidBase},
        {"ComplexIon", rtComplexIon},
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
        std::string Fault;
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
        {"redox\tQ\t+ -> Cu", "expected a species before \"+\""},
        {"redox\tQ\tZn Cu^2+ -> Cu", "expected \" + \" or \" -> \" before \"Cu^2+\""},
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
        {"redox\tQ\tFe^ -> Fe", "species \"Fe^\": the charge after \"^\" has no sign"},
        {"redox\tQ\tFe^2^3+ -> Fe", "species \"Fe^2^3+\": the charge after \"^\""},
        {"redox\tQ\tFe^3 -> Fe", "species \"Fe^3\": the charge after \"^\" has no sign"},
        {"redox\tQ\tFe3+^ -> Fe", "species \"Fe3+^\": the charge after \"^\" has no sign"},
        {"redox\tQ\t^2+ -> Fe", "a species has no formula"},
        {"redox\tQ\tZn + - -> Zn", "a species has no formula"},
        {"redox\tQ\tFe++ -> Fe", "formula \"Fe+\": \"+\" is not allowed"},
        {"redox\tQ\tFe3+ -> Fe",
         "species \"Fe3+\" is ambiguous: write Fe^3+ for iron(III), or Fe3^+ if you mean three Fe atoms"},
        {"redox\tQ\tCu2+ -> Cu",
         "species \"Cu2+\" is ambiguous: write Cu^2+ for copper(II), or Cu2^+ if you mean two Cu atoms"},
        {"redox\tQ\tS2- -> S",
         "species \"S2-\" is ambiguous: write S^2- for a charge of 2-, or S2^- if you mean two S atoms"},
        {"redox\tQ\tMn7+ -> Mn", "species \"Mn7+\" is ambiguous: write Mn7^+ if you mean seven Mn atoms"},
        {"precipitation\tQ\tAg+ + I- -> AgI(s)",
         "species \"AgI(s)\": states are not written in the equation"},
        {"precipitation\tQ\tAg+(aq) + I- -> AgI",
         "species \"Ag+(aq)\": states are not written in the equation"},
        {"precipitation AgNO3(aq) + NaI(aq) -> Ag+ + I- -> AgI",
         "expected 3 TAB-separated fields (TYPE, QUESTION, EQUATION), found 1: fields are separated by TABs, "
         "not spaces"},
        {"redox\tQ\\q\tZn -> Zn",
         "question: \"\\\" must start \\\\, \\t, \\n, \\r or \\x and two hex digits"},
        {"redox\tQ\\x4\tZn -> Zn", "question: \"\\\" must start"},
        {"redox\tQ\\x00\tZn -> Zn", "question holds a NUL byte"},
        {"redox\t" + q99 + "\\x41\tZn -> Zn", "question is 100 bytes long, more than 99"},
        {"precipitation\tQ\t-> NR", "\"NR\" (no reaction) needs the reactants before \"->\""},
        {"precipitation\tQ\tNaCl -> NR + KCl", "nothing follows \"NR\" (no reaction)"},
        {"precipitation\tQ\tNaCl -> KCl + NR", "\"NR\" (no reaction) stands alone after \"->\""},
        {"precipitation\tQ\tNR -> NaCl", "formula \"NR\": \"R\" is not an element of the keyboard"},
        {"redox\tQ\t{Xx -> Zn", "species \"{Xx\": \"{\" is not closed"},
        {"redox\tQ\t{} -> Zn", "a species has no formula"},
        {"redox\tQ\t{ABCDEFGHIJ} -> Zn", "formula \"{ABCDEFGHIJ}\": longer than 9 bytes"},
        {"redox\tQ\t{A\\x00} -> Zn", "formula \"{A\\\\x00}\": holds a NUL byte"},
        {"redox\tQ\t{A\\y} -> Zn", "formula \"{A\\\\y}\": \"\\\" must start"},
        {"redox\tQ\t{Fe}x -> Zn",
         "species \"{Fe}x\": a charge is \"+\", \"-\" or \"^\" with a magnitude and a sign"},
        {"redox\tQ\t{Fe}^2147483648+ -> Zn",
         "species \"{Fe}^2147483648+\": the charge after \"^\" must be a magnitude from 1 to 2147483647 and"},
        {"redox\tQ\t{Fe}^2147483649- -> Zn",
         "species \"{Fe}^2147483649-\": the charge after \"^\" must be a magnitude from 1 to 2147483648 and"},
        // A fault shows at most 40 characters of what it is about, control and invalid bytes escaped.
        {"\x01\xFF\x7F" + std::string(10'000'000, 'x') + "\tQ\tZn -> Zn",
         "type \"\\x01\\xFF\\x7F" + std::string(37, 'x') + "\"… is none of"},
        {"redox\tQ\tZn -> Zn" + std::string(1, '\0'), "the line holds a NUL byte"},
        {std::string(1'000'000, '\0'), "the line holds a NUL byte"},
    };
    for (const TCase& c : cases) {
        // A good line, a comment and a blank line first: the fault names line 4.
        TImportedLibrary library = Import("redox\tQ\tZn -> Zn^2+\n# c\n\n" + c.Line + "\n");
        ASSERT_EQ(library.Faults.size(), 1u) << c.Line;
        EXPECT_TRUE(library.Faults[0].starts_with("in.tsv:4: " + c.Fault)) << c.Line << "\n"
                                                                           << library.Faults[0];
    }
}

TEST(TextFormatTest, EquationsReadPastedAndUnambiguousForms) {
    struct TCase {
        const char* Equation;
        const char* Canonical;
    } cases[] = {
        {"Ag⁺ + Cl⁻ → AgCl", "Ag+ + Cl- -> AgCl"},
        {"Ba²⁺ + SO₄²⁻ ⟶ BaSO₄", "Ba^2+ + SO4^2- -> BaSO4"},
        {"Fe³⁺ -> Fe₃⁺", "Fe^3+ -> Fe3^+"},
        {"Fe3^+ + S2^- -> Fe^+", "Fe3^+ + S2^- -> Fe+"},
        {"NO3- + SO4^2- -> Hg2^2+", "NO3- + SO4^2- -> Hg2^2+"},
        // A formula in braces keeps its bytes.
        {"{Fe₇}⁺ + {→} -> Fe", "{Fe₇}+ + {→} -> Fe"},
    };
    for (const TCase& c : cases) {
        TImportedLibrary library = Import(std::string("redox\tQ\t") + c.Equation);
        ASSERT_EQ(library.Faults, std::vector<std::string>{}) << c.Equation;
        // The export writes what it reads back: Fe3^+ stays three Fe atoms.
        EXPECT_EQ(ExportLibraryText(library.Reactions),
                  Canonical(std::string("redox\tQ\t") + c.Canonical + "\n"))
            << c.Equation;
    }
}

TEST(TextFormatTest, EveryBadLineIsReported) {
    TImportedLibrary library = Import("redox\tQ\tZn\nredox\tQ\tZn -> Zn^2+\r\nacid\tQ\tH+ -> H\n");
    EXPECT_EQ(library.Faults, (std::vector<std::string>{"in.tsv:1: the equation has no \"->\"",
                                                        "in.tsv:3: type \"acid\" is none of precipitation, "
                                                        "acid-base, redox, complex-ion or miscellaneous"}));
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

    // "NR" is "no reaction"; a species in braces named so is a formula like any other.
    const std::string noReaction = Canonical("precipitation\tNaCl(aq) + KNO3(aq) ->\tNaCl + KNO3 -> NR\n"
                                             "redox\tQ\tCu -> {NR}\n");
    library = Import(noReaction);
    ASSERT_EQ(library.Faults, std::vector<std::string>{});
    EXPECT_TRUE(IsNoReaction(*library.Reactions[0]));
    EXPECT_STREQ(library.Reactions[0]->Reactants[1].Formula, "KNO3");
    EXPECT_FALSE(IsNoReaction(*library.Reactions[1]));
    EXPECT_STREQ(library.Reactions[1]->Products[0].Formula, "NR");
    EXPECT_EQ(ExportLibraryText(library.Reactions), noReaction);

    // Other spellings import to the same records and export canonically.
    library = Import("\xEF\xBB\xBFredox\tQ\tZn^1+  +   Cu^2+ ->  Zn^2+ + Cl^1-\r\n2\tQ\tNa -> Na+");
    ASSERT_EQ(library.Faults, std::vector<std::string>{});
    EXPECT_EQ(ExportLibraryText(library.Reactions),
              Canonical("redox\tQ\tZn+ + Cu^2+ -> Zn^2+ + Cl-\nredox\tQ\tNa -> Na+\n"));
}

TEST(TextFormatTest, ExportEscapesWhatALineCannotHold) {
    TReactionList list;
    list.push_back(std::make_unique<TReaction>("Caf\xE9 \x80 5\xB0 \xC3\xA9", rtRedox));
    list.push_back(std::make_unique<TReaction>("a\tb\nc\rd\\e\x01", 7));
    std::strcpy(list[0]->Reactants[0].Formula, "Zn");
    std::strcpy(list[0]->Products[0].Formula, "Zn");
    list[0]->Products[0].Charge = 2;
    std::strcpy(list[1]->Reactants[2].Formula, "Ag Cl{}\\\xFF");
    list[1]->Reactants[2].Charge = 1;
    std::strcpy(list[1]->Reactants[4].Formula, "Fe");
    list[1]->Reactants[4].Charge = INT32_MIN;
    std::strcpy(list[1]->Products[1].Formula, "Xx");
    list.push_back(std::make_unique<TReaction>("", 0));
    EXPECT_EQ(
        ExportLibraryText(list),
        Canonical("redox\tCaf\\xE9 \\x80 5\\xB0 \xC3\xA9\tZn -> Zn^2+\n"
                  "7\ta\\tb\\nc\\rd\\\\e\\x01\t{Ag\\x20Cl\\x7B\\x7D\\\\\\xFF}+ + {Fe}^2147483648- -> {Xx}\n"
                  "precipitation\t\t->\n"));
}

// A record with the used slots of each side moved to the front, as its text gives it back.
TReaction Packed(const TReaction& reaction) {
    TReaction packed(reaction.Question, reaction.Type);
    const TSubstance* from[2] = {reaction.Reactants, reaction.Products};
    TSubstance* to[2] = {packed.Reactants, packed.Products};
    for (int side = 0; side < 2; ++side)
        for (int i = 0, used = 0; i < SlotsPerSide; ++i)
            if (from[side][i].Formula[0] != '\0')
                to[side][used++] = from[side][i];
    if (IsNoReaction(reaction))
        MarkNoReaction(packed);
    return packed;
}

// Records that only a file can hold, down to single bytes: binary, text, binary again gives the
// same file but for the packed slots.
TEST(TextFormatTest, EveryRecordTheReaderAcceptsComesBackFromItsText) {
    TReactionList records;
    auto add = [&](std::string_view question, std::int32_t type) -> TReaction& {
        records.push_back(std::make_unique<TReaction>());
        std::memcpy(records.back()->Question, question.data(), question.size());
        records.back()->Type = type;
        return *records.back();
    };
    auto set = [](TSubstance& slot, std::string_view formula, std::int32_t charge) {
        std::memcpy(slot.Formula, formula.data(), formula.size());
        slot.Charge = charge;
    };
    TReaction& noProducts = add("no products", rtPrecipitation);
    set(noProducts.Reactants[0], "Ag", 1);
    set(noProducts.Reactants[1], "Cl", -1);
    add("", rtMiscellaneous);
    TReaction& charges = add("charges past the keys", INT32_MIN);
    const std::int32_t chargeValues[] = {6, -6, INT32_MAX, INT32_MIN, 1'000'000};
    for (int i = 0; i < SlotsPerSide; ++i)
        set(charges.Reactants[i], "Fe", chargeValues[i]);
    set(charges.Products[0], "->", 0);
    set(charges.Products[1], "+", -1);
    set(charges.Products[2], "^2+", 2);
    set(charges.Products[3], "Ca(OH", 0);
    set(charges.Products[4], "123456789", 5);
    // Gaps and an unused slot that holds a charge: the used slots move up, the charge goes.
    TReaction& gaps = add("gaps", INT32_MAX);
    set(gaps.Reactants[1], "Na", 1);
    set(gaps.Reactants[3], "Cl", -1);
    set(gaps.Reactants[4], "", 7);
    set(gaps.Products[4], "NaCl", 0);
    // "No reaction" with a gap among its reactants; the mark alone, without reactants, is no
    // "no reaction" and goes as any unused slot's charge does.
    TReaction& noReaction = add("no reaction", rtRedox);
    set(noReaction.Reactants[2], "Cu", 0);
    MarkNoReaction(noReaction);
    add("mark alone", rtRedox).Products[0].Charge = NoReactionMark;
    // Every byte but NUL, in questions and in formulas.
    for (int first = 1; first < 256; first += QuestionSize - 1) {
        std::string question;
        for (int b = first; b < std::min(first + QuestionSize - 1, 256); ++b)
            question += static_cast<char>(b);
        TReaction& bytes = add(question, first);
        for (int i = 0; i < 2 * SlotsPerSide; ++i) {
            std::string formula =
                question.substr(std::min<std::size_t>(question.size(), 9 * static_cast<std::size_t>(i)), 9);
            if (!formula.empty())
                set(i < SlotsPerSide ? bytes.Reactants[i] : bytes.Products[i - SlotsPerSide], formula, i - 5);
        }
    }

    TTempFolder folder;
    ASSERT_TRUE(WriteReactionFile(folder.File("a.rxn"), records).Sound);
    TReactionList read;
    ASSERT_EQ(ReadReactionFile(folder.File("a.rxn"), read).Status, TReadStatus::Sound);
    std::string text = ExportLibraryText(read);
    TImportedLibrary imported = Import(text);
    ASSERT_EQ(imported.Faults, std::vector<std::string>{}) << text;
    ASSERT_TRUE(WriteReactionFile(folder.File("b.rxn"), imported.Reactions).Sound);

    TReactionList packed;
    for (const auto& record : records)
        packed.push_back(std::make_unique<TReaction>(Packed(*record)));
    ASSERT_TRUE(WriteReactionFile(folder.File("packed.rxn"), packed).Sound);
    EXPECT_EQ(ReadFileText(folder.File("b.rxn")), ReadFileText(folder.File("packed.rxn"))) << text;
    EXPECT_EQ(ExportLibraryText(imported.Reactions), text);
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
