// The answer key with the steps: under each question the assistant derives, the steps window's
// lines, those too wide for the page going on below; each question kept whole on a page.
#include "printing/key_steps.h"

#include "chem/notation.h"
#include "fake_dc.h"
#include "library/text_format.h"
#include "make_reaction.h"
#include "printing/printouts.h"
#include "working_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::ElementsAre;

namespace {

// Each line's text, followed by what it draws in the text notation.
std::vector<std::string> Lines(const TQuizPages& pages, std::size_t first, std::size_t last) {
    std::vector<std::string> lines;
    for (std::size_t i = first; i <= last; ++i) {
        const TSentence& line = pages.Sentences.at(i);
        lines.push_back(line.Text + (line.Equation ? EquationNotation(*line.Equation) : "") +
                        (line.Steps ? StepRowsNotation({*line.Steps}) : ""));
    }
    return lines;
}

class KeyStepsTest : public testing::Test {
protected:
    const TReaction* Add(const char* question, const char* answer) {
        return Reactions.emplace_back(MakeReaction(question, answer)).get();
    }
    TReactionList Reactions;
};

// A derived question has its equation, then its steps with the spectators struck; the wide
// lines go on below themselves. A question the assistant does not derive has its equation alone.
TEST_F(KeyStepsTest, ADerivedQuestionHasItsStepsAndAnUnderivedOneItsEquationAlone) {
    const std::vector<const TReaction*> questions{
        Add("Pb(NO3)2(aq) + KI(aq) ->", "Pb^2+ + I- -> PbI2"),
        Add("CuSO4(aq) + excess NH3(aq) -> (deep blue solution)", "Cu^2+ + NH3 -> Cu(NH3)4^2+")};
    const TQuizPages key = BuildAnswerKey({"Quiz 3"}, questions, TEquationMode::Plain, true);
    EXPECT_THAT(
        Lines(key, 0, key.Sentences.size() - 1),
        ElementsAre("Quiz 3", " ", "Answer Key", "  ", "1. Pb(NO3)2(aq) + KI(aq) ->", "   Pb^2+ + I- -> PbI2",
                    "   Molecular equation:", "     Pb(NO3)2(aq) + 2 KI(aq) -> PbI2(s) + 2 KNO3(aq)",
                    "   Complete ionic equation, the spectator ions struck through:",
                    "     Pb^2+(aq) + 2 NO3-(aq) (spectator) + 2 K+(aq) (spectator) + 2 I-(aq) -> PbI2(s) + "
                    "2 NO3-(aq) (spectator) + ",
                    "       2 K+(aq) (spectator)",
                    "   Net ionic equation:", "     Pb^2+(aq) + 2 I-(aq) -> PbI2(s)", "   Each substance:",
                    "     Pb(NO3)2 is a soluble ionic compound, a strong electrolyte: written as ",
                    "       its ions, Pb^2+ and NO3-.",
                    "     KI is a soluble ionic compound, a strong electrolyte: written as its ",
                    "       ions, K+ and I-.",
                    "     PbI2 is insoluble in water, it precipitates: written as the solid.",
                    "     KNO3 is a soluble ionic compound, a strong electrolyte: written as its ",
                    "       ions, K+ and NO3-.", "   ",
                    "2. CuSO4(aq) + excess NH3(aq) -> (deep blue solution)", "   Cu^2+ + NH3 -> Cu(NH3)4^2+",
                    "   "));
}

// A question goes on the next page with its steps when they would take this page past 50 lines;
// each page then starts with a question.
TEST_F(KeyStepsTest, AQuestionAndItsStepsAreNotSplitAcrossPages) {
    const TReaction* derived = Add("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl");
    const TReaction* underived =
        Add("Zinc metal is placed in copper(II) sulfate solution.", "Zn + Cu^2+ -> Zn^2+ + Cu");
    // 17 lines a derived question, 3 an underived one: 4 + 2 * 17 + 3 = 41 lines on page 1, where
    // a third derived question would take it to 58.
    const TQuizPages key =
        BuildAnswerKey({"Quiz 3"}, {derived, derived, underived, derived}, TEquationMode::Plain, true);
    ASSERT_EQ(key.PageCount, 2);
    EXPECT_EQ(key.Pages[0].Last, 40);
    EXPECT_EQ(key.Sentences[38].Text, "3. Zinc metal is placed in copper(II) sulfate solution.");
    EXPECT_EQ(key.Pages[1].First, 41);
    EXPECT_EQ(key.Sentences[41].Text, "4. AgNO3(aq) + NaCl(aq) ->");
    EXPECT_EQ(key.Pages[1].Last, 57);

    // Pages of two questions each, numbered as every key's are.
    TPrintedParts parts{false, true, {}};
    parts.Steps = true;
    const TQuizPages many = BuildPrintout({"Quiz 3"}, std::vector<const TReaction*>(6, derived), parts);
    ASSERT_EQ(many.PageCount, 3);
    for (int page = 0; page < 3; ++page) {
        const TStart& start = many.Pages[static_cast<std::size_t>(page)];
        EXPECT_EQ(many.Sentences[static_cast<std::size_t>(start.First + (page == 0 ? 4 : 0))].Text,
                  std::to_string(page * 2 + 1) + ". AgNO3(aq) + NaCl(aq) ->");
        EXPECT_EQ(start.Footer, "Answer Key    Page " + std::to_string(page + 1) + " of 3");
    }
}

// Each version's key gives the steps in its version's order; the quizzes give none.
TEST_F(KeyStepsTest, EachVersionsKeyHasTheStepsInItsOrder) {
    const std::vector<const TReaction*> questions{
        Add("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl"),
        Add("Zinc metal is placed in copper(II) sulfate solution.", "Zn + Cu^2+ -> Zn^2+ + Cu")};
    TPrintedParts parts{true, true, {{0, 1}, {1, 0}}, TEquationMode::Plain, 4827};
    parts.Steps = true;
    const TQuizPages printout = BuildPrintout({"Quiz 3"}, questions, parts);
    ASSERT_EQ(printout.PageCount, 4);
    for (const TStart& quiz : {printout.Pages[0], printout.Pages[2]})
        for (auto i = static_cast<std::size_t>(quiz.First); i <= static_cast<std::size_t>(quiz.Last); ++i)
            EXPECT_FALSE(printout.Sentences[i].Steps);
    const auto keyB = static_cast<std::size_t>(printout.Pages[3].First);
    EXPECT_THAT(Lines(printout, keyB + 4, keyB + 9),
                ElementsAre("1. Zinc metal is placed in copper(II) sulfate solution.",
                            "   Zn + Cu^2+ -> Zn^2+ + Cu", "   ", "2. AgNO3(aq) + NaCl(aq) ->",
                            "   Ag+ + Cl- -> AgCl", "   Molecular equation:"));
}

// Every line of steps of the sample library fits the page, and the lines of a row wrapped hold
// the row whole and in order.
TEST_F(KeyStepsTest, EveryLineOfTheSamplesStepsFitsAndKeepsItsRowWhole) {
    const std::string path = KEM_DATA_DIR "/reactions.tsv";
    const TImportedLibrary library = ImportLibraryText(ReadFileText(path), path);
    int wrapped = 0;
    for (const auto& reaction : library.Reactions) {
        const std::optional<TSteps> steps = QuestionSteps(*reaction);
        if (!steps)
            continue;
        const std::vector<TSentence> lines = StepLines(*steps, "    ");
        std::string printed;
        for (const TSentence& line : lines) {
            const std::size_t columns = line.Text.size() + (line.Steps ? RowColumns(*line.Steps) : 0);
            EXPECT_LE(columns, StepLineColumns) << line.Text << StepRowsNotation({*line.Steps});
            printed += line.Text + (line.Steps ? StepRowsNotation({*line.Steps}) : "");
        }
        std::string rows;
        for (const TStepRow& row : steps->Rows())
            rows += StepRowsNotation({row});
        printed.erase(std::remove(printed.begin(), printed.end(), ' '), printed.end());
        rows.erase(std::remove(rows.begin(), rows.end(), ' '), rows.end());
        EXPECT_EQ(printed, rows) << reaction->QuestionText();
        wrapped += static_cast<int>(lines.size() - steps->Rows().size());
    }
    EXPECT_GT(wrapped, 0);
}

// A line of steps is drawn as a line of the key's equation is: lowered by h / 5, its counts
// lowered and charges raised by as much, its spectators struck through the letters.
TEST_F(KeyStepsTest, ALineOfStepsIsDrawnInTheFormulaStyleWithItsSpectatorsStruck) {
    TQuizPages key = BuildAnswerKey({"Quiz 3"}, {Add("AgNO3(aq) + NaCl(aq) ->", "Ag+ + Cl- -> AgCl")},
                                    TEquationMode::Plain, true);
    TFakeDC text, formulas;
    key.PrintPage(text, formulas);
    const int x = 5 * TFakeDC::CharWidth, h = TFakeDC::CharHeight, w = TFakeDC::CharWidth, d = h / 5;
    // Lines 5 and 7, the answer and the molecular equation, are lines of formulas, h + d high.
    const int y = 5 * h + 7 * h + 2 * (h + d) + d;
    ASSERT_EQ(Lines(key, 9, 9)[0], "     Ag+(aq) + NO3-(aq) (spectator) + Na+(aq) (spectator) + Cl-(aq) -> "
                                   "AgCl(s) + NO3-(aq) (spectator) + Na+(aq) (spectator)");
    EXPECT_THAT(text.Items, testing::Contains(TDrawnItem{x, y, "     "}));
    const int ag = x + 5 * w;
    EXPECT_THAT(formulas.Items,
                testing::IsSupersetOf({TDrawnItem{ag, y, "A"},
                                       TDrawnItem{ag + 2 * w, y - d, "+", TScript::Superscript},
                                       TDrawnItem{ag + 3 * w, y, "(aq)"}, TDrawnItem{ag + 7 * w, y, " + "},
                                       TDrawnItem{ag + 12 * w, y + d, "3", TScript::Subscript}}));
    // NO3- and Na+ on each side.
    ASSERT_EQ(formulas.Lines.size(), 4u);
    EXPECT_EQ(formulas.Lines[0], (std::vector<int>{ag + 10 * w, y + h * 3 / 5, ag + 18 * w, y + h * 3 / 5}));
}

} // namespace
