#include "printing/quiz_pages.h"

#include "fake_dc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

const std::string Instruction = "Write net ionic equations for the following reactions.  Do not balance.";

class QuizPagesTest : public testing::Test {
protected:
    // The quiz of these questions under a one-line heading.
    TQuizPages Built(const std::vector<std::string>& questions) {
        std::vector<const TReaction*> ticked;
        for (const std::string& question : questions)
            ticked.push_back(Reactions.emplace_back(std::make_unique<TReaction>(question, rtRedox)).get());
        return BuildLines({"Name: ____"}, ticked);
    }
    void Build(const std::vector<std::string>& questions) { Quiz = Built(questions); }
    std::vector<std::string> Lines(int first, int last) const {
        std::vector<std::string> lines;
        for (int i = first; i <= last; ++i)
            lines.push_back(Quiz.Sentences.at(static_cast<std::size_t>(i)).Text);
        return lines;
    }
    static std::vector<std::string> Short(int count) {
        std::vector<std::string> questions;
        for (int i = 1; i <= count; ++i)
            questions.push_back("Question " + std::to_string(i));
        return questions;
    }

    TReactionList Reactions;
    TQuizPages Quiz;
};

MATCHER_P2(Page, first, last, "") { return arg.First == first && arg.Last == last; }

TEST_F(QuizPagesTest, NoQuestionGivesTheHeadingAndTheInstructionOnOnePage) {
    Build({});
    EXPECT_THAT(Lines(0, 3), ElementsAre("Name: ____", " ", Instruction, "  "));
    EXPECT_THAT(Quiz.Pages, ElementsAre(Page(0, 3)));
    EXPECT_EQ(Quiz.PageCount, 1);
    EXPECT_EQ(BuildLines({}, {}, TEquationMode::Balanced).Sentences.at(1).Text,
              "Write balanced net ionic equations for the following reactions.");
}

TEST_F(QuizPagesTest, QuestionsAreNumberedInTurnEachWithFourLinesOfRoom) {
    // The second and the fourth row of a list, ticked, are questions 1 and 2.
    Build({"Row 2", "Row 4"});
    EXPECT_THAT(Lines(4, 13),
                ElementsAre("1. Row 2", "   ", "   ", "   ", "   ", "2. Row 4", "   ", "   ", "   ", "   "));
    EXPECT_EQ(Quiz.Sentences.size(), 14u);
}

TEST_F(QuizPagesTest, ElevenQuestionsFillOnePageWithoutAnEmptySecond) {
    Build(Short(11));
    EXPECT_EQ(Quiz.Sentences.size(), 59u);
    EXPECT_THAT(Quiz.Pages, ElementsAre(Page(0, 58)));
    EXPECT_EQ(Quiz.PageCount, 1);
}

TEST_F(QuizPagesTest, ATwelfthQuestionGoesAloneOnPageTwo) {
    Build(Short(12));
    EXPECT_THAT(Quiz.Pages, ElementsAre(Page(0, 58), Page(59, 63)));
    EXPECT_EQ(Quiz.Sentences[59].Text, "12. Question 12");
    EXPECT_EQ(Quiz.PageCount, 2);
    // Later pages start their counter at 1: twelve one-line questions fit on page 2.
    const TQuizPages longer = Built(Short(11 + 12 + 1));
    EXPECT_EQ(longer.Pages[1].Last - longer.Pages[1].First + 1, 60);
}

TEST_F(QuizPagesTest, ALongQuestionIsSplitAtItsLastSpaceBeforeColumn70) {
    std::vector<std::string> questions = Short(6);
    const std::string first(64, 'a');
    const std::string rest = "bbbbbbbbbbbbbbb";
    questions.push_back(first + " " + rest); // 80 characters, the space at position 64
    Build(questions);
    EXPECT_THAT(Lines(4 + 6 * 5, 4 + 6 * 5 + 2), ElementsAre("7. " + first, rest, "   "));
}

// The split happens from 70 characters on; a long question counts 5 on the page, a short one 4.
TEST_F(QuizPagesTest, SeventyCharactersAreALongQuestion) {
    const std::string words69 = std::string(60, 'a') + " " + std::string(8, 'b');
    Build({words69, words69 + "c"});
    EXPECT_THAT(Lines(4, 11), ElementsAre("1. " + words69, "   ", "   ", "   ", "   ",
                                          "2. " + std::string(60, 'a'), std::string(8, 'b') + "c", "   "));
    // Nine long questions take the counter to 4 + 9 * 5 = 49: the tenth starts page 2.
    const TQuizPages quiz = Built(std::vector<std::string>(10, words69 + "c"));
    EXPECT_THAT(quiz.Pages, ElementsAre(Page(0, 57), Page(58, 63)));
    EXPECT_EQ(quiz.Sentences[58].Text, "10. " + std::string(60, 'a'));
}

// A question with no space among its first 70 characters is split after its 69th character,
// never inside a character.
TEST_F(QuizPagesTest, ALongQuestionWithoutASpaceIsSplitAfter69Characters) {
    std::string accents; // 24 two-byte characters after 50 one-byte ones: 74 characters in 98 bytes
    for (int i = 0; i < 24; ++i)
        accents += "\xC3\xA9";
    Build({std::string(75, 'x') + " end", std::string(50, 'x') + accents, std::string(99, 'y')});
    EXPECT_THAT(Lines(4, 5), ElementsAre("1. " + std::string(69, 'x'), "xxxxxx end"));
    EXPECT_THAT(Lines(10, 11), ElementsAre("2. " + std::string(50, 'x') + accents.substr(0, 2 * 19),
                                           accents.substr(2 * 19)));
    EXPECT_THAT(Lines(16, 17), ElementsAre("3. " + std::string(69, 'y'), std::string(30, 'y')));
}

TEST_F(QuizPagesTest, ThePageRangeOffersEveryPage) {
    Build(Short(12));
    const TPageRange range = Quiz.PageRange();
    EXPECT_EQ(range.MinPage, 1);
    EXPECT_EQ(range.MaxPage, 2);
    EXPECT_EQ(range.FromPage, 1);
    EXPECT_EQ(range.ToPage, 2);
}

// Without a heading file nothing is built: no page numbers and no page to print.
TEST_F(QuizPagesTest, AnUnbuiltQuizHasNoPages) {
    const TPageRange range = Quiz.PageRange();
    EXPECT_EQ(range.MinPage + range.MaxPage + range.FromPage + range.ToPage, 0);
    EXPECT_FALSE(Quiz.HasPage());
    TFakeDC dc;
    Quiz.PrintPage(dc, dc);
    EXPECT_TRUE(dc.Items.empty());
}

TEST_F(QuizPagesTest, PagesArePrintedInTurnFromTheFromPageWithMarginsOfFive) {
    Build(Short(12));
    TFakeDC dc;
    Quiz.SetPrintParams(2);
    ASSERT_TRUE(Quiz.HasPage());
    Quiz.PrintPage(dc, dc);
    const int x = 5 * TFakeDC::CharWidth, h = TFakeDC::CharHeight;
    EXPECT_THAT(dc.Items, ElementsAre(TDrawnItem{x, 5 * h, "12. Question 12"}, TDrawnItem{x, 6 * h, "   "},
                                      TDrawnItem{x, 7 * h, "   "}, TDrawnItem{x, 8 * h, "   "},
                                      TDrawnItem{x, 9 * h, "   "}));
    EXPECT_EQ(Quiz.CurrentPage, 3);
    EXPECT_FALSE(Quiz.HasPage());
    dc.Items.clear();
    Quiz.PrintPage(dc, dc);
    EXPECT_TRUE(dc.Items.empty());
    // A page number before the first prints nothing and moves on.
    Quiz.SetPrintParams(0);
    Quiz.PrintPage(dc, dc);
    EXPECT_TRUE(dc.Items.empty());
    EXPECT_EQ(Quiz.CurrentPage, 1);
}

} // namespace
