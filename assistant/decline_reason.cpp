#include "assistant/decline_reason.h"

#include "assistant/derivation_steps.h"
#include "assistant/in_water.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool IsLowerWord(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A state group in lower-case letters that is no state: "(qa)". A formula's groups start with a
// capital, and "(AQ)" is read as a state.
std::string UnknownState(std::string_view text) {
    for (std::size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
        std::size_t close = text.find(')', open);
        if (close == std::string_view::npos)
            break;
        std::string_view inside = text.substr(open + 1, close - open - 1);
        if (inside.size() <= 3 && IsLowerWord(inside) && inside != "aq" && inside != "s" && inside != "l" &&
            inside != "g")
            return "(" + std::string(inside) + ") is not a state";
    }
    return {};
}

// Three words or more of small letters: a sentence, where a question of formulas has at most a
// condition or two.
bool InWords(std::string_view text) {
    int words = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ' ' || text[i] == ',' || text[i] == '.') {
            words += i - start >= 2 && IsLowerWord(text.substr(start, i - start)) ? 1 : 0;
            start = i + 1;
        }
    return words >= 3;
}

// Whether the tables know the formula in some state: a metal, a halogen, an acid, a base or a salt.
bool Known(const std::string& formula) {
    return MetalOf(formula) || formula == Water.Acid.Formula ||
           std::any_of(Halogens().begin(), Halogens().end(),
                       [&](const THalogen& h) { return h.Element == formula; }) ||
           InWater(formula).Kind != TWaterKind::Unknown || SaltIons(formula).has_value();
}

std::string StateReason(const std::string& written, const std::string& formula) {
    const std::string& quoted = written;
    if (MetalOf(formula))
        return quoted + " is a metal: write it (s)";
    if (formula == Water.Acid.Formula)
        return quoted + " is known to the assistant as the liquid: write it (l)";
    if (std::any_of(Halogens().begin(), Halogens().end(),
                    [&](const THalogen& h) { return h.Element == formula; }))
        return quoted + " is known to the assistant dissolved, as a gas or as a liquid, not (s)";
    const TInWater water = InWater(formula);
    const std::optional<std::pair<TIon, TIon>> salt = SaltIons(formula);
    if (salt && DissolvesAsWritten(salt->first, salt->second))
        return quoted + " is known to the assistant in solution: write it (aq)";
    if (water.Kind == TWaterKind::Insoluble)
        return quoted + " does not dissolve in water: write it (s)";
    // H2S the tables know only as set free by an acid; CO2 and SO2 also as acidic oxides.
    if (water.Kind == TWaterKind::Gas &&
        std::none_of(ProtonLadders().begin(), ProtonLadders().end(),
                     [&](const TProtonLadder& ladder) { return ladder.Anhydride == formula; }))
        return quoted + " is known to the assistant only as a gas a reaction sets free, not as a reactant";
    if (water.Kind != TWaterKind::Unknown)
        return quoted + " is known to the assistant in solution: write it (aq)";
    return "the assistant's tables do not say what " + quoted + " is in water";
}

std::string Counted(std::size_t count) {
    constexpr std::array<std::string_view, 6> words = {"no", "one", "two", "three", "four", "five"};
    const std::string number = count < words.size() ? std::string(words[count]) : std::to_string(count);
    return number + (count == 1 ? " reactant" : " reactants");
}

// A reactant's formula as written, by the unit's place.
std::string FormulaOf(const TUnit& unit, const std::vector<TQuestionReactant>& reactants) {
    return reactants[unit.Reactant].Formula;
}

// Whether the precipitate's anion, in excess, is one known to take such a solid into a complex ion:
// a halide or cyanide (AgCl2-, PbI4^2-, HgI4^2-), or hydroxide on an amphoteric metal (Al(OH)4-,
// Zn(OH)4^2-). An excess of another ion (sulfate on Ba2+) forms none, so the reason says only that
// an excess is beyond the assistant.
bool ComplexingExcess(const TUnit& a, const TUnit& b) {
    const bool aIsAnion = a.Kind == TUnitKind::Ion && a.Species.Charge < 0;
    const TUnit& anion = aIsAnion ? a : b;
    const TUnit& other = aIsAnion ? b : a;
    if (!anion.Excess || anion.Species.Charge >= 0)
        return false;
    static constexpr std::array<std::string_view, 4> Complexing = {"Cl", "Br", "I", "CN"};
    if (std::find(Complexing.begin(), Complexing.end(), anion.Species.Formula) != Complexing.end())
        return true;
    static constexpr std::array<std::string_view, 6> Amphoteric = {"Al", "Zn", "Pb", "Sn", "Cr", "Ga"};
    const std::string_view metal =
        other.Kind == TUnitKind::Solid ? other.Cation.Formula : std::string_view(other.Species.Formula);
    return anion.Species.Formula == "OH" &&
           std::find(Amphoteric.begin(), Amphoteric.end(), metal) != Amphoteric.end();
}

// Why a pair's outcome is not in the tables.
std::string PairReason(const TUnit& a, const TUnit& b, const std::vector<TQuestionReactant>& reactants) {
    switch (AmountsFault(a, b)) {
    case TAmountsFault::Unsaid:
        return std::string(AmountsReason);
    case TAmountsFault::Mixture:
        return std::string(MixtureReason);
    case TAmountsFault::Disagree:
        return std::string(DisagreeReason);
    case TAmountsFault::None:
        break;
    }
    for (const TUnit* x : {&a, &b}) {
        const TUnit* y = x == &a ? &b : &a;
        const bool insoluble = x->Kind == TUnitKind::Ion && y->Kind == TUnitKind::Ion &&
                               x->Species.Charge > 0 && y->Species.Charge < 0 &&
                               SolubilityOf(IonOf(x->Species), IonOf(y->Species)) == TSolubility::Insoluble;
        // Nor an excess of an anion that precipitates a solid's cation.
        const bool onSolid = x->Kind == TUnitKind::Solid && IsAnion(*y) && y->Excess &&
                             SolubilityOf(x->Cation, IonOf(y->Species)) == TSolubility::Insoluble;
        if (onSolid || (insoluble && (x->Excess || y->Excess)))
            return std::string(ComplexingExcess(*x, *y) ? ComplexIonReason : ExcessIonReason);
        // The amounts decide only where a proton passes between the two.
        const bool polyprotic =
            (PairWithAcid(PolyproticAcids(), x->Species) || PairWithBase(PolyproticAcids(), x->Species)) &&
            (AcidBase(*x, *y) || AcidBase(*y, *x));
        const bool dibasic = std::any_of(GasFormers().begin(), GasFormers().end(), [&](const TGasFormer& g) {
            return g.Dibasic && x->Excess && x->Species == SpeciesOf(g.Base);
        });
        // Amounts stated that the tables still cannot follow are no amounts left unsaid.
        if ((polyprotic || dibasic) && x->Moles == 0)
            return std::string(AmountsReason);
    }
    return "what " + FormulaOf(a, reactants) + " and " + FormulaOf(b, reactants) +
           " do together is beyond the assistant's tables";
}

} // namespace

std::string UnreadReason(std::string_view question) {
    if (std::string fault = QuestionFault(question); !fault.empty())
        return fault;
    const std::string text = PlainQuestion(question);
    if (std::string state = UnknownState(text); !state.empty())
        return state;
    if (InWords(text))
        return std::string(InWordsReason);
    if (text.find("->") == std::string::npos && text.find('=') == std::string::npos)
        return "no arrow after the reactants: end them with ->";
    return "not written as reactants with their states, such as AgNO3(aq) + NaCl(aq) ->";
}

std::string ReactantsReason(const TQuestion& question) {
    if (question.Reactants.size() != 2)
        return Counted(question.Reactants.size());
    return "the amounts are said of both reactants: say which one is in excess or limiting";
}

std::string ReactantReason(const TQuestionReactant& reactant) {
    const std::string written = reactant.Formula;
    const std::string formula = TableFormula(written);
    if (reactant.Concentrated)
        return "concentrated reagents are beyond the assistant";
    if (Known(formula))
        return StateReason(written, formula);
    if (written.find('0') != std::string::npos) {
        std::string meant = written;
        std::replace(meant.begin(), meant.end(), '0', 'O');
        if (Known(TableFormula(meant)))
            return written + " has a zero where an O is meant: did you mean " + meant + "?";
    }
    return written + " is not a compound the assistant knows";
}

std::string NameReason(const std::vector<TNamedFormula>& names) {
    for (const TNamedFormula& named : names)
        if (!NamesAgree({named}))
            return named.Formula + " is not known to the assistant as " + named.Name;
    return {};
}

std::string UnchangedReason(const std::vector<TUnit>& units, bool heated) {
    if (heated)
        return std::string(HeatReason);
    for (const TUnit& u : units)
        if (ReactsWithWater(u))
            return u.Species.Formula + " reacts with the water of the solution: beyond the assistant";
    return {};
}

std::string PairingReason(const std::vector<TUnit>& units, const std::vector<TQuestionReactant>& reactants,
                          bool oxidizingAcid) {
    std::vector<bool> used(units.size(), false);
    for (std::size_t i = 0; i < units.size(); ++i)
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (units[i].Reactant == units[j].Reactant) {
                if (ReactWithEachOther(units[i], units[j]))
                    return "the ions of " + FormulaOf(units[i], reactants) +
                           " may react with each other: beyond the assistant";
                continue;
            }
            TPairResult result = Pair(units[i], units[j], oxidizingAcid);
            if (result.Outcome == TOutcome::Uncovered)
                return PairReason(units[i], units[j], reactants);
            if (result.Outcome == TOutcome::None)
                continue;
            if (used[i] || used[j])
                return "a species would take part in two reactions: which comes first is beyond the "
                       "assistant";
            used[i] = used[j] = true;
        }
    return {};
}
