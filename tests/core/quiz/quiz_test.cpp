#include "quiz/quiz.h"

#include "assistant/generate.h"
#include "chem/notation.h"
#include "other_user.h"
#include "quiz/quiz_results.h"
#include "results/results_file.h"
#include "results/results_reader.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Questions are named by their place in the list, counted from 0: Library({0, 2}) gives "Question
// 0" of type 0 and "Question 1" of type 2. The formulas are the same throughout, so ShowResult can
// check the correct text without knowing which reaction was drawn.
TReactionList Library(std::initializer_list<int> types) {
    TReactionList list;
    int n = 0;
    for (int type : types) {
        auto reaction = std::make_unique<TReaction>("Question " + std::to_string(n++), type);
        std::strcpy(reaction->Reactants[0].Formula, "Ag");
        reaction->Reactants[0].Charge = 1;
        std::strcpy(reaction->Products[0].Formula, "AgCl");
        list.push_back(std::move(reaction));
    }
    return list;
}

struct TAnswer {
    TQuestionEnd End;
    int Points;
    bool Tutored = false;
};

// Scripted dialogs: the type selection to make and the answers to give, recording what was asked.
class TFakeQuizDialogs : public TQuizDialogs {
public:
    // Makes SelectTypes return false before it writes to the selection.
    bool Cancel = false;
    // One entry per type code from 0 to 4, where 1 means chosen: {1, 0, 0, 0, 1} takes types 0 and
    // 4.
    TTypeSelection Choice{};
    // Used up from the front. Once it is empty a question is answered with IDOK and 3 points, so a
    // test scripts just the answers it cares about.
    std::deque<TAnswer> Answers;

    std::vector<std::string> Asked;
    std::vector<std::string> Correct; // the correct equation each question was asked with
    // Entries have the form "Question 2: 1 4/6", that is points, then score and total so far.
    std::vector<std::string> Results;
    int Completed = 0;
    int Repaints = 0;

    int TypeDialogs = 0;

    bool SelectTypes(TTypeSelection& selection) override {
        ++TypeDialogs;
        EXPECT_EQ(selection, (TTypeSelection{})); // every Start begins with nothing chosen
        if (Cancel)
            return false;
        selection = Choice;
        return true;
    }
    TPracticeChoice PracticeChoice;
    bool SelectPractice(TPracticeChoice& choice) override {
        // Every practice offers each type the assistant makes questions of, ten of them.
        EXPECT_EQ(choice.Types, std::vector<std::int32_t>(GeneratedTypes().begin(), GeneratedTypes().end()));
        EXPECT_EQ(choice.Count, 10u);
        if (Cancel)
            return false;
        choice = PracticeChoice;
        return true;
    }
    std::vector<std::string> Summaries;

    std::vector<std::string> Places;

    TQuestionEnd AskQuestion(const TReaction& reaction, const TCorrectEquation& correct,
                             const TQuestionPlace& place, TEquationText& answerText,
                             TQuestionRecord& answered) override {
        EXPECT_EQ(answerText, TEquationText{});
        Asked.push_back(reaction.Question);
        Places.push_back(place.Text());
        Correct.push_back(EquationNotation(correct.Text) + (correct.WithoutCoefficients ? ", without" : ""));
        TAnswer answer = Answers.empty() ? TAnswer{TQuestionEnd::Three, 3} : Answers.front();
        if (!Answers.empty())
            Answers.pop_front();
        if (answer.End != TQuestionEnd::Quit) {
            answered.FirstAnswer = "Ag+ -> AgCl";
            answered.FirstPoints = answer.Tutored ? 1 : answer.Points;
            answered.FinalPoints = answer.Points;
            answered.Tutored = answer.Tutored;
            answered.Hints = answer.Tutored ? 2 : 0;
        }
        return answer.End;
    }
    void ShowResult(const TReaction& reaction, const TEquationText& correctText, const TEquationText&,
                    int points, int score, int total) override {
        const std::string question = reaction.Question;
        // The result shows the equation the question was asked with.
        EXPECT_TRUE(Correct.back().starts_with(EquationNotation(correctText))) << Correct.back();
        Results.push_back(question + ": " + std::to_string(points) + " " + std::to_string(score) + "/" +
                          std::to_string(total));
    }
    void ShowCompleted() override { ++Completed; }
    std::vector<std::string> NotSaved;
    void ShowResultsNotSaved(const std::string& text) override { NotSaved.push_back(text); }
    // Answers each summary that offers it with whether to practise, in turn.
    std::deque<bool> Practise;
    std::vector<bool> Offered;
    bool ShowSummary(const std::string& text, bool offerPractice) override {
        Summaries.push_back(text);
        Offered.push_back(offerPractice);
        if (!offerPractice || Practise.empty())
            return false;
        const bool practise = Practise.front();
        Practise.pop_front();
        return practise;
    }
    void Repaint() override { ++Repaints; }
};

// The engine sits behind a shared_ptr so that copies of the returned function continue one
// sequence instead of each repeating it from the seed.
TQuiz::TRandom Seeded(unsigned seed) {
    return [engine = std::make_shared<std::mt19937>(seed)] { return (*engine)(); };
}

TEST(Quiz, AsksEachReactionOfTheChosenTypesOnce) {
    for (unsigned seed = 0; seed < 20; ++seed) {
        TQuiz quiz(Library({0, 1, 4, 9, 0}));
        TFakeQuizDialogs dialogs;
        dialogs.Choice = {1, 0, 0, 0, 1};
        quiz.CmStart(dialogs, Seeded(seed));
        // The order drawn depends on the seed, so it is sorted away; a reaction asked twice would
        // still show as an extra element.
        std::sort(dialogs.Asked.begin(), dialogs.Asked.end());
        EXPECT_EQ(dialogs.Asked, (std::vector<std::string>{"Question 0", "Question 2", "Question 4"}));
        EXPECT_EQ(dialogs.Completed, 1);
        // No answers are scripted, so three questions earn the default 3 points each.
        EXPECT_EQ(quiz.Score, 9);
        EXPECT_EQ(quiz.ScoreLine(), "You have scored 9 out of 9 points.");
    }
}

TEST(Quiz, TypeCodesOutsideTheFiveAreNeverAsked) {
    // 5 is the first code past the last type and -1 lies below the first. Such reactions must not
    // keep the quiz from completing.
    TQuiz quiz(Library({9, -1, 5}));
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 1, 1, 1, 1};
    quiz.CmStart(dialogs, Seeded(1));
    EXPECT_TRUE(dialogs.Asked.empty());
    EXPECT_EQ(dialogs.Completed, 1);
}

TEST(Quiz, DrawsByRejectionOverTheRandomNumberModuloTheListSize) {
    TQuiz quiz(Library({0, 0, 0}));
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 0, 0, 0, 0};
    // 7 % 3 = 1; then 4 and 10 hit the taken 1 again before 5 gives 2; 9 gives the last, 0.
    std::deque<unsigned> numbers = {7, 4, 10, 5, 9};
    quiz.CmStart(dialogs, [&] {
        unsigned r = numbers.front();
        numbers.pop_front();
        return r;
    });
    EXPECT_EQ(dialogs.Asked, (std::vector<std::string>{"Question 1", "Question 2", "Question 0"}));
    // All five numbers must be used; a shortcut for the last remaining question would leave the 9
    // behind.
    EXPECT_TRUE(numbers.empty());
}

TEST(Quiz, ScoresAnsweredQuestionsAndShowsTheResultBelowThree) {
    TQuiz quiz(Library({0, 0, 0, 0}));
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 0, 0, 0, 0};
    dialogs.Answers = {{TQuestionEnd::Three, 3},
                       {TQuestionEnd::BelowThree, 1},
                       {TQuestionEnd::BelowThree, 2},
                       {TQuestionEnd::BelowThree, 0}};
    quiz.CmStart(dialogs, Seeded(3));
    EXPECT_EQ(quiz.ScoreLine(), "You have scored 6 out of 12 points.");
    ASSERT_EQ(dialogs.Results.size(), 3u);
    EXPECT_EQ(dialogs.Results[0].substr(dialogs.Results[0].find(':')), ": 1 4/6");
    EXPECT_EQ(dialogs.Results[1].substr(dialogs.Results[1].find(':')), ": 2 6/9");
    EXPECT_EQ(dialogs.Results[2].substr(dialogs.Results[2].find(':')), ": 0 6/12");
    EXPECT_EQ(dialogs.Repaints, 5); // once at the start, then after each question
    EXPECT_EQ(dialogs.Places, (std::vector<std::string>{
                                  "Question 1 of 4 · 0 points so far", "Question 2 of 4 · 3 points so far",
                                  "Question 3 of 4 · 4 points so far", "Question 4 of 4 · 6 points so far"}));
}

// The count is of the chosen types' questions only, and a quiz's places start again at 1.
TEST(Quiz, EachQuestionIsPlacedInItsQuizWithThePointsBeforeIt) {
    TQuiz quiz(Library({0, 1, 0, 9}));
    for (int run = 0; run < 2; ++run) {
        TFakeQuizDialogs dialogs;
        dialogs.Choice = {1, 0, 0, 0, 0};
        dialogs.Answers = {{TQuestionEnd::BelowThree, 1}, {TQuestionEnd::Quit, 0}};
        quiz.CmStart(dialogs, Seeded(4));
        EXPECT_EQ(dialogs.Places, (std::vector<std::string>{"Question 1 of 2 · 0 points so far",
                                                            "Question 2 of 2 · 1 point so far"}));
    }
}

TEST(Quiz, QuitEndsAtOnceAndAddsNothing) {
    TQuiz quiz(Library({0, 0}));
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 0, 0, 0, 0};
    dialogs.Answers = {{TQuestionEnd::Quit, 0}};
    quiz.CmStart(dialogs, Seeded(5));
    EXPECT_EQ(dialogs.Asked.size(), 1u);
    EXPECT_EQ(dialogs.Completed, 0);
    EXPECT_EQ(dialogs.Repaints, 2);
    EXPECT_EQ(quiz.Total, 0);
    EXPECT_EQ(quiz.ScoreLine(), "");
}

TEST(Quiz, CancelKeepsTheLastQuizAndNothingChosenEndsAtOnce) {
    TQuiz quiz(Library({0, 1}));
    TFakeQuizDialogs first;
    first.Choice = {1, 0, 0, 0, 0};
    first.Answers = {{TQuestionEnd::BelowThree, 2}};
    quiz.CmStart(first, Seeded(2));
    ASSERT_EQ(quiz.ScoreLine(), "You have scored 2 out of 3 points.");

    TFakeQuizDialogs cancelled;
    cancelled.Cancel = true;
    quiz.CmStart(cancelled, Seeded(2));
    EXPECT_EQ(quiz.ScoreLine(), "You have scored 2 out of 3 points.");
    EXPECT_EQ(cancelled.Completed, 0);
    EXPECT_EQ(cancelled.Repaints, 0);
    EXPECT_TRUE(quiz.TakenList[0].Taken);
    EXPECT_TRUE(quiz.TakenList[1].Taken);

    TFakeQuizDialogs none;
    quiz.CmStart(none, Seeded(2));
    EXPECT_EQ(none.Completed, 1);
    EXPECT_TRUE(none.Asked.empty());
    EXPECT_EQ(quiz.ScoreLine(), "");
    EXPECT_EQ(none.Repaints, 1) << "the window is told that the score line has gone";
}

TEST(Quiz, AnEmptyLibraryCompletesAtOnce) {
    // The draw is a random number modulo the list size, so a list of size 0 has to complete before
    // anything is drawn.
    TQuiz quiz(TReactionList{});
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 1, 1, 1, 1};
    quiz.CmStart(dialogs, Seeded(0));
    EXPECT_EQ(dialogs.Completed, 1);
    EXPECT_EQ(quiz.Total, 0);
}

TEST(Quiz, EndsWithASummaryPerTypeOfWhatWasChecked) {
    struct TCase {
        std::vector<TAnswer> Answers;
        std::vector<std::string> Summaries;
    };
    const TCase cases[] = {
        // Every question asked: right at once, led to 3, below 3; the quit question is not counted.
        {{{TQuestionEnd::Three, 3, false},
          {TQuestionEnd::Three, 3, true},
          {TQuestionEnd::BelowThree, 1, true}},
         {"Your questions by reaction type:\n"
          "Precipitation: 2 asked, 1 right at the first check, 1 led to 3 by the tutor, 0 ended below 3.\n"
          "Redox: 1 asked, 0 right at the first check, 0 led to 3 by the tutor, 1 ended below 3."}},
        {{{TQuestionEnd::BelowThree, 0, true}, {TQuestionEnd::Quit, 0}},
         {"Your questions by reaction type:\n"
          "Precipitation: 1 asked, 0 right at the first check, 0 led to "
          "3 by the tutor, 1 ended below 3."}},
        // Quit before any check: nothing to sum up.
        {{{TQuestionEnd::Quit, 0}}, {}},
    };
    for (const TCase& c : cases) {
        TQuiz quiz(Library({0, 0, 2}));
        TFakeQuizDialogs dialogs;
        dialogs.Choice = {1, 1, 1, 1, 1};
        dialogs.Answers = {c.Answers.begin(), c.Answers.end()};
        // The draw goes through the reactions in order: precipitation, precipitation, redox.
        quiz.CmStart(dialogs, [n = 0u]() mutable { return n++; });
        EXPECT_EQ(dialogs.Summaries, c.Summaries);
    }
}

// The mode holds for the whole quiz: each question is asked with its balanced equation where it
// has one, and the summary says the quiz was balanced.
TEST(Quiz, TheBalancedModeAsksForCoefficientsAndSaysSoInTheSummary) {
    TReactionList list = Library({0, 0});
    std::strcpy(list[1]->Reactants[0].Formula, "Fe");
    list[1]->Reactants[0].Charge = 3;
    std::strcpy(list[1]->Reactants[1].Formula, "OH");
    list[1]->Reactants[1].Charge = -1;
    std::strcpy(list[1]->Products[0].Formula, "Fe(OH)3");
    TQuiz quiz(std::move(list));
    quiz.Mode = TEquationMode::Balanced;
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 1, 1, 1, 1};
    quiz.CmStart(dialogs, [n = 0u]() mutable { return n++; });
    EXPECT_EQ(dialogs.Correct,
              (std::vector<std::string>{"Ag+ -> AgCl, without", "Fe^3+ + 3 OH- -> Fe(OH)3"}));
    EXPECT_EQ(dialogs.Summaries,
              std::vector<std::string>{
                  "Your questions by reaction type:\n"
                  "Precipitation: 2 asked, 2 right at the first check, 0 led to 3 by the tutor, "
                  "0 ended below 3.\n"
                  "The equations were written balanced, with their coefficients."});
}

// The quizzes a results folder holds, read back as a teacher's program reads them.
std::vector<TQuizRecord> QuizzesIn(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::vector<TSkippedFile> skipped;
    std::string reason;
    EXPECT_TRUE(ListResultsFolder(folder, files, skipped, reason)) << reason;
    std::vector<TQuizRecord> quizzes;
    ReadResultsFiles(
        files, [&](const std::string&, const TQuizRecord& quiz) { quizzes.push_back(quiz); }, skipped);
    EXPECT_TRUE(skipped.empty());
    return quizzes;
}

// Each question answered is in the results file as it was asked and answered; the quit one is not.
TEST(Quiz, RecordsEachQuestionAnsweredInTheResultsFolder) {
    TTempFolder temp;
    TQuiz quiz(Library({0, 2, 0}));
    quiz.Name = "Ana, \"la\"\tMaría";
    quiz.Mode = TEquationMode::Balanced;
    quiz.Results = {temp.Path / "results", false};
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 0, 1, 0, 0};
    dialogs.Answers = {
        {TQuestionEnd::Three, 3}, {TQuestionEnd::BelowThree, 2, true}, {TQuestionEnd::Quit, 0}};
    quiz.CmStart(dialogs, [n = 0u]() mutable { return n++; });
    EXPECT_TRUE(dialogs.NotSaved.empty());

    const std::vector<TQuizRecord> quizzes = QuizzesIn(temp.Path / "results");
    ASSERT_EQ(quizzes.size(), 1u);
    const TQuizRecord& recorded = quizzes[0];
    EXPECT_EQ(recorded.Name, quiz.Name);
    EXPECT_EQ(recorded.Mode, TQuizMode::Balanced);
    EXPECT_EQ(recorded.Practice, TPractice::None);
    ASSERT_EQ(recorded.Questions.size(), 2u);
    TQuestionRecord first{0, "Question 0", "Ag+ -> AgCl", "Ag+ -> AgCl", 3, 3};
    TQuestionRecord second{2, "Question 1", "Ag+ -> AgCl", "Ag+ -> AgCl", 1, 2, true, 0, 2};
    first.Seconds = recorded.Questions[0].Seconds;
    second.Seconds = recorded.Questions[1].Seconds;
    EXPECT_EQ(recorded.Questions[0], first);
    EXPECT_EQ(recorded.Questions[1], second);
    EXPECT_LE(recorded.Start, recorded.End);
}

// A folder that cannot be written is told once as the quiz starts, and every question is still
// asked; a quiz with nothing to ask makes no file and tells nothing.
TEST(Quiz, AResultsFolderThatCannotBeWrittenIsToldOnceAndTheQuizGoesOn) {
    TTempFolder temp;
    TQuiz quiz(Library({0, 0, 1}));
    quiz.Results = {temp.Path / "not mounted", true};
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 0, 0, 0, 0};
    quiz.CmStart(dialogs, Seeded(1));
    EXPECT_EQ(dialogs.Asked.size(), 2u);
    EXPECT_EQ(dialogs.NotSaved,
              std::vector<std::string>{"Results cannot be saved: cannot open the folder " +
                                       (temp.Path / "not mounted").string() +
                                       ": No such file or directory. The quiz goes on without them."});
    EXPECT_FALSE(std::filesystem::exists(temp.Path / "not mounted"));

    TFakeQuizDialogs nothing;
    quiz.CmStart(nothing, Seeded(1));
    EXPECT_TRUE(nothing.NotSaved.empty());
}

// A quiz of two questions taken by another user, recorded in temp/class (of mode classMode) with
// the copy in temp/own/results; went, run in that user's process, says whether all went as it should.
int QuizInClass(const TTempFolder& temp, mode_t classMode,
                const std::function<bool(const TQuiz&, const TFakeQuizDialogs&)>& went) {
    std::filesystem::create_directory(temp.Path / "class");
    std::filesystem::create_directory(temp.Path / "own");
    ::chmod(temp.Path.c_str(), 0755);
    ::chmod((temp.Path / "class").c_str(), classMode);
    ::chown((temp.Path / "own").c_str(), 65534, 65534);
    return RunAsOtherUser([&] {
        TQuiz quiz(Library({0, 0}));
        quiz.Results = {temp.Path / "class", true};
        quiz.OwnResults = temp.Path / "own" / "results";
        TFakeQuizDialogs dialogs;
        dialogs.Choice = {1, 0, 0, 0, 0};
        quiz.CmStart(dialogs, Seeded(2));
        return went(quiz, dialogs) ? 0 : 1;
    });
}

// In a drop box the student cannot read back, the quiz is also kept in the student's own folder;
// in a folder they can read, it is not copied.
TEST(Quiz, AQuizInADropBoxIsCopiedToTheStudentsOwnFolder) {
    for (const bool dropBox : {true, false}) {
        SCOPED_TRACE(dropBox ? "drop box" : "readable folder");
        TTempFolder temp;
        const int code = QuizInClass(
            temp, dropBox ? 01733 : 01777, [&](const TQuiz& quiz, const TFakeQuizDialogs& dialogs) {
                // The questions missed before are read where the student can read them.
                const bool readsOwn = ReadableResults(quiz.Results.Path, quiz.OwnResults) == quiz.OwnResults;
                return dialogs.NotSaved.empty() && readsOwn == dropBox;
            });
        ASSERT_EQ(code, 0);
        const std::vector<TQuizRecord> shared = QuizzesIn(temp.Path / "class");
        ASSERT_EQ(shared.size(), 1u);
        EXPECT_EQ(shared[0].Questions.size(), 2u);
        if (dropBox) {
            const std::vector<TQuizRecord> copies = QuizzesIn(temp.Path / "own" / "results");
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(copies[0], shared[0]);
        } else {
            EXPECT_FALSE(std::filesystem::exists(temp.Path / "own" / "results"));
        }
    }
}

// An own copy that cannot be made is told once, with its reason, and the results folder still
// gets every question.
TEST(Quiz, AnOwnCopyThatCannotBeWrittenIsToldOnceAndTheResultsFolderKeepsAll) {
    TTempFolder temp;
    std::filesystem::create_directory(temp.Path / "own");
    WriteFileText((temp.Path / "own" / "results").string(), ""); // a file where the folder goes
    const int code = QuizInClass(temp, 01733, [](const TQuiz& quiz, const TFakeQuizDialogs& dialogs) {
        const std::vector<std::string> told{
            "Your own copy of the results cannot be saved: " + quiz.OwnResults.string() +
            " is not a folder. They still go to the results folder, which \"Only questions I have missed "
            "before\" cannot read."};
        for (const std::string& text : dialogs.NotSaved)
            std::cerr << text << "\n";
        return dialogs.Asked.size() == 2 && dialogs.NotSaved == told;
    });
    ASSERT_EQ(code, 0);
    const std::vector<TQuizRecord> shared = QuizzesIn(temp.Path / "class");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(shared[0].Questions.size(), 2u);
}

// "&Practise the Missed" starts a quiz of the questions that ended below 3 or needed the tutor,
// recorded as a practice; a quiz with nothing missed does not offer it.
TEST(Quiz, PractiseTheMissedAsksAgainWhatEndedBelowThreeOrNeededTheTutor) {
    TTempFolder temp;
    TQuiz quiz(Library({0, 0, 0, 0, 1}));
    quiz.Results = {temp.Path, true};
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 0, 0, 0, 0};
    dialogs.Answers = {{TQuestionEnd::Three, 3},
                       {TQuestionEnd::Three, 3, true},
                       {TQuestionEnd::BelowThree, 1, true},
                       {TQuestionEnd::Three, 3},
                       // the practice
                       {TQuestionEnd::Three, 3},
                       {TQuestionEnd::Three, 3}};
    dialogs.Practise = {true, true};
    quiz.CmStart(dialogs, [n = 0u]() mutable { return n++; });
    EXPECT_EQ(dialogs.Asked, (std::vector<std::string>{"Question 0", "Question 1", "Question 2", "Question 3",
                                                       "Question 1", "Question 2"}));
    EXPECT_EQ(dialogs.Places[4], "Question 1 of 2 · 0 points so far");
    EXPECT_EQ(dialogs.Offered, (std::vector<bool>{true, false}));
    EXPECT_EQ(quiz.ScoreLine(), "You have scored 6 out of 6 points.");
    std::vector<TQuizRecord> quizzes = QuizzesIn(temp.Path);
    ASSERT_EQ(quizzes.size(), 2u);
    std::sort(quizzes.begin(), quizzes.end(), [](const TQuizRecord& a, const TQuizRecord& b) {
        return a.Questions.size() > b.Questions.size();
    });
    EXPECT_EQ(quizzes[0].Practice, TPractice::None);
    EXPECT_EQ(quizzes[1].Practice, TPractice::Missed);
}

// "Only questions I have missed before" asks the chosen types' questions that this name missed
// the last time they answered them: not another name's, not one answered right since.
TEST(Quiz, OnlyTheQuestionsThisNameMissedLastTimeAreAskedWhenChosen) {
    TTempFolder temp;
    const auto write = [&](const char* name, const char* start, std::vector<TQuestionRecord> questions) {
        TResultsFile file({name, start, start, TQuizMode::NetIonic, TPractice::None, {}});
        ASSERT_TRUE(file.Create(temp.Path, false).Sound);
        for (const TQuestionRecord& q : questions)
            ASSERT_TRUE(file.Add(q).Sound);
    };
    const auto answered = [](const char* question, int points, bool tutored) {
        TQuestionRecord q;
        q.Question = question;
        q.FinalPoints = points;
        q.Tutored = tutored;
        return q;
    };
    write("Ana", "2027-01-02T09:00:00+01:00",
          {answered("Question 0", 1, true), answered("Question 1", 3, false), answered("Question 2", 3, true),
           answered("Question 4", 0, true)});
    write("Ana", "2027-01-03T09:00:00+01:00", {answered("Question 2", 3, false)});
    write("Bo", "2027-01-04T09:00:00+01:00", {answered("Question 3", 0, true)});
    WriteFileText((temp.Path / "damaged.kemresults").string(), "kemtutor-results\t1\n");

    TQuiz quiz(Library({0, 0, 0, 0, 1}));
    quiz.Name = "Ana";
    quiz.MissedOnly = true;
    quiz.Results = {temp.Path, true};
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {1, 0, 0, 0, 0}; // Question 4 is of another type
    quiz.CmStart(dialogs, Seeded(1));
    EXPECT_EQ(dialogs.Asked, std::vector<std::string>{"Question 0"});

    TFakeQuizDialogs nobody;
    nobody.Choice = {1, 1, 1, 1, 1};
    quiz.Name = "Cy";
    quiz.CmStart(nobody, Seeded(1));
    EXPECT_TRUE(nobody.Asked.empty());
    EXPECT_EQ(nobody.Completed, 1);
}

// A quiz over chosen reactions asks exactly those, of any type, without the type dialog: in the
// order given, or each time in an order of its own; an index past the library is left out. Its
// practice asks the missed ones in the same order.
TEST(Quiz, AQuizOverChosenReactionsAsksExactlyThoseInTheOrderGivenOrShuffled) {
    const std::vector<std::string> given = {"Question 3", "Question 0", "Question 4"};
    std::set<std::vector<std::string>> shuffledOrders;
    for (unsigned seed = 0; seed < 10; ++seed)
        for (const TQuizOrder order : {TQuizOrder::Given, TQuizOrder::Shuffled}) {
            TQuiz quiz(Library({0, 1, 4, 9, 2}));
            TFakeQuizDialogs dialogs;
            dialogs.Answers = {
                {TQuestionEnd::BelowThree, 1}, {TQuestionEnd::Three, 3}, {TQuestionEnd::Three, 3, true}};
            dialogs.Practise = {true};
            quiz.StartChosen(dialogs, Seeded(seed), {3, 0, 4, 7}, order);
            EXPECT_EQ(dialogs.TypeDialogs, 0);
            ASSERT_EQ(dialogs.Asked.size(), 5u);
            const std::vector<std::string> first(dialogs.Asked.begin(), dialogs.Asked.begin() + 3);
            EXPECT_EQ(dialogs.Places[2], "Question 3 of 3 · 4 points so far");
            if (order == TQuizOrder::Given) {
                EXPECT_EQ(first, given);
                EXPECT_EQ(std::vector<std::string>(dialogs.Asked.begin() + 3, dialogs.Asked.end()),
                          (std::vector<std::string>{"Question 3", "Question 4"}));
            } else {
                EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), given.begin()));
                shuffledOrders.insert(first);
            }
        }
    EXPECT_GT(shuffledOrders.size(), 1u);
}

// A library put in the old one's place is the one the next quiz asks from.
TEST(Quiz, TheNextQuizAsksFromAReloadedLibrary) {
    TQuiz quiz(Library({0, 0}));
    TFakeQuizDialogs dialogs;
    dialogs.Choice = {0, 1, 0, 0, 0};
    quiz.CmStart(dialogs, Seeded(1));
    EXPECT_TRUE(dialogs.Asked.empty());
    quiz.Reload(Library({0, 0, 1}));
    quiz.CmStart(dialogs, Seeded(1));
    EXPECT_EQ(dialogs.Asked, std::vector<std::string>{"Question 2"});
}

// The equation of each question the assistant makes of types, by its question.
std::map<std::string, std::string> PoolOf(const std::vector<std::int32_t>& types) {
    std::map<std::string, std::string> pool;
    for (std::int32_t type : types)
        for (const TGeneratedQuestion& q : GeneratedPool(type))
            pool[q.Question] = q.Equation;
    return pool;
}

// A practice asks the count of questions the assistant makes of the chosen types, each with its
// own equation, none twice, and a new practice draws other ones. It is recorded as a generated
// practice; one of the missed questions practised again is recorded so too.
TEST(Quiz, APracticeAsksTheCountOfGeneratedQuestionsOfTheTypesNoneTwice) {
    TTempFolder temp;
    TQuiz quiz(Library({0, 1}));
    quiz.Results = {temp.Path, true};
    const std::vector<std::int32_t> types = {rtRedox, NoReactionKind};
    const std::map<std::string, std::string> pool = PoolOf(types);
    std::set<std::string> firsts;
    for (unsigned practice = 0; practice < 3; ++practice) {
        TFakeQuizDialogs dialogs;
        dialogs.PracticeChoice = {types, 12};
        dialogs.Answers = {{TQuestionEnd::BelowThree, 1, true}};
        dialogs.Practise = {practice == 0};
        quiz.CmPractice(dialogs, Seeded(practice));
        const std::size_t asked = practice == 0 ? 13 : 12; // the first practises the one it missed
        ASSERT_EQ(dialogs.Asked.size(), asked);
        EXPECT_EQ(std::set<std::string>(dialogs.Asked.begin(), dialogs.Asked.begin() + 12).size(), 12u);
        for (std::size_t i = 0; i < asked; ++i) {
            const auto found = pool.find(dialogs.Asked[i]);
            ASSERT_NE(found, pool.end()) << dialogs.Asked[i];
            EXPECT_EQ(dialogs.Correct[i], found->second);
        }
        EXPECT_EQ(dialogs.Places[0], "Question 1 of 12 · 0 points so far");
        EXPECT_EQ(dialogs.Places[11], "Question 12 of 12 · 31 points so far");
        firsts.insert(dialogs.Asked[0]);
        if (practice == 0) {
            EXPECT_EQ(dialogs.Asked[12], dialogs.Asked[0]);
            EXPECT_EQ(dialogs.Places[12], "Question 1 of 1 · 0 points so far");
        }
    }
    EXPECT_GT(firsts.size(), 1u) << "each practice began with the same question";
    const std::vector<TQuizRecord> quizzes = QuizzesIn(temp.Path);
    ASSERT_EQ(quizzes.size(), 4u);
    std::multiset<std::size_t> sizes;
    for (const TQuizRecord& recorded : quizzes) {
        EXPECT_EQ(recorded.Practice, TPractice::Generated);
        sizes.insert(recorded.Questions.size());
    }
    EXPECT_EQ(sizes, (std::multiset<std::size_t>{1, 12, 12, 12}));
}

// "until I stop" asks one generated question after another, never one twice, until the student
// quits; the place has no count, and the summary counts the questions answered.
TEST(Quiz, APracticeUntilTheStudentStopsEndsWhenTheyQuit) {
    TQuiz quiz(TReactionList{});
    TFakeQuizDialogs dialogs;
    dialogs.PracticeChoice = {{rtAcidBase}, 0};
    dialogs.Answers.assign(60, {TQuestionEnd::Three, 3});
    dialogs.Answers.push_back({TQuestionEnd::Quit, 0});
    quiz.CmPractice(dialogs, Seeded(9));
    ASSERT_EQ(dialogs.Asked.size(), 61u);
    EXPECT_EQ(std::set<std::string>(dialogs.Asked.begin(), dialogs.Asked.end()).size(), 61u);
    const std::map<std::string, std::string> pool = PoolOf({rtAcidBase});
    for (const std::string& question : dialogs.Asked)
        EXPECT_EQ(pool.count(question), 1u) << question;
    EXPECT_EQ(dialogs.Places[60], "Question 61 · 180 points so far");
    EXPECT_EQ(dialogs.Completed, 0);
    EXPECT_EQ(dialogs.Summaries, std::vector<std::string>{
                                     "Your questions by reaction type:\nAcid/Base: 60 asked, 60 right at the "
                                     "first check, 0 led to 3 by the tutor, 0 ended below 3."});
    EXPECT_EQ(quiz.ScoreLine(), "You have scored 180 out of 180 points.");
}

// Cancel in the practice dialog leaves the last quiz as it was; a quiz after a practice asks the
// library again.
TEST(Quiz, APracticeCancelledChangesNothingAndTheNextQuizAsksTheLibrary) {
    TQuiz quiz(Library({0}));
    TFakeQuizDialogs first;
    first.Choice = {1, 0, 0, 0, 0};
    first.Answers = {{TQuestionEnd::BelowThree, 2}};
    quiz.CmStart(first, Seeded(1));
    TFakeQuizDialogs cancelled;
    cancelled.Cancel = true;
    quiz.CmPractice(cancelled, Seeded(1));
    EXPECT_EQ(quiz.ScoreLine(), "You have scored 2 out of 3 points.");
    EXPECT_EQ(cancelled.Repaints, 0);

    TFakeQuizDialogs practice;
    practice.PracticeChoice = {{rtMiscellaneous}, 2};
    quiz.CmPractice(practice, Seeded(2));
    EXPECT_EQ(practice.Asked.size(), 2u);
    TFakeQuizDialogs again;
    again.Choice = {1, 0, 0, 0, 0};
    quiz.CmStart(again, Seeded(3));
    EXPECT_EQ(again.Asked, std::vector<std::string>{"Question 0"});
}

} // namespace
