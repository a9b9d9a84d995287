#include "assistant/suggest.h"

#include "assistant/chemistry_tables.h"
#include "assistant/decline_reason.h"
#include "assistant/derivation_steps.h"
#include "library/reaction.h"

#include <algorithm>

namespace {

TDerivation Declined(std::string_view reason) {
    TDerivation declined;
    declined.Reason = reason;
    return declined;
}

// The first reactant the tables do not know as written.
std::string UnknownReactant(const std::vector<TQuestionReactant>& reactants) {
    for (std::size_t i = 0; i < reactants.size(); ++i)
        if (!UnitsOf(reactants[i], i))
            return ReactantReason(reactants[i]);
    return {};
}

// A metal or a halogen that does not displace is a redox that does not happen; anything else is
// filed as textbooks file a pair of salts that gives no precipitate.
std::int32_t NoReactionType(const std::vector<TUnit>& units) {
    const bool displacer = std::any_of(units.begin(), units.end(), [](const TUnit& u) {
        return u.Kind == TUnitKind::Metal ||
               std::any_of(Halogens().begin(), Halogens().end(),
                           [&](const THalogen& h) { return h.Element == u.Species.Formula; });
    });
    return displacer ? rtRedox : rtPrecipitation;
}

} // namespace

TDerivation Derive(const TQuestion& question) {
    std::optional<std::vector<TQuestionReactant>> reactants = WithAmounts(question);
    if (!reactants)
        return Declined(ReactantsReason(question));
    TDerivation derivation;
    std::optional<std::vector<TUnit>> units = AllUnits(*reactants, derivation);
    if (!units)
        return Declined(UnknownReactant(*reactants));
    if (!NamesAgree(question.Names))
        return Declined(NameReason(question.Names));
    if (MeetsReducer(*units, question.Heated))
        return Declined(RedoxReason);
    const bool oxidizingAcid = HasOxidizingAcid(*units);
    std::optional<TPairing> pairing = PairUnits(*units, oxidizingAcid);
    if (!pairing)
        return Declined(PairingReason(*units, *reactants, oxidizingAcid));
    if (!question.PrecipitateColour.empty() &&
        !ColourAgrees(pairing->Steps, *units, question.PrecipitateColour))
        return Declined(ColourReason);
    if (pairing->Steps.empty()) {
        if (!StandsUnchanged(*units, question.Heated))
            return Declined(UnchangedReason(*units, question.Heated));
        derivation.Verdict = TVerdict::NoReaction;
        derivation.Type = NoReactionType(*units);
        return derivation;
    }
    if (!HeatLeavesAlone(pairing->Steps, *units, question.Heated))
        return Declined(HeatReason);
    // What forms must not go on to react with what is left or with each other.
    std::optional<TLeftAndFormed> species = LeftAndFormed(*units, *pairing);
    if (!species)
        return Declined(MixedReason);
    if (ReactsFurther(*units, *pairing, species->Formed, oxidizingAcid, question.Heated))
        return Declined(FurtherReason);
    WriteIonic(*units, *species, derivation);
    // The answer must be one the program can hold, and sound.
    if (!Holdable(derivation.Net))
        return Declined(NotationReason);
    WriteMolecular(pairing->Steps, derivation);
    derivation.Type = TypeOf(pairing->Steps, *units);
    derivation.Verdict = TVerdict::Reaction;
    return derivation;
}

TDerivation Derive(std::string_view question) {
    std::optional<TQuestion> parsed = ParseQuestion(question);
    return parsed ? Derive(*parsed) : Declined(UnreadReason(question));
}

bool IonsStayInSolution(const TDerivation& derivation) {
    auto allIons = [](const TTreatment& t) {
        return t.State == "aq" && !t.Written.empty() &&
               std::all_of(t.Written.begin(), t.Written.end(),
                           [](const TSpecies& s) { return s.Charge != 0; });
    };
    return derivation.Verdict == TVerdict::NoReaction && !derivation.Treatments.empty() &&
           std::all_of(derivation.Treatments.begin(), derivation.Treatments.end(), allIons);
}
