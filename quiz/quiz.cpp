#include "quiz/quiz.h"

#include "assistant/generate.h"
#include "chem/notation.h"
#include "library/text_encoding.h"
#include "quiz/quiz_results.h"
#include "results/results_format.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <numeric>
#include <optional>
#include <set>

namespace {

TQuizMode RecordedMode(TEquationMode mode) {
    return mode == TEquationMode::Balanced ? TQuizMode::Balanced : TQuizMode::NetIonic;
}

// The questions of a practice, in the order the seed draws them; until the student stops, every
// question of the types.
TReactionList PracticeReactions(const TPracticeChoice& choice, std::uint64_t seed) {
    const std::size_t count = choice.Count == 0 ? std::numeric_limits<std::size_t>::max() : choice.Count;
    TReactionList list;
    for (const TGeneratedQuestion& question : GenerateQuestions(choice.Types, count, seed))
        if (const std::optional<TReaction> reaction = GeneratedReaction(question))
            list.push_back(std::make_unique<TReaction>(*reaction));
    return list;
}

} // namespace

void TQuiz::CmStart(TQuizDialogs& dialogs, const TRandom& random) {
    if (!SelectTypes(dialogs))
        return;
    if (MissedOnly) {
        const std::set<std::string> before = MissedQuestions(ReadableResults(Results.Path, OwnResults),
                                                             Name.empty() ? std::string(NoName) : Name);
        for (std::size_t i = 0; i < ReactionList.size(); ++i)
            TakenList[i].Taken =
                TakenList[i].Taken || before.count(TextAsUtf8(ReactionList[i]->Question)) == 0;
    }
    Order.clear();
    RunAndPractise(dialogs, random, MissedOnly ? TPractice::Missed : TPractice::None);
}

void TQuiz::StartChosen(TQuizDialogs& dialogs, const TRandom& random, const std::vector<std::size_t>& chosen,
                        TQuizOrder order) {
    InPractice = false;
    Order.clear();
    for (const std::size_t i : chosen)
        if (i < ReactionList.size())
            Order.push_back(i);
    TakenList.assign(ReactionList.size(), TTaken{true});
    TakeAllBut(Order);
    if (order == TQuizOrder::Shuffled)
        Order.clear();
    RunAndPractise(dialogs, random, TPractice::None);
}

void TQuiz::CmPractice(TQuizDialogs& dialogs, const TRandom& random) {
    TPracticeChoice choice;
    choice.Types.assign(GeneratedTypes().begin(), GeneratedTypes().end());
    if (!dialogs.SelectPractice(choice))
        return;
    std::uint64_t seed = random();
    seed = seed << 32 | random();
    PracticeList = PracticeReactions(choice, seed);
    InPractice = true;
    TakenList.assign(PracticeList.size(), TTaken{});
    // Asked in the order the assistant drew them, common reagents first more often: a draw of the
    // quiz's own would lose that.
    Order.resize(PracticeList.size());
    std::iota(Order.begin(), Order.end(), std::size_t{0});
    NewScore();
    RunAndPractise(dialogs, random, TPractice::Generated, choice.Count == 0);
}

void TQuiz::RunAndPractise(TQuizDialogs& dialogs, const TRandom& random, TPractice practice, bool open) {
    while (Run(dialogs, random, practice, open)) {
        TakeAllBut(Missed);
        // The missed questions of a generated practice are still generated ones.
        if (practice == TPractice::None)
            practice = TPractice::Missed;
        open = false;
    }
}

void TQuiz::TakeAllBut(const std::vector<std::size_t>& missed) {
    for (TTaken& taken : TakenList)
        taken.Taken = true;
    for (const std::size_t i : missed)
        TakenList[i].Taken = false;
    NewScore();
}

void TQuiz::NewScore() {
    Score = 0;
    Total = 0;
    Summary = {};
    Summary.Mode = Mode;
}

bool TQuiz::Run(TQuizDialogs& dialogs, const TRandom& random, TPractice practice, bool open) {
    Missed.clear();
    dialogs.Repaint(); // the old score line is gone
    TQuestionPlace place{0, open ? 0 : Untaken(), 0};
    TQuizResults results(Results, OwnResults);
    // Told once a file, as the quiz starts or where writing fails later; the quiz goes on.
    const auto tell = [&dialogs](const std::string& text) {
        if (!text.empty())
            dialogs.ShowResultsNotSaved(text);
    };
    if (!AllTaken())
        tell(results.Start({Name, ResultsTime(std::time(nullptr)), {}, RecordedMode(Mode), practice, {}}));
    for (;;) {
        if (AllTaken()) {
            dialogs.ShowCompleted();
            return End(dialogs);
        }
        const std::size_t index = Draw(random);
        // Marked before the question is shown: a reaction is never asked twice in a quiz.
        TakenList[index].Taken = true;
        const TReaction& reaction = *Asked()[index];
        TEquationText answerText;
        const TCorrectEquation correct = CorrectEquation(reaction, Mode);
        ++place.Number;
        place.Points = Score;
        TQuestionRecord answered;
        const auto asked = std::chrono::steady_clock::now();
        const TQuestionEnd end = dialogs.AskQuestion(reaction, correct, place, answerText, answered);
        if (end == TQuestionEnd::Quit) {
            dialogs.Repaint();
            return End(dialogs);
        }
        answered.Type = reaction.Type;
        answered.Question = TextAsUtf8(reaction.Question);
        answered.Correct = EquationNotation(correct.Text);
        answered.Seconds = static_cast<int>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - asked)
                .count());
        tell(results.Add(answered));
        const int points = answered.FinalPoints;
        Summary.Add(reaction.Type, points, answered.Tutored);
        if (points < MaxPoints || answered.Tutored)
            Missed.push_back(index);
        Score += points;
        Total += MaxPoints;
        if (end == TQuestionEnd::BelowThree)
            dialogs.ShowResult(reaction, correct.Text, answerText, points, Score, Total);
        dialogs.Repaint();
    }
}

bool TQuiz::End(TQuizDialogs& dialogs) const {
    return !Summary.Empty() && dialogs.ShowSummary(Summary.Text(), !Missed.empty());
}

void TQuiz::Reload(TReactionList reactions) {
    ReactionList = std::move(reactions);
    // They held indices of the old library.
    TakenList.clear();
    Missed.clear();
    Order.clear();
}

std::string TQuestionPlace::Text() const {
    return "Question " + std::to_string(Number) + (Count > 0 ? " of " + std::to_string(Count) : "") +
           " \u00b7 " + std::to_string(Points) + (Points == 1 ? " point" : " points") + " so far";
}

std::string TQuiz::ScoreLine() const {
    if (Total <= 0)
        return {};
    return "You have scored " + std::to_string(Score) + " out of " + std::to_string(Total) + " points.";
}

bool TQuiz::SelectTypes(TQuizDialogs& dialogs) {
    TTypeSelection selection{};
    if (!dialogs.SelectTypes(selection))
        return false;
    InPractice = false;
    TakenList.assign(ReactionList.size(), TTaken{true});
    std::vector<std::size_t> chosen;
    for (std::size_t i = 0; i < ReactionList.size(); ++i) {
        const int type = ReactionList[i]->Type;
        if (type >= 0 && type < ReactionTypeCount && selection[static_cast<std::size_t>(type)] == 1)
            chosen.push_back(i);
    }
    TakeAllBut(chosen);
    return true;
}

bool TQuiz::AllTaken() const {
    return std::all_of(TakenList.begin(), TakenList.end(), [](const TTaken& t) { return t.Taken; });
}

int TQuiz::Untaken() const {
    return static_cast<int>(
        std::count_if(TakenList.begin(), TakenList.end(), [](const TTaken& t) { return !t.Taken; }));
}

std::size_t TQuiz::Draw(const TRandom& random) const {
    for (const std::size_t i : Order)
        if (!TakenList[i].Taken)
            return i;
    const std::size_t n = TakenList.size();
    std::size_t index;
    do
        index = random() % n;
    while (TakenList[index].Taken);
    return index;
}
