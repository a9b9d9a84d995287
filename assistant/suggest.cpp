#include "assistant/suggest.h"

#include "assistant/derivation_steps.h"

namespace {

TDerivation Declined() { return {}; }

} // namespace

TDerivation Derive(const TQuestion& question) {
    std::optional<std::vector<TQuestionReactant>> reactants = WithAmounts(question);
    if (!reactants)
        return Declined();
    TDerivation derivation;
    std::optional<std::vector<TUnit>> units = AllUnits(*reactants, derivation);
    if (!units || !NamesAgree(question.Names) || MeetsReducer(*units, question.Heated))
        return Declined();
    const bool oxidizingAcid = HasOxidizingAcid(*units);
    std::optional<TPairing> pairing = PairUnits(*units, oxidizingAcid);
    if (!pairing)
        return Declined();
    if (pairing->Steps.empty()) {
        if (!StandsUnchanged(*units, question.Heated))
            return Declined();
        derivation.Verdict = TVerdict::NoReaction;
        return derivation;
    }
    if (!HeatLeavesAlone(pairing->Steps, question.Heated))
        return Declined();
    // What forms must not go on to react with what is left or with each other.
    std::optional<TLeftAndFormed> species = LeftAndFormed(*units, *pairing);
    if (!species || ReactsFurther(*units, *pairing, species->Formed, oxidizingAcid, question.Heated))
        return Declined();
    WriteIonic(*units, *species, derivation);
    // The answer must be one the program can hold, and sound.
    if (!Holdable(derivation.Net))
        return Declined();
    WriteMolecular(pairing->Steps, derivation);
    derivation.Type = TypeOf(pairing->Steps, *units);
    derivation.Verdict = TVerdict::Reaction;
    return derivation;
}

TDerivation Derive(std::string_view question) {
    std::optional<TQuestion> parsed = ParseQuestion(question);
    return parsed ? Derive(*parsed) : Declined();
}
