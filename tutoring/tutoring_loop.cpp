#include "tutoring/tutoring_loop.h"

#include "answer/scoring.h"
#include "results/results_record.h"
#include "tutoring/searches.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

enum class TPhaseEnd { Done, Restart, Answer };

class TRun {
public:
    TRun(TTutoringDialogs& dialogs, const TReaction& reaction, const TCorrectEquation& correct,
         TEquation& answer, TEquationText& correctText, TEquationText& answerText)
        : Dialogs(dialogs), Reaction(reaction), CorrectEquation(correct), Answer(answer),
          CorrectText(correctText), AnswerText(answerText) {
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
                    return Result(true);
            }
            if (Points < MaxPoints && SpeciesRight) {
                if (Ask([&] { return Dialogs.AskBalance(CorrectEquation.Text); }, false, crBalance) ==
                    TCorrectionEnd::Answer)
                    return Result(true);
                ScoreAgain();
            }
            if (Points >= MaxPoints || !Opened)
                return Result(false);
        }
    }

private:
    TTutoringResult Result(bool askedForAnswer) const {
        return {Points, !askedForAnswer && Points >= MaxPoints, Corrections, 0, askedForAnswer};
    }

    void ScoreAgain() {
        Points = ScoreLive(CorrectEquation, Answer, CorrectText, AnswerText);
        TEquationText correctSpecies = Correct;
        TEquationText answerSpecies = Answer.ToText();
        SpeciesRight = ScoreAnswer(correctSpecies, answerSpecies) == MaxPoints;
    }

    // A compound is not offered for dissociation when it is right as it stands (the hint would
    // say it is not), or when the student skipped it and the answer has not changed since.
    bool PassOver(TSide side, int index) {
        if (Answer.ToText() != SkippedIn)
            Skipped.clear();
        return IsSpeciesOf(Correct, side, Answer.Formulas(side)[static_cast<std::size_t>(index)]) ||
               std::find(Skipped.begin(), Skipped.end(), std::pair(side, index)) != Skipped.end();
    }
    void Skip(TSide side, int index) {
        SkippedIn = Answer.ToText();
        Skipped.emplace_back(side, index);
    }

    // Runs a dialog that shows correction (a TCorrection bit, or 0). A substance dialog covers the
    // answer dialog, which is shown again whatever it ended with.
    template <typename TAsk> TCorrectionEnd Ask(TAsk ask, bool covers, unsigned correction = 0) {
        Opened = true;
        Corrections |= correction;
        if (covers)
            Dialogs.HideAnswerDialog();
        const TCorrectionEnd end = ask();
        if (covers)
            Dialogs.ShowAnswerDialog();
        return end;
    }

    // One side's corrections in their order: the charges of formulas that are right but for their
    // charge, then a compound to write as its ions, a substance that does not belong, a missing one.
    // After a correction that changed the answer the side starts again.
    TPhaseEnd Phase(TSide side) {
        TPhaseEnd end = CorrectCharges(side);
        if (end == TPhaseEnd::Done)
            end = Dissociate(side);
        // Slot i of the answer text is formula i, so a second copy of a species is the one
        // reported, not the first, which is right.
        if (end == TPhaseEnd::Done)
            end =
                FirstSubstance([&](int i) { return *AnswerText.Formula(side, i) != '\0'; },
                               [&](int i) { return Dialogs.AskCorrectSubstance(side, i); }, crWrongSubstance);
        if (end == TPhaseEnd::Done)
            end = FirstSubstance([&](int i) { return *CorrectText.Formula(side, i) != '\0'; },
                                 [&](int) { return Dialogs.AskMissingSubstance(side); }, crMissingSubstance);
        return end;
    }

    // Each missing species whose formula text the answer holds asks for its charge; then the
    // answer is scored again.
    TPhaseEnd CorrectCharges(TSide side) {
        for (int i = 0; i < SlotsPerSide; ++i) {
            const char* missing = CorrectText.Formula(side, i);
            if (!*missing)
                continue;
            if (const int f = FindByFormulaText(Answer.Formulas(side), missing); f >= 0) {
                const std::string charge = CorrectText.Charge(side, i);
                if (Ask([&] { return Dialogs.AskCharge(side, f, charge.c_str()); }, false, crCharge) ==
                    TCorrectionEnd::Answer)
                    return TPhaseEnd::Answer;
            }
        }
        ScoreAgain();
        return TPhaseEnd::Done;
    }

    // The first compound that holds a missing species is offered for dissociation; one the student
    // skips is passed over and the next is offered.
    TPhaseEnd Dissociate(TSide side) {
        for (int i = 0; i < SlotsPerSide; ++i) {
            bool changed = false;
            const char* missing = CorrectText.Formula(side, i);
            const int f = *missing ? FindDissociable(Answer.Formulas(side), missing,
                                                     [&](int index) { return PassOver(side, index); })
                                   : -1;
            if (f >= 0) {
                const TCorrectionEnd end =
                    Ask([&] { return Dialogs.AskDissociation(side, f); }, false, crDissociation);
                if (end == TCorrectionEnd::Answer)
                    return TPhaseEnd::Answer;
                if (end == TCorrectionEnd::Skipped)
                    Skip(side, f);
                else
                    changed = true;
            }
            ScoreAgain();
            if (changed)
                return TPhaseEnd::Restart;
        }
        return TPhaseEnd::Done;
    }

    // Opens a substance dialog for the first slot that calls for one, scoring the answer again
    // after each slot.
    template <typename TCalls, typename TAskAt>
    TPhaseEnd FirstSubstance(TCalls calls, TAskAt askAt, unsigned correction) {
        for (int i = 0; i < SlotsPerSide; ++i) {
            const bool opens = calls(i);
            if (opens && Ask([&] { return askAt(i); }, true, correction) == TCorrectionEnd::Answer)
                return TPhaseEnd::Answer;
            ScoreAgain();
            if (opens)
                return TPhaseEnd::Restart;
        }
        return TPhaseEnd::Done;
    }

    TTutoringDialogs& Dialogs;
    const TReaction& Reaction;
    const TCorrectEquation& CorrectEquation;
    TEquation& Answer;
    TEquationText& CorrectText;
    TEquationText& AnswerText;
    const TEquationText Correct = EquationText(Reaction);
    int Points = 0;
    bool SpeciesRight = false; // of the last scoring
    bool Opened = false;       // a dialog was opened in this pass over both sides
    unsigned Corrections = 0;  // TCorrection bits of the dialogs opened
    std::vector<std::pair<TSide, int>> Skipped;
    TEquationText SkippedIn; // the answer when they were skipped
};

} // namespace

TTutoringResult TTutoringLoop::Run(const TReaction& reaction, const TCorrectEquation& correct,
                                   TEquation& answer, TEquationText& correctText, TEquationText& answerText) {
    return TRun(Dialogs, reaction, correct, answer, correctText, answerText).Run();
}
