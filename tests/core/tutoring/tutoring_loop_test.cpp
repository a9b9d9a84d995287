#include "answer/scoring.h"
#include "results/results_record.h"
#include "tutor_fixture.h"
#include "tutoring/charge_choice.h"
#include "tutoring/substance_entry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

namespace {

struct TTutorRun {
    TReaction Reaction;
    TEquation Answer;
    TScriptedTutoringDialogs Dialogs;

    TEquationMode Mode;

    TTutorRun(std::string_view correct, std::string_view answer, TEquationMode mode = TEquationMode::Plain)
        : Reaction(ReactionOf(correct)), Answer(AnswerOf(answer, mode)), Dialogs(Answer), Mode(mode) {}

    TTutoringResult Run() {
        const TCorrectEquation correct = CorrectEquation(Reaction, Mode);
        TEquationText correctText;
        TEquationText answerText;
        ScoreLive(correct, Answer, correctText, answerText);
        return TTutoringLoop(Dialogs).Run(Reaction, correct, Answer, correctText, answerText);
    }
};

TCorrectionEnd RightCharge(TFormula& formula, const char* correct) {
    for (std::string_view choice : ChargeChoices)
        if (SignedChoice(choice) == correct)
            ChooseCharge(formula, choice, correct);
    return TCorrectionEnd::Made;
}

TEST(TutoringLoop, ARightAnswerOpensNoDialog) {
    TTutorRun run("Ag+ + Cl- -> AgCl", "Cl- + Ag+ -> AgCl");
    const TTutoringResult result = run.Run();
    EXPECT_EQ(result.Points, 3);
    EXPECT_TRUE(result.ReachedThree);
    EXPECT_TRUE(run.Dialogs.Log.empty());
}

TEST(TutoringLoop, WrongChargesAreAskedFirstAndAnswerKeepsTheFirstScore) {
    TTutorRun run("Ag+ + Cl- -> AgCl", "Ag + Cl^2- -> AgCl");
    const TTutoringResult result = run.Run();
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("charge Ag 1"));
    EXPECT_EQ(result.Points, 2);
    EXPECT_FALSE(result.ReachedThree);
}

TEST(TutoringLoop, ChargesFixedReachThree) {
    TTutorRun run("Ag+ + Cl- -> AgCl", "Ag + Cl^2- -> AgCl");
    run.Dialogs.Charge = RightCharge;
    const TTutoringResult result = run.Run();
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("charge Ag 1", "charge Cl^2- -1"));
    EXPECT_EQ(result.Points, 3);
    EXPECT_TRUE(result.ReachedThree);
    EXPECT_EQ(EquationNotation(run.Answer), "Ag+ + Cl- -> AgCl");
}

TEST(TutoringLoop, SkipMovesOnAndOkRestartsThePhase) {
    TTutorRun run("Ag+ + Cl- -> AgCl", "AgNO3 + NaCl -> AgCl");
    int dissociations = 0;
    const TCorrectionEnd codes[] = {TCorrectionEnd::Skipped, TCorrectionEnd::Made, TCorrectionEnd::Answer};
    run.Dialogs.Dissociation = [&](TSide, int) { return codes[dissociations++]; };
    run.Run();
    // Skip on AgNO3 goes on to Cl in NaCl; OK there, even with nothing changed, starts the
    // reactants again, which passes over the skipped AgNO3 while the answer is as it was.
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("dissociate AgNO3", "dissociate NaCl", "dissociate NaCl"));
}

// NaOH holds both missing products: skipped for Na+, it is not offered again for OH-, and the
// loop goes on to the wrong substance.
TEST(TutoringLoop, ASkippedCompoundIsNotOfferedAgainUntilTheAnswerChanges) {
    TTutorRun run("Na + H2O -> Na+ + OH- + H2", "Na + H2O -> NaOH + H2");
    run.Dialogs.Dissociation = [](TSide, int) { return TCorrectionEnd::Skipped; };
    int wrong = 0;
    run.Dialogs.Wrong = [&](TSide, int) {
        if (wrong++ > 0)
            return TCorrectionEnd::Answer;
        run.Answer.Products[1] = FormulaOf("H"); // a change: NaOH may be offered again
        return TCorrectionEnd::Made;
    };
    run.Run();
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("dissociate NaOH", "hide", "wrong NaOH", "show",
                                             "dissociate NaOH", "hide", "wrong NaOH", "show"));
}

// Sr2+ written twice: the second copy is the one reported, as already there, and deleting it
// reaches 3.
TEST(TutoringLoop, ASecondCopyIsReportedAsADuplicate) {
    TTutorRun run("Sr^2+ + CO3^2- -> SrCO3", "Sr^2+ + CO3^2- + Sr^2+ -> SrCO3");
    std::vector<std::string> messages;
    run.Dialogs.Wrong = [&](TSide side, int index) {
        TSubstanceEntry entry(run.Answer, side, index);
        messages.push_back(std::to_string(index) + " " + LinesNotation(entry.Message(run.Reaction)));
        entry.CmDeleteFormula(run.Answer);
        return TCorrectionEnd::Made;
    };
    const TTutoringResult result = run.Run();
    EXPECT_THAT(messages, ElementsAre("2 Sr^2+ is already in this reaction. It should be deleted."));
    EXPECT_EQ(result.Points, 3);
    EXPECT_EQ(EquationNotation(run.Answer), "Sr^2+ + CO3^2- -> SrCO3");
}

// OK with nothing entered deletes the substance: no empty one is left to earn 3 points.
TEST(TutoringLoop, NothingEnteredForAWrongSubstanceDeletesIt) {
    TTutorRun run("Ca^2+ + CO3^2- -> CaCO3", "Ca^2+ + Na+ + CO3^2- -> CaCO3");
    run.Dialogs.Wrong = [&](TSide side, int index) {
        TSubstanceEntry(run.Answer, side, index).CmOk(run.Answer);
        return TCorrectionEnd::Made;
    };
    const TTutoringResult result = run.Run();
    EXPECT_EQ(result.Points, 3);
    EXPECT_EQ(EquationNotation(run.Answer), "Ca^2+ + CO3^2- -> CaCO3");
}

TEST(TutoringLoop, NoDissociationPastASingleElementSoTheCompoundIsWrong) {
    TTutorRun run("Ag+ + Cl- -> AgCl", "Ag+ + NaCl -> AgCl");
    run.Run();
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("hide", "wrong NaCl", "show"));
}

TEST(TutoringLoop, MissingSubstancesAreAskedPerSideAndTheDialogIsShownAgain) {
    TTutorRun run("Ag+ + Cl- -> AgCl", "Ag+ + Cl- ->");
    run.Dialogs.Missing = [&](TSide side) {
        TSubstanceEntry entry(run.Answer, side, -1);
        EXPECT_EQ(Type(entry.Keyboard(), TKeyboardDialog::AddSubstance, "Ag Cl"), "");
        entry.CmOk(run.Answer);
        return TCorrectionEnd::Made;
    };
    const TTutoringResult result = run.Run();
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("hide", "missing products", "show"));
    EXPECT_EQ(result.Points, 3);
}

// A reaction without products never earns 3; once everything else is right the loop ends.
TEST(TutoringLoop, EndsWhenAPassFindsNothingToCorrect) {
    TReaction reaction = ReactionOf("Ag+ + Cl- -> AgCl");
    reaction.Products[0] = TSubstance{};
    TTutorRun run("Ag+ + Cl- -> AgCl", "Ag + Cl- ->");
    run.Reaction = reaction;
    run.Dialogs.Charge = RightCharge;
    const TTutoringResult result = run.Run();
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("charge Ag 1"));
    EXPECT_EQ(result.Points, 2);
    EXPECT_FALSE(result.ReachedThree);
}

// What the results record of a tutoring: the corrections whose dialogs opened, and whether the
// student asked for the answer (not when the loop found nothing more to correct).
TEST(TutoringLoop, TellsWhichCorrectionsItShowedAndWhetherTheAnswerWasAskedFor) {
    const struct {
        const char* Answer;
        bool FixCharges;
        unsigned Corrections;
        bool Asked;
    } cases[] = {
        {"Cl- + Ag+ -> AgCl", false, 0, false},
        {"Ag + Cl^2- -> AgCl", false, crCharge, true},
        {"Ag + Cl^2- -> AgCl", true, crCharge, false},
        {"AgNO3 + Cl- -> AgCl", false, crDissociation, true},
        {"Ag+ + NaCl -> AgCl", false, crWrongSubstance, true},
        {"Ag+ + Cl- ->", false, crMissingSubstance, true},
        {"Ag + Cl- ->", true, crCharge | crMissingSubstance, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Answer);
        TTutorRun run("Ag+ + Cl- -> AgCl", c.Answer);
        if (c.FixCharges)
            run.Dialogs.Charge = RightCharge;
        const TTutoringResult result = run.Run();
        EXPECT_EQ(result.Corrections, c.Corrections);
        EXPECT_EQ(result.AskedForAnswer, c.Asked);
        EXPECT_EQ(result.Hints, 0) << "the hints are the dialogs' to count";
    }
}

// NO3- cut after the O leaves a species that is only a charge; it is offered and can be deleted.
TEST(TutoringLoop, ASpeciesThatIsOnlyAChargeCanBeDeleted) {
    TTutorRun run("Cu + H+ + NO3- -> Cu^2+ + NO + H2O", "Cu + H+ + NO -> Cu^2+ + NO + H2O");
    TFormula charge;
    charge.Symbols = {{'1', skSuperscript}, {'-', skSuperscript}};
    run.Answer.Reactants.push_back(charge);
    run.Dialogs.Wrong = [&](TSide side, int index) {
        TSubstanceEntry entry(run.Answer, side, index);
        entry.CmDeleteFormula(run.Answer);
        return TCorrectionEnd::Made;
    };
    run.Dialogs.Missing = [&](TSide side) {
        TSubstanceEntry entry(run.Answer, side, -1);
        EXPECT_EQ(Type(entry.Keyboard(), TKeyboardDialog::AddSubstance, "N O 3 1-"), "");
        entry.CmOk(run.Answer);
        return TCorrectionEnd::Made;
    };
    const TTutoringResult result = run.Run();
    EXPECT_EQ(result.Points, 3);
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("hide", "wrong NO", "show", "hide", "wrong 1-", "show", "hide",
                                             "missing reactants", "show"));
}

// Sets the coefficient of the species of the answer to the count given.
std::function<TCorrectionEnd(const TEquationText&)> SetCoefficient(TEquation& answer, std::string species,
                                                                   int coefficient) {
    return [&answer, species, coefficient](const TEquationText&) {
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (TFormula& formula : answer.Formulas(side))
                if (Notation(formula) == species)
                    formula.Coefficient = coefficient;
        return TCorrectionEnd::Made;
    };
}

// The species are corrected first, the coefficients last, each balance dialog saying what the
// answer shown does not balance.
TEST(TutoringLoop, ABalancedAnswerIsLedFromItsSpeciesToItsCoefficients) {
    TTutorRun run("Fe^3+ + OH- -> Fe(OH)3", "Fe^3+ + 2 OH -> 3 Fe(OH)3", TEquationMode::Balanced);
    run.Dialogs.Charge = RightCharge;
    int balances = 0;
    run.Dialogs.Balance = [&](const TEquationText& correct) {
        EXPECT_EQ(EquationNotation(correct), "Fe^3+ + 3 OH- -> Fe(OH)3");
        const auto set =
            ++balances == 1 ? SetCoefficient(run.Answer, "Fe(OH)3", 1) : SetCoefficient(run.Answer, "OH-", 3);
        return set(correct);
    };
    const TTutoringResult result = run.Run();
    EXPECT_THAT(run.Dialogs.Log,
                ElementsAre("charge OH -1", "balance There are 1 Fe on the left and 3 on the right.",
                            "balance There are 2 O on the left and 3 on the right."));
    EXPECT_EQ(result.Points, 3);
    EXPECT_TRUE(result.ReachedThree);
    EXPECT_EQ(result.Corrections, crCharge | crBalance);
    EXPECT_EQ(EquationNotation(run.Answer), "Fe^3+ + 3 OH- -> Fe(OH)3");
}

TEST(TutoringLoop, AnswerInTheBalanceDialogEndsWithTwo) {
    TTutorRun run("Fe^3+ + OH- -> Fe(OH)3", "Fe^3+ + OH- -> Fe(OH)3", TEquationMode::Balanced);
    const TTutoringResult result = run.Run();
    EXPECT_THAT(run.Dialogs.Log, ElementsAre("balance There are 1 O on the left and 3 on the right."));
    EXPECT_EQ(result.Points, 2);
    EXPECT_FALSE(result.ReachedThree);
}

// An equation with no unique smallest balance is asked as in the default mode: no balance step.
TEST(TutoringLoop, AnEquationAskedWithoutCoefficientsHasNoBalanceStep) {
    TTutorRun run("H+ + SO4^2- + Ba^2+ + OH- -> BaSO4 + H2O", "H+ + SO4^2- + Ba^2+ + 2 OH- -> BaSO4 + H2O",
                  TEquationMode::Balanced);
    const TTutoringResult result = run.Run();
    EXPECT_TRUE(run.Dialogs.Log.empty());
    EXPECT_EQ(result.Points, 3);
}

} // namespace
