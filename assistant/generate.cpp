#include "assistant/generate.h"

#include "assistant/chemistry_tables.h"
#include "assistant/in_water.h"
#include "assistant/reaction_rules.h"
#include "assistant/suggest.h"
#include "library/reaction.h"
#include "library/text_format.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace {

// A reactant as a question writes it, with how common it is in teaching.
struct TReagent {
    std::string Formula;
    std::string State;
    unsigned Weight = 1;
    TIon Cation; // of a salt or a strong acid
    TIon Anion;
};

// The ions and substances that general-chemistry questions use most: a reagent of them comes
// more often, so that a practice looks like a textbook's and the rare salts still appear.
constexpr TIon CommonIons[] = {{"Na", 1},   {"K", 1},  {"NH4", 1}, {"Ag", 1},   {"Pb", 2},   {"Ba", 2},
                               {"Ca", 2},   {"Cu", 2}, {"Fe", 2},  {"Fe", 3},   {"Zn", 2},   {"Mg", 2},
                               {"Al", 3},   {"H", 1},  {"Cl", -1}, {"NO3", -1}, {"SO4", -2}, {"OH", -1},
                               {"CO3", -2}, {"I", -1}, {"Br", -1}, {"PO4", -3}, {"S", -2},   {"C2H3O2", -1}};
constexpr std::string_view CommonSubstances[] = {"HC2H3O2", "NH3", "HF", "Zn", "Fe",  "Cu",
                                                 "Mg",      "Al",  "Ag", "Pb", "Cl2", "Br2"};
constexpr unsigned CommonWeight = 4;

bool IsCommon(const TIon& ion) {
    return std::find(std::begin(CommonIons), std::end(CommonIons), ion) != std::end(CommonIons);
}

unsigned SubstanceWeight(std::string_view formula) {
    return std::find(std::begin(CommonSubstances), std::end(CommonSubstances), formula) !=
                   std::end(CommonSubstances)
               ? CommonWeight
               : 1;
}

// A salt or strong acid is common when both its ions are.
TReagent Ionic(const TIon& cation, const TIon& anion, const char* state) {
    return {SaltFormula(cation, anion), state, IsCommon(cation) && IsCommon(anion) ? CommonWeight : 1, cation,
            anion};
}

TReagent Molecular(std::string_view formula, const char* state) {
    return {std::string(formula), state, SubstanceWeight(formula), {}, {}};
}

struct TReagents {
    std::vector<TReagent> Dissolved; // soluble salts, strong acids and soluble hydroxides, as ions
    std::vector<TReagent> Solids;    // insoluble salts
    std::vector<TReagent> WeakAcids, WeakBases, Metals, Halogens;
    TReagent Water = Molecular("H2O", "l");
};

TReagents AllReagents() {
    TReagents r;
    for (const TIon& cation : Cations())
        for (const TIon& anion : Anions()) {
            // An oxide is not in water as such, and the tables leave the oxides with acids to the
            // miscellaneous questions that are not made here.
            if (anion == TIon{"O", -2})
                continue;
            TSolubility solubility = SolubilityOf(cation, anion);
            if (solubility == TSolubility::Soluble || DissolvesAsWritten(cation, anion))
                r.Dissolved.push_back(Ionic(cation, anion, "aq"));
            else if (solubility == TSolubility::Insoluble)
                r.Solids.push_back(Ionic(cation, anion, "s"));
        }
    for (const TStrongAcid& acid : StrongAcids())
        r.Dissolved.push_back(Ionic({"H", 1}, acid.Anion, "aq"));
    for (const TConjugatePair& pair : WeakAcids())
        if (pair.Acid.Charge == 0)
            r.WeakAcids.push_back(Molecular(pair.Acid.Formula, "aq"));
    for (const TConjugatePair& pair : WeakBases())
        r.WeakBases.push_back(Molecular(pair.Base.Formula, "aq"));
    for (const TMetal& metal : ActivitySeries())
        if (metal.Element != "H2")
            r.Metals.push_back(Molecular(metal.Element, "s"));
    for (const THalogen& halogen : Halogens())
        r.Halogens.push_back(Molecular(halogen.Element, "aq"));
    return r;
}

bool Precipitates(const TReagent& a, const TReagent& b) {
    return SolubilityOf(a.Cation, b.Anion) == TSolubility::Insoluble;
}

bool IsMetalIon(const TIon& ion) {
    return std::any_of(ActivitySeries().begin(), ActivitySeries().end(),
                       [&](const TMetal& m) { return m.Ion == ion; });
}

bool IsHalide(const TIon& ion) {
    return std::any_of(Halogens().begin(), Halogens().end(),
                       [&](const THalogen& h) { return h.Halide == ion; });
}

// Takes a proton: a basic anion, or a solid one that acids take up.
bool IsBasicAnion(const TIon& anion) { return anion.Charge < 0 && !StrongAcidOf(anion); }

using TPair = std::pair<const TReagent*, const TReagent*>;

// The pairs that may react, each written in the order teachers write it: the precipitating
// cation's salt first, the acid first, the metal or halogen first.
// The anion comes, as in most questions, from a salt of an alkali cation or from an acid.
void PrecipitationPairs(const TReagents& r, std::vector<TPair>& pairs) {
    for (const TReagent& withCation : r.Dissolved)
        for (const TReagent& withAnion : r.Dissolved)
            if (Precipitates(withCation, withAnion) &&
                (IsAlkaliCation(withAnion.Cation) || withAnion.Cation == TIon{"H", 1}))
                pairs.emplace_back(&withCation, &withAnion);
}

void ProtonPairs(const TReagents& r, std::vector<TPair>& pairs) {
    std::vector<const TReagent*> acids, bases;
    for (const TReagent& d : r.Dissolved) {
        if (d.Cation == TIon{"H", 1} || d.Cation == TIon{"NH4", 1})
            acids.push_back(&d);
        if (IsBasicAnion(d.Anion))
            bases.push_back(&d);
    }
    for (const TReagent& a : r.WeakAcids)
        acids.push_back(&a);
    for (const TReagent& b : r.WeakBases)
        bases.push_back(&b);
    for (const TReagent& s : r.Solids)
        if (IsBasicAnion(s.Anion))
            bases.push_back(&s);
    for (const TReagent* acid : acids)
        for (const TReagent* base : bases)
            if (acid != base)
                pairs.emplace_back(acid, base);
}

// Two dissolved salts or strong acids, the anion's from an alkali cation or an acid as for the
// precipitations: where no ion pairs off, nothing reacts.
void StayingPairs(const TReagents& r, std::vector<TPair>& pairs) {
    for (const TReagent& a : r.Dissolved)
        for (const TReagent& b : r.Dissolved)
            if (&a != &b && !Precipitates(a, b) && !Precipitates(b, a) &&
                (IsAlkaliCation(b.Cation) || b.Cation == TIon{"H", 1}))
                pairs.emplace_back(&a, &b);
}

void DisplacementPairs(const TReagents& r, std::vector<TPair>& pairs) {
    for (const TReagent& metal : r.Metals) {
        pairs.emplace_back(&metal, &r.Water);
        for (const TReagent& d : r.Dissolved)
            if (IsMetalIon(d.Cation))
                pairs.emplace_back(&metal, &d);
    }
    for (const TReagent& halogen : r.Halogens)
        for (const TReagent& d : r.Dissolved)
            if (IsHalide(d.Anion))
                pairs.emplace_back(&halogen, &d);
}

std::string Written(const TReagent& reagent) { return reagent.Formula + "(" + reagent.State + ")"; }

using TPools = std::map<std::int32_t, std::vector<TGeneratedQuestion>>;

using TFamily = void (*)(const TReagents&, std::vector<TPair>&);

// The "no reaction" question of a derivation, where its reactants all stay in solution as ions and
// the library can hold them as written; else nothing.
std::optional<TGeneratedQuestion> NoReactionQuestion(const TDerivation& derivation,
                                                     const std::string& question, unsigned weight) {
    if (!IonsStayInSolution(derivation))
        return std::nullopt;
    const std::string equation =
        Notation({derivation.Molecular.Reactants, {}}) + std::string(NoReactionNotation);
    TReaction record;
    if (!ParseEquation(equation, record).empty())
        return std::nullopt;
    return TGeneratedQuestion{derivation.Type, question, equation, weight};
}

// The questions of one family of pairs, kept for the kinds the family is for: each pool is made
// only when first asked for, as a derivation takes its time.
TPools MakePools(TFamily family, std::initializer_list<std::int32_t> kinds) {
    TPools pools;
    for (std::int32_t kind : kinds)
        pools[kind];
    const TReagents reagents = AllReagents();
    std::vector<TPair> candidates;
    family(reagents, candidates);
    std::set<std::string> made;
    for (auto [a, b] : candidates) {
        // The same two reactants written the other way round are the same question.
        if (!made.insert(std::min(Written(*a), Written(*b)) + " " + std::max(Written(*a), Written(*b)))
                 .second)
            continue;
        std::string question = Written(*a) + " + " + Written(*b) + " ->";
        TDerivation derivation = Derive(question);
        const unsigned weight = a->Weight * b->Weight;
        if (derivation.Verdict == TVerdict::NoReaction) {
            auto pool = pools.find(NoReactionKind);
            if (std::optional<TGeneratedQuestion> made = NoReactionQuestion(derivation, question, weight);
                made && pool != pools.end())
                pool->second.push_back(std::move(*made));
            continue;
        }
        auto pool = pools.find(derivation.Type);
        if (derivation.Verdict != TVerdict::Reaction || pool == pools.end())
            continue;
        pool->second.push_back({derivation.Type, question, Notation(derivation.Net), weight});
    }
    return pools;
}

const TPools& PoolsOf(std::int32_t type) {
    static const TPools none;
    if (type == NoReactionKind) {
        static const TPools pools = MakePools(StayingPairs, {NoReactionKind});
        return pools;
    }
    if (type == rtPrecipitation) {
        static const TPools pools = MakePools(PrecipitationPairs, {rtPrecipitation});
        return pools;
    }
    if (type == rtAcidBase || type == rtMiscellaneous) {
        static const TPools pools = MakePools(ProtonPairs, {rtAcidBase, rtMiscellaneous});
        return pools;
    }
    if (type == rtRedox) {
        static const TPools pools = MakePools(DisplacementPairs, {rtRedox});
        return pools;
    }
    return none;
}

// A number below bound from the generator, by the same arithmetic everywhere: the standard fixes
// mt19937_64's output but not that of its distributions. The remainder's bias is below one part
// in 2^40 for the bounds used here.
std::uint64_t Below(std::mt19937_64& generator, std::uint64_t bound) { return generator() % bound; }

} // namespace

std::span<const std::int32_t> GeneratedKinds() {
    static constexpr std::array<std::int32_t, 5> kinds = {rtPrecipitation, rtAcidBase, rtRedox,
                                                          rtMiscellaneous, NoReactionKind};
    return kinds;
}

std::span<const std::int32_t> GeneratedTypes() { return GeneratedKinds().first(GeneratedKinds().size() - 1); }

const std::vector<TGeneratedQuestion>& GeneratedPool(std::int32_t kind) {
    static const std::vector<TGeneratedQuestion> none;
    const TPools& pools = PoolsOf(kind);
    auto pool = pools.find(kind);
    return pool == pools.end() ? none : pool->second;
}

std::vector<TGeneratedQuestion> GenerateQuestions(std::span<const std::int32_t> kinds, std::size_t count,
                                                  std::uint64_t seed) {
    std::vector<const TGeneratedQuestion*> left;
    std::set<std::int32_t> seen;
    for (std::int32_t kind : kinds)
        if (seen.insert(kind).second)
            for (const TGeneratedQuestion& q : GeneratedPool(kind))
                left.push_back(&q);
    std::uint64_t total = 0;
    for (const TGeneratedQuestion* q : left)
        total += q->Weight;
    std::mt19937_64 generator(seed);
    std::vector<TGeneratedQuestion> drawn;
    while (drawn.size() < count && !left.empty()) {
        std::uint64_t at = Below(generator, total);
        std::size_t i = 0;
        for (; at >= left[i]->Weight; ++i)
            at -= left[i]->Weight;
        drawn.push_back(*left[i]);
        total -= left[i]->Weight;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return drawn;
}

std::optional<TReaction> GeneratedReaction(const TGeneratedQuestion& question) {
    TReaction reaction(question.Question, question.Type);
    if (!ParseEquation(question.Equation, reaction).empty())
        return std::nullopt;
    return reaction;
}
