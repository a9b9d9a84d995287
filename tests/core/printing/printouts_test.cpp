// The answer key and the versions of a quiz as lines and pages, and how they are printed.
#include "printing/printouts.h"

#include "chem/notation.h"
#include "fake_dc.h"
#include "make_reaction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

MATCHER_P3(Page, first, last, footer, "") {
    return arg.First == first && arg.Last == last && arg.Footer == footer;
}

class PrintoutsTest : public testing::Test {
protected:
    PrintoutsTest() {
        Add(MakeReaction("AgNO3(aq) + NaCl(aq) ->", rtPrecipitation, {{"Ag", 1}, {"Cl", -1}}, {{"AgCl", 0}}));
        Add(MakeReaction("BaCl2(aq) + Na2SO4(aq) ->", rtPrecipitation, {{"Ba", 2}, {"SO4", -2}},
                         {{"BaSO4", 0}}));
        Add(MakeReaction("HCl(aq) + NaOH(aq) ->", rtAcidBase, {{"H", 1}, {"OH", -1}}, {{"H2O", 0}}));
    }
    void Add(std::unique_ptr<TReaction> reaction) {
        Questions.push_back(Reactions.emplace_back(std::move(reaction)).get());
    }
    static const std::string& Sentence(const TQuizPages& pages, int i) {
        return pages.Sentences.at(static_cast<std::size_t>(i)).Text;
    }
    // Each line's text, followed by its equation in the text notation when it has one.
    static std::vector<std::string> Lines(const TQuizPages& pages, int first, int last) {
        std::vector<std::string> lines;
        for (int i = first; i <= last; ++i) {
            const TSentence& line = pages.Sentences.at(static_cast<std::size_t>(i));
            lines.push_back(line.Text + (line.Equation ? EquationNotation(*line.Equation) : ""));
        }
        return lines;
    }

    TReactionList Reactions;
    std::vector<const TReaction*> Questions;
};

TEST_F(PrintoutsTest, TheKeyGivesEachQuestionAsTheQuizNumbersItWithItsEquationBelow) {
    const TQuizPages key = BuildAnswerKey({"Name: ____"}, {Questions[1], Questions[2]});
    EXPECT_THAT(Lines(key, 0, static_cast<int>(key.Sentences.size()) - 1),
                ElementsAre("Name: ____", " ", "Answer Key", "  ", "1. BaCl2(aq) + Na2SO4(aq) ->",
                            "   Ba^2+ + SO4^2- -> BaSO4", "   ", "2. HCl(aq) + NaOH(aq) ->",
                            "   H+ + OH- -> H2O", "   "));
    // Drawn charges are in the display form; the formula style makes the minus sign.
    EXPECT_STREQ(key.Sentences[5].Equation->Charge(TSide::Reactants, 1), "2-");
    EXPECT_THAT(key.Pages, ElementsAre(Page(0, 9, "")));

    // The key keeps only the heading's first line: it has no student to name.
    const TQuizPages titled =
        BuildPrintout({"Quiz 3", "Name: ____", "Date: ____"}, {Questions[0]}, TPrintedParts{false, true, {}});
    EXPECT_THAT(Lines(titled, 0, 4),
                ElementsAre("Quiz 3", " ", "Answer Key", "  ", "1. AgNO3(aq) + NaCl(aq) ->"));
    EXPECT_THAT(BuildAnswerKey({}, {Questions[0]}).Sentences[1].Text, "Answer Key");
}

// The key prints a "no reaction" question's answer as the words after what does not react.
TEST_F(PrintoutsTest, TheKeyPrintsNoReactionInWords) {
    Add(MakeReaction("NaCl(aq) + KNO3(aq) ->", "NaCl + KNO3 -> NR"));
    for (TEquationMode mode : {TEquationMode::Plain, TEquationMode::Balanced}) {
        TQuizPages key = BuildAnswerKey({"Name: ____"}, {Questions.back()}, mode);
        EXPECT_THAT(Lines(key, 4, 5), ElementsAre("1. NaCl(aq) + KNO3(aq) ->", "   NaCl + KNO3 -> NR"));
        TFakeDC text, formulas;
        key.PrintPage(text, formulas);
        ASSERT_FALSE(formulas.Items.empty());
        EXPECT_EQ(formulas.Items.back().Text, "no reaction");
        EXPECT_EQ(formulas.Items[formulas.Items.size() - 2].Text, " -> ");
    }
}

// A long question is split as on the quiz and goes on under its text; a page breaks after the entry that
// takes its lines past 45, and a page of the key holds more questions than a page of the quiz.
TEST_F(PrintoutsTest, TheKeySplitsLongQuestionsAndBreaksPagesOnItsLines) {
    const std::string longQuestion = std::string(64, 'a') + " " + std::string(15, 'b');
    auto reaction = MakeReaction(longQuestion, rtRedox, {{"Zn", 0}, {"Cu", 2}}, {{"Zn", 2}, {"Cu", 0}});
    const TQuizPages key = BuildAnswerKey({"Name: ____"}, {reaction.get()});
    EXPECT_THAT(Lines(key, 4, 7), ElementsAre("1. " + std::string(64, 'a'), "   " + std::string(15, 'b'),
                                              "   Zn + Cu^2+ -> Zn^2+ + Cu", "   "));

    // 4 lines, then 3 a question: the 14th takes the counter to 46.
    const TQuizPages longer = BuildAnswerKey({"Name: ____"}, std::vector<const TReaction*>(15, Questions[0]));
    EXPECT_THAT(longer.Pages, ElementsAre(Page(0, 45, ""), Page(46, 48, "")));
    EXPECT_EQ(longer.Sentences[46].Text, "15. AgNO3(aq) + NaCl(aq) ->");
    EXPECT_EQ(longer.Sentences[47].Text, "    "); // under the question, past "15. "
}

TEST_F(PrintoutsTest, EveryPageIsNumberedAndTheQuizAloneIsAsPrintQuizPrintsIt) {
    TPrintedParts keyOnly{false, true, {}};
    const std::vector<const TReaction*> many(40, Questions[0]);
    const TQuizPages key = BuildPrintout({"Name: ____"}, many, keyOnly);
    ASSERT_EQ(key.PageCount, 3);
    EXPECT_EQ(key.Pages[0].Footer, "Answer Key    Page 1 of 3");
    EXPECT_EQ(key.Pages[2].Footer, "Answer Key    Page 3 of 3");

    const TQuizPages quiz = BuildPrintout({"Name: ____"}, many, TPrintedParts{});
    const TQuizPages plain = BuildLines({"Name: ____"}, many);
    ASSERT_EQ(quiz.Sentences.size(), plain.Sentences.size());
    ASSERT_EQ(quiz.Pages.size(), plain.Pages.size());
    ASSERT_EQ(quiz.PageCount, 4);
    for (std::size_t i = 0; i < quiz.Pages.size(); ++i)
        EXPECT_THAT(quiz.Pages[i], Page(plain.Pages[i].First, plain.Pages[i].Last,
                                        "Page " + std::to_string(i + 1) + " of 4"));

    // The quiz and its key in one job: the key starts on a page of its own.
    const TQuizPages both = BuildPrintout({"Name: ____"}, {Questions[0]}, TPrintedParts{true, true, {}});
    EXPECT_THAT(both.Pages, ElementsAre(Page(0, 8, "Page 1 of 1"), Page(9, 15, "Answer Key    Page 1 of 1")));
    EXPECT_EQ(both.Sentences[9].Text, "Name: ____");
}

TEST_F(PrintoutsTest, EachVersionIsItsQuizThenItsKeyInItsOwnOrderUnderItsName) {
    const TPrintedParts parts{true, true, {{0, 1, 2}, {2, 0, 1}}, TEquationMode::Plain, 4827};
    const TQuizPages printout = BuildPrintout({"Quiz 3", "Name: ____"}, Questions, parts);
    ASSERT_EQ(printout.Pages.size(), 4u);
    // The version and its set end at column 72: the middle dot is one character.
    const std::string a = "Set 4827 \u00B7 Version A", b = "Set 4827 \u00B7 Version B";
    const std::string named = "Name: ____" + std::string(72 - 10 - 20, ' ');
    EXPECT_EQ(Sentence(printout, printout.Pages[0].First + 1), named + a);
    EXPECT_EQ(printout.Pages[0].Footer, a + "    Page 1 of 1");
    // The key's one heading line names the version.
    const std::string titled = "Quiz 3" + std::string(72 - 6 - 20, ' ');
    EXPECT_EQ(Sentence(printout, printout.Pages[1].First), titled + a);
    EXPECT_EQ(Sentence(printout, printout.Pages[1].First + 2), "Answer Key");
    EXPECT_EQ(printout.Pages[1].Footer, "Answer Key, " + a + "    Page 1 of 1");
    EXPECT_EQ(Sentence(printout, printout.Pages[2].First + 1), named + b);
    EXPECT_EQ(printout.Pages[2].Footer, b + "    Page 1 of 1");
    EXPECT_EQ(printout.Pages[3].Footer, "Answer Key, " + b + "    Page 1 of 1");
    // Version B asks the third question first, and its key follows its order.
    EXPECT_EQ(Sentence(printout, printout.Pages[2].First + 5), "1. HCl(aq) + NaOH(aq) ->");
    EXPECT_EQ(Sentence(printout, printout.Pages[3].First), titled + b);
    EXPECT_THAT(Lines(printout, printout.Pages[3].First + 4, printout.Pages[3].First + 6),
                ElementsAre("1. HCl(aq) + NaOH(aq) ->", "   H+ + OH- -> H2O", "   "));
}

// Balanced, every part asks for balanced equations and every key gives the coefficients of the
// stored equation's single smallest balance; an equation without one is given as stored. The
// pages are laid out as in the plain printout.
TEST_F(PrintoutsTest, ABalancedPrintoutAsksForBalancedEquationsAndItsKeyGivesThem) {
    Add(MakeReaction("AgNO3(aq) + K2CrO4(aq) ->", rtPrecipitation, {{"Ag", 1}, {"CrO4", -2}},
                     {{"Ag2CrO4", 0}}));
    Add(MakeReaction("H2SO4(aq) + Ba(OH)2(aq) ->", rtAcidBase, {{"H", 1}, {"SO4", -2}, {"Ba", 2}, {"OH", -1}},
                     {{"H2O", 0}, {"BaSO4", 0}}));
    const std::vector<const TReaction*> asked{Questions[3], Questions[1], Questions[4]};
    const TPrintedParts plain{true, true, {{0, 1, 2}, {2, 0, 1}}};
    TPrintedParts balanced = plain;
    balanced.Mode = TEquationMode::Balanced;
    const TQuizPages printout = BuildPrintout({"Name: ____"}, asked, balanced);
    const TQuizPages unbalanced = BuildPrintout({"Name: ____"}, asked, plain);
    ASSERT_EQ(printout.Pages.size(), 4u);
    for (std::size_t page = 0; page < 4; ++page) {
        EXPECT_EQ(printout.Pages[page].First, unbalanced.Pages[page].First);
        EXPECT_EQ(printout.Pages[page].Last, unbalanced.Pages[page].Last);
    }
    for (std::size_t quiz : {0u, 2u})
        EXPECT_EQ(Sentence(printout, printout.Pages[quiz].First + 2),
                  "Write balanced net ionic equations for the following reactions.");
    const int key = printout.Pages[1].First;
    EXPECT_THAT(Lines(printout, key + 5, key + 10),
                ElementsAre("   2 Ag+ + CrO4^2- -> Ag2CrO4", "   ", "2. BaCl2(aq) + Na2SO4(aq) ->",
                            "   Ba^2+ + SO4^2- -> BaSO4", "   ", "3. H2SO4(aq) + Ba(OH)2(aq) ->"));
    EXPECT_EQ(Lines(printout, key + 11, key + 11)[0], "   H+ + SO4^2- + Ba^2+ + OH- -> H2O + BaSO4");
    // Version B's key follows its order with the same coefficients.
    const int keyB = printout.Pages[3].First;
    EXPECT_THAT(Lines(printout, keyB + 4, keyB + 5),
                ElementsAre("1. H2SO4(aq) + Ba(OH)2(aq) ->", "   H+ + SO4^2- + Ba^2+ + OH- -> H2O + BaSO4"));
    EXPECT_EQ(Lines(printout, keyB + 8, keyB + 8)[0], "   2 Ag+ + CrO4^2- -> Ag2CrO4");
}

// Every printout gives the heading's lines as the teacher broke them, a line broken only where it
// is longer than a page's line; the key gives the whole of the first, and a version's name goes
// under a last line that leaves no room for it.
TEST_F(PrintoutsTest, TheHeadingsLinesArePrintedAsTheTeacherBrokeThem) {
    const std::string title = "Chemistry 11 (Mme B\xC3\xA9langer)";
    const std::string name = "Name: " + std::string(60, '_') + "  Date: " + std::string(26, '_'); // 100
    const std::string wide = std::string(70, 'x') + " " + std::string(40, 'y');
    const TPrintedParts versions{true, true, {{0}}, TEquationMode::Plain, 4827};
    const std::string a = "Set 4827 \u00B7 Version A";
    const std::string alone = std::string(72 - 20, ' ') + a;
    struct TCase {
        std::vector<std::string> Heading;
        TPrintedParts Parts;
        std::vector<std::string> Quiz, Key; // the first lines of each
    } cases[] = {
        {{title, name}, {}, {title, name, " "}, {}},
        {{wide, "Class:"},
         {true, true, {}},
         {std::string(70, 'x'), std::string(40, 'y'), "Class:"},
         {std::string(70, 'x'), std::string(40, 'y'), " "}},
        {{title, name},
         versions,
         {title, name, alone, " "},
         {title + std::string(72 - 27 - 20, ' ') + a, " "}},
    };
    for (const TCase& c : cases) {
        const TQuizPages printout = BuildPrintout(c.Heading, {Questions[0]}, c.Parts);
        EXPECT_EQ(Lines(printout, 0, static_cast<int>(c.Quiz.size()) - 1), c.Quiz) << c.Heading[0];
        if (c.Key.empty())
            continue;
        const int key = printout.Pages.at(1).First;
        EXPECT_EQ(Lines(printout, key, key + static_cast<int>(c.Key.size()) - 1), c.Key) << c.Heading[0];
    }
}

TEST(PrintoutFileNameTest, AFileIsNamedForWhatItHolds) {
    const TPrintedParts quiz, key{false, true, {}}, versions{true, true, {{0}, {0}}},
        setKeys{false, true, {{0}, {0}}};
    EXPECT_EQ(PrintoutFileName(quiz), "quiz.pdf");
    EXPECT_EQ(PrintoutFileName(TPrintedParts{true, true, {}}), "quiz.pdf");
    EXPECT_EQ(PrintoutFileName(key), "key.pdf");
    EXPECT_EQ(PrintoutFileName(versions), "versions.pdf");
    EXPECT_EQ(PrintoutFileName(setKeys), "key.pdf");
}

TEST(NamedHeadingTest, TheNameEndsAtColumn72OrFollowsOrGoesUnderALongLine) {
    EXPECT_THAT(NamedHeading({}, "Version C"), ElementsAre("Version C"));
    EXPECT_THAT(NamedHeading({"Quiz", "Name:"}, "Version A"),
                ElementsAre("Quiz", "Name:" + std::string(58, ' ') + "Version A"));
    const std::string wide(70, 'x'), full(90, 'x');
    EXPECT_THAT(NamedHeading({wide}, "Version B"), ElementsAre(wide + "   Version B"));
    // Where the name does not fit beside the last line on a page, it goes under it.
    EXPECT_THAT(NamedHeading({full}, "Version B"), ElementsAre(full, std::string(63, ' ') + "Version B"));
    // Characters, not bytes, are counted.
    EXPECT_EQ(NamedHeading({"\xC3\xA9"}, "Version A")[0], "\xC3\xA9" + std::string(62, ' ') + "Version A");
}

TEST_F(PrintoutsTest, APageDrawsItsEquationsInTheFormulaStyleAndItsFooterAtTheFoot) {
    TQuizPages printout = BuildPrintout({"Name: ____"}, {Questions[1]}, TPrintedParts{false, true, {}});
    TFakeDC text, formulas;
    printout.PrintPage(text, formulas);
    const int x = 5 * TFakeDC::CharWidth, h = TFakeDC::CharHeight, w = TFakeDC::CharWidth;
    EXPECT_EQ(text.Items.back(), (TDrawnItem{x, 68 * h, "Answer Key    Page 1 of 1"}));
    // The equation goes on after the indentation of its line, count digits lowered and charges
    // raised by h / 5; its line is lowered by as much, so that the charges stay clear of the
    // question above, and the line after it starts below its charges and its formulas.
    const int d = h / 5, y = 10 * h + d;
    EXPECT_THAT(text.Items, testing::IsSupersetOf({TDrawnItem{x, 9 * h, "1. BaCl2(aq) + Na2SO4(aq) ->"},
                                                   TDrawnItem{x, y, "   "}, TDrawnItem{x, y + h, "   "}}));
    EXPECT_THAT(formulas.Items,
                testing::IsSupersetOf({TDrawnItem{x + 3 * w, y, "B"},
                                       TDrawnItem{x + 5 * w, y - d, "2+", TScript::Superscript},
                                       TDrawnItem{x + 12 * w, y + d, "4", TScript::Subscript}}));
    EXPECT_THAT(formulas.Items, testing::Contains(TDrawnItem{x + 13 * w, y - d, "2-", TScript::Superscript}));
}

} // namespace
