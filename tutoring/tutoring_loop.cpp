#include "tutoring/tutoring_loop.h"

#include "answer/scoring.h"
#include "tutoring/searches.h"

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

    // Runs a dialog; false when the student pressed "&Answer". A substance dialog covers the answer
    // dialog, which is shown again whatever it ended with.
    template <typename TAsk> bool Ask(TAsk ask, bool covers, int* code = nullptr) {
        Opened = true;
        if (covers)
            Dialogs.HideAnswerDialog();
        const int result = ask();
        if (covers)
            Dialogs.ShowAnswerDialog();
        if (code)
            *code = result;
        return result != IDCANCEL;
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
                if (const int f = FindDissociable(Answer.Formulas(side), missing, AnswerText, side); f >= 0) {
                    changed = true;
                    int code = IDOK;
                    if (!Ask([&] { return Dialogs.AskDissociation(side, f); }, false, &code))
                        return TPhaseEnd::Answer;
                    if (code == IDSKIP)
                        changed = false;
                }
            ScoreAgain();
            if (changed)
                return TPhaseEnd::Restart;
        }
        for (int i = 0; i < SlotsPerSide; ++i) {
            if (const char* wrong = AnswerText.Formula(side, i); *wrong)
                if (const int f = FindByFormulaText(Answer.Formulas(side), wrong); f >= 0) {
                    changed = true;
                    if (!Ask([&] { return Dialogs.AskCorrectSubstance(side, f); }, true))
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
    int Points = 0;
    bool Opened = false; // a dialog was opened in this pass over both sides
};

} // namespace

TTutoringResult TTutoringLoop::Run(const TReaction& reaction, TEquation& answer, TEquationText& correctText,
                                   TEquationText& answerText) {
    return TRun(Dialogs, reaction, answer, correctText, answerText).Run();
}
