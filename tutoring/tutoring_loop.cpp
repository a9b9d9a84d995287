#include "tutoring/tutoring_loop.h"

#include "answer/scoring.h"
#include "tutoring/searches.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

enum class TPhaseEnd { Done, Restart, Answer };

class TRun {
public:
    TRun(TTutoringDialogs& dialogs, const TReaction& reaction, TEquation& answer, TEquationText& correctText,
         TEquationText& answerText)
        : Dialogs(dialogs), Reaction(reaction), Answer(answer), CorrectText(correctText),
          AnswerText(answerText) {
        ScoreAgain();
    }

    TTutoringResult Run() {
        for (;;) {
            Opened = false;
            for (TSide side : {TSide::Reactants, TSide::Products}) {
                TPhaseEnd end;
                while ((end = Phase(side)) == TPhaseEnd::Restart) {
                }
                if (end == TPhaseEnd::Answer)
                    return {Points, false};
            }
            if (Points >= MaxPoints)
                return {Points, true};
            if (!Opened)
                return {Points, false};
        }
    }

private:
    void ScoreAgain() {
        BuildTexts(Reaction, Answer, CorrectText, AnswerText);
        Points = ScoreAnswer(CorrectText, AnswerText);
    }

    // A compound is not offered for dissociation when it is right as it stands (the hint would
    // say it is not), or when the student skipped it and the answer has not changed since.
    bool PassOver(TSide side, int index) {
        if (Answer.ToText() != SkippedIn)
            Skipped.clear();
        return IsSpeciesOf(Correct, side, Answer.Formulas(side)[index]) ||
               std::find(Skipped.begin(), Skipped.end(), std::pair(side, index)) != Skipped.end();
    }
    void Skip(TSide side, int index) {
        SkippedIn = Answer.ToText();
        Skipped.emplace_back(side, index);
    }

    // Runs a dialog; false when the student pressed "&Answer". A substance dialog covers the answer
    // dialog, which is shown again whatever it ended with.
    template <typename TAsk> bool Ask(TAsk ask, bool covers, TCorrectionEnd* end = nullptr) {
        Opened = true;
        if (covers)
            Dialogs.HideAnswerDialog();
        const TCorrectionEnd result = ask();
        if (covers)
            Dialogs.ShowAnswerDialog();
        if (end)
            *end = result;
        return result != TCorrectionEnd::Answer;
    }

    TPhaseEnd Phase(TSide side) {
        bool changed = false;
        for (int i = 0; i < SlotsPerSide; ++i) {
            const char* missing = CorrectText.Formula(side, i);
            if (!*missing)
                continue;
            if (const int f = FindByFormulaText(Answer.Formulas(side), missing); f >= 0) {
                const std::string charge = CorrectText.Charge(side, i);
                if (!Ask([&] { return Dialogs.AskOxidationNumber(side, f, charge.c_str()); }, false))
                    return TPhaseEnd::Answer;
            }
        }
        ScoreAgain();
        for (int i = 0; i < SlotsPerSide; ++i) {
            if (const char* missing = CorrectText.Formula(side, i); *missing)
                if (const int f = FindDissociable(Answer.Formulas(side), missing,
                                                  [&](int index) { return PassOver(side, index); });
                    f >= 0) {
                    changed = true;
                    TCorrectionEnd end = TCorrectionEnd::Made;
                    if (!Ask([&] { return Dialogs.AskDissociation(side, f); }, false, &end))
                        return TPhaseEnd::Answer;
                    if (end == TCorrectionEnd::Skipped) {
                        changed = false;
                        Skip(side, f);
                    }
                }
            ScoreAgain();
            if (changed)
                return TPhaseEnd::Restart;
        }
        // Slot i of the answer text is formula i, so a second copy of a species is the one
        // reported, not the first, which is right.
        for (int i = 0; i < SlotsPerSide; ++i) {
            if (*AnswerText.Formula(side, i)) {
                changed = true;
                if (!Ask([&] { return Dialogs.AskCorrectSubstance(side, i); }, true))
                    return TPhaseEnd::Answer;
            }
            ScoreAgain();
            if (changed)
                return TPhaseEnd::Restart;
        }
        for (int i = 0; i < SlotsPerSide; ++i) {
            if (*CorrectText.Formula(side, i)) {
                changed = true;
                if (!Ask([&] { return Dialogs.AskMissingSubstance(side); }, true))
                    return TPhaseEnd::Answer;
            }
            ScoreAgain();
            if (changed)
                return TPhaseEnd::Restart;
        }
        return TPhaseEnd::Done;
    }

    TTutoringDialogs& Dialogs;
    const TReaction& Reaction;
    TEquation& Answer;
    TEquationText& CorrectText;
    TEquationText& AnswerText;
    const TEquationText Correct = EquationText(Reaction);
    int Points = 0;
    bool Opened = false; // a dialog was opened in this pass over both sides
    std::vector<std::pair<TSide, int>> Skipped;
    TEquationText SkippedIn; // the answer when they were skipped
};

} // namespace

TTutoringResult TTutoringLoop::Run(const TReaction& reaction, TEquation& answer, TEquationText& correctText,
                                   TEquationText& answerText) {
    return TRun(Dialogs, reaction, answer, correctText, answerText).Run();
}
