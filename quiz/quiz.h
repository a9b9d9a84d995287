#pragma once
// The quiz loop: the student picks reaction types, then answers the reactions of those types one
// at a time, in random order and each at most once, until all are done or the student quits. A
// practice runs the same loop over questions the assistant makes.

#include "answer/answer_check.h"
#include "chem/equation_text.h"
#include "library/reaction.h"
#include "quiz/quiz_summary.h"
#include "results/results_folder.h"
#include "results/results_record.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The quiz's per-reaction draw flag: true when the reaction is not to be drawn.
struct TTaken {
    bool Taken = false;
};

// How the answer dialog of one question ended.
enum class TQuestionEnd { Three, BelowThree, Quit };

// Where a question stands in its quiz: its number from 1, the quiz's questions (0 in a practice
// that runs until the student stops), and the points earned before it.
struct TQuestionPlace {
    int Number = 1;
    int Count = 1;
    int Points = 0;

    // "Question 3 of 12 · 7 points so far", "Question 3 · 7 points so far"
    std::string Text() const;
};

// What a practice asks for: the kinds of the questions the assistant makes (its types, and
// NoReactionKind for "no reaction" questions), and how many.
struct TPracticeChoice {
    std::vector<std::int32_t> Types;
    // 0 for "until I stop".
    std::size_t Count = 10;
};

// What the quiz loop needs of the windows around it. Each call runs one modal dialog.
class TQuizDialogs {
public:
    virtual ~TQuizDialogs() = default;
    // The type dialog: one entry per type code, 1 for a chosen type. False when cancelled.
    virtual bool SelectTypes(TTypeSelection& selection) = 0;
    // The practice dialog: the types and the count, shown as choice holds them. False when
    // cancelled.
    virtual bool SelectPractice(TPracticeChoice& choice) = 0;
    // The answer dialog for one reaction at place, answered against correct: ends with 3 points,
    // with fewer (answerText holds the final answer) or with Quit. For the first two it fills in
    // how the student did: the first answer and its points, the final points, the tutoring.
    virtual TQuestionEnd AskQuestion(const TReaction& reaction, const TCorrectEquation& correct,
                                     const TQuestionPlace& place, TEquationText& answerText,
                                     TQuestionRecord& answered) = 0;
    // "Results cannot be saved: ..." or that the student's own copy cannot be, once each in a quiz.
    virtual void ShowResultsNotSaved(const std::string& text) = 0;
    // The result dialog after a question that earned fewer than 3 points; correctText has the
    // coefficients the question asked for.
    virtual void ShowResult(const TReaction& reaction, const TEquationText& correctText,
                            const TEquationText& answerText, int points, int score, int total) = 0;
    // "You have completed all of the reactions ..."
    virtual void ShowCompleted() = 0;
    // The summary per reaction type as the quiz ends, when a question was checked; with
    // offerPractice it offers "&Practise the Missed", and is true when the student chose it.
    virtual bool ShowSummary(const std::string& text, bool offerPractice) = 0;
    // The score line has changed.
    virtual void Repaint() = 0;
};

// How the questions of a quiz over chosen reactions come: in the order given, or drawn at random.
enum class TQuizOrder { Given, Shuffled };

class TQuiz {
public:
    // Gives a non-negative pseudo-random integer; the draw takes it modulo the list's size.
    using TRandom = std::function<unsigned()>;

    explicit TQuiz(TReactionList reactions) : ReactionList(std::move(reactions)) {}

    int Score = 0;
    int Total = 0;
    // Whether the student writes coefficients: the widgets set it by the time the types are chosen.
    TEquationMode Mode = TEquationMode::Plain;
    // The student's name as the widgets took it with the types; empty for none.
    std::string Name;
    // Where each quiz is recorded as its questions are answered; nowhere while the path is empty.
    TResultsFolder Results;
    // The student's own folder for a copy of each quiz where Results cannot be read back.
    std::filesystem::path OwnResults;
    // Only the questions of the chosen types that this name missed the last time they were asked,
    // as the results show: the widgets set it with the types.
    bool MissedOnly = false;
    // The library the quiz asks from; each Start draws from it afresh.
    TReactionList ReactionList;
    // The questions of the current practice, or the last one.
    TReactionList PracticeList;
    // One entry per question of the quiz or the practice asked now, or last.
    std::vector<TTaken> TakenList;
    // Of the current quiz, or the last one.
    TQuizSummary Summary;

    // Runs one whole quiz, and then each practice of its missed questions the student asks for.
    void CmStart(TQuizDialogs& dialogs, const TRandom& random);
    // The same without the type dialog, over the reactions at chosen (indices of ReactionList; any
    // other is left out), asked in the order given or drawn at random.
    void StartChosen(TQuizDialogs& dialogs, const TRandom& random, const std::vector<std::size_t>& chosen,
                     TQuizOrder order);
    // Runs one practice: questions the assistant makes of the chosen types, drawn afresh from
    // random each time and none twice, the count of them or until the student quits; then each
    // practice of its missed questions the student asks for.
    void CmPractice(TQuizDialogs& dialogs, const TRandom& random);
    // Puts reactions in the library's place for the quizzes from now on.
    void Reload(TReactionList reactions);
    // "You have scored 6 out of 12 points.", or empty while nothing has been answered.
    std::string ScoreLine() const;

private:
    bool SelectTypes(TQuizDialogs& dialogs);
    // The quiz, open-ended or not, then each practice the student asks for.
    void RunAndPractise(TQuizDialogs& dialogs, const TRandom& random, TPractice practice, bool open = false);
    // Keeps untaken only the reactions of Missed.
    void TakeAllBut(const std::vector<std::size_t>& missed);
    // Score, total and summary start again.
    void NewScore();
    // Asks the untaken questions; true when the student then chose to practise the missed ones.
    bool Run(TQuizDialogs& dialogs, const TRandom& random, TPractice practice, bool open);
    bool End(TQuizDialogs& dialogs) const;
    bool AllTaken() const;
    int Untaken() const;
    std::size_t Draw(const TRandom& random) const;
    // The list TakenList is of: the library's, or the practice's.
    const TReactionList& Asked() const { return InPractice ? PracticeList : ReactionList; }

    bool InPractice = false;
    // The reactions of this quiz that ended below 3 or needed the tutor.
    std::vector<std::size_t> Missed;
    // The order the questions are asked in, the untaken first; drawn at random while empty.
    std::vector<std::size_t> Order;
};

// The completion message and the prompt of the quiz window.
inline constexpr const char* QuizPrompt = "Select Start from the Kem Tutor Menu or Press F3";
inline constexpr const char* QuizCompletedText =
    "You have completed all of the reactions or there are no reactions in the chosen categories";
