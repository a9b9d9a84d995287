#include "quiz/quiz.h"

#include <algorithm>

void TQuiz::CmStart(TQuizDialogs& dialogs, const TRandom& random) {
    if (!SelectTypes(dialogs))
        return;
    dialogs.Repaint(); // the old score line is gone
    TQuestionPlace place{0, Untaken(), 0};
    for (;;) {
        if (AllTaken()) {
            dialogs.ShowCompleted();
            End(dialogs);
            return;
        }
        const std::size_t index = Draw(random);
        // Marked before the question is shown: a reaction is never asked twice in a quiz.
        TakenList[index].Taken = true;
        const TReaction& reaction = *ReactionList[index];
        TEquationText answerText;
        int points = 0;
        bool tutored = false;
        const TCorrectEquation correct = CorrectEquation(reaction, Mode);
        ++place.Number;
        place.Points = Score;
        const TQuestionEnd end = dialogs.AskQuestion(reaction, correct, place, answerText, points, tutored);
        if (end == TQuestionEnd::Quit) {
            dialogs.Repaint();
            End(dialogs);
            return;
        }
        Summary.Add(reaction.Type, points, tutored);
        Score += points;
        Total += MaxPoints;
        if (end == TQuestionEnd::BelowThree)
            dialogs.ShowResult(reaction, correct.Text, answerText, points, Score, Total);
        dialogs.Repaint();
    }
}

void TQuiz::End(TQuizDialogs& dialogs) const {
    if (!Summary.Empty())
        dialogs.ShowSummary(Summary.Text());
}

std::string TQuestionPlace::Text() const {
    return "Question " + std::to_string(Number) + " of " + std::to_string(Count) + " \u00b7 " +
           std::to_string(Points) + (Points == 1 ? " point" : " points") + " so far";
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
    TakenList.clear();
    TakenList.reserve(ReactionList.size());
    for (const auto& reaction : ReactionList) {
        const bool known = reaction->Type >= 0 && reaction->Type < ReactionTypeCount;
        TakenList.push_back(TTaken{!(known && selection[static_cast<std::size_t>(reaction->Type)] == 1)});
    }
    Score = 0;
    Total = 0;
    Summary = {};
    Summary.Mode = Mode;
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
    const std::size_t n = TakenList.size();
    std::size_t index;
    do
        index = random() % n;
    while (TakenList[index].Taken);
    return index;
}
