// A student who answers every correction dialog as its prompt asks, over every reaction of the
// sample library and the usual wrong answers to it, must be led to 3 points, and is never told a
// thing that is not so, given a species by a cut that no chemist writes, or left with an empty
// substance.

#include "answer/scoring.h"
#include "assistant/chemistry_tables.h"
#include "tutor_fixture.h"
#include "tutoring/charge_choice.h"
#include "tutoring/dissociation.h"
#include "tutoring/searches.h"
#include "tutoring/substance_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace {

struct TSpecies {
    std::string Formula;
    std::string Charge; // signed form
};

// The question's reactants as formulas, when it is written as a molecular reaction: states of
// matter and words such as "excess" left out.
std::optional<std::vector<std::string>> MolecularReactants(std::string question) {
    const std::size_t arrow = question.find("->");
    if (arrow == std::string::npos)
        return std::nullopt;
    question = std::regex_replace(question.substr(0, arrow),
                                  std::regex(R"(\((aq|s|l|g)\)|excess|dilute|concentrated)"), "");
    std::vector<std::string> formulas;
    std::istringstream in(question);
    for (std::string token; in >> token;) {
        if (token == "+")
            continue;
        if (!std::regex_match(token, std::regex(R"([A-Z][A-Za-z0-9()]*)")) || token.size() > MaxFormulaText)
            return std::nullopt;
        formulas.push_back(token);
    }
    return formulas;
}

// The student reads the correct equation only to build or re-enter a substance that no prompt
// names; NeededEquation records that.
class TStudent : public TTutoringDialogs {
public:
    TStudent(const TReaction& reaction, TEquation& answer)
        : Reaction(reaction), Answer(answer), Correct(EquationText(reaction)) {
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (int i = 0; i < SlotsPerSide; ++i)
                if (*Correct.Formula(side, i))
                    RealSpecies.insert(FieldContents(Correct.Formula(side, i)));
        for (const std::string& formula :
             MolecularReactants(reaction.Question).value_or(std::vector<std::string>{}))
            RealSpecies.insert(formula);
        for (auto ions : {Cations(), Anions()})
            for (const TIon& ion : ions)
                RealSpecies.insert(std::string(ion.Formula));
    }

    bool NeededEquation = false;
    int Dialogs = 0;
    std::string Trouble;             // why the student gave up
    std::vector<std::string> Untrue; // what a dialog said or built that is not so

    int AskOxidationNumber(TSide side, int index, const char* correctCharge) override {
        TFormula& formula = Answer.Formulas(side)[index];
        if (!Count())
            return IDCANCEL;
        if (SignedChoice(ShownCharge(formula)) == correctCharge)
            Untrue.push_back("told that the oxidation number of " + Notation(formula) + " is wrong");
        for (std::string_view choice : OxidationNumbers)
            if (ChooseOxidationNumber(formula, choice, correctCharge))
                return IDOK;
        return GiveUp(std::string("no oxidation number ") + correctCharge + " in the list");
    }

    // Cuts where a species frees a missing substance of the side, gives each species that is
    // missing its charge and the other the rest of the compound's; skips when no cut frees one.
    int AskDissociation(TSide side, int index) override {
        if (!Count())
            return IDCANCEL;
        const TFormula& formula = Answer.Formulas(side)[index];
        if (IsSpeciesOf(Correct, side, formula))
            Untrue.push_back("told that " + Notation(formula) + " is not a " + SideWord(side));
        const std::vector<TSpecies> missing = Missing(side);
        for (int k = 0; k < formula.Length(); ++k) {
            TDissociation split(Reaction, Answer, side, index);
            std::vector<int> widths(formula.Symbols.size(), 10);
            split.PlaceLine(widths, TDissociation::TextX + 10 * (k + 1));
            if (split.Dissociate() != TCutResult::Done)
                continue;
            const std::optional<std::string> charge1 = ChargeOf(missing, split.Species(1));
            const std::optional<std::string> charge2 = ChargeOf(missing, split.Species(2));
            if (!charge1 && !charge2)
                continue;
            const int total = ChargeFromText(std::string(ShownCharge(formula)).c_str());
            const int rest = total - std::stoi(charge1 ? *charge1 : *charge2);
            const std::string restChoice = Display(rest);
            split.ChooseCharge(1, charge1 ? Display(std::stoi(*charge1)) : restChoice);
            split.ChooseCharge(2, charge2 ? Display(std::stoi(*charge2)) : restChoice);
            for (int n : {1, 2})
                if (!RealSpecies.count(ScoredFormulaText(split.Species(n))))
                    Untrue.push_back("cutting " + Notation(formula) + " made " + Notation(split.Species(n)));
            split.CmOk(Answer);
            return IDOK;
        }
        return IDSKIP;
    }

    // Re-enters the substance as one the side lacks, else deletes it.
    int AskCorrectSubstance(TSide side, int index) override {
        if (!Count())
            return IDCANCEL;
        TSubstanceEntry entry(Answer, side, index);
        const std::string message = LinesNotation(entry.Message());
        const TFormula& wrong = Answer.Formulas(side)[index];
        const bool repeated = message.find(" is already in this reaction.") != std::string::npos;
        if (repeated != (IsSpeciesOf(Correct, side, wrong) && IsRepeated(Answer.Formulas(side), index)))
            Untrue.push_back("told " + message.substr(0, message.find('\n')));
        const std::vector<TSpecies> lacking = Lacking(side);
        if (lacking.empty()) {
            entry.CmDeleteFormula(Answer);
            return IDOK;
        }
        NeededEquation = true;
        return Enter(entry, lacking.front());
    }

    int AskMissingSubstance(TSide side) override {
        if (!Count())
            return IDCANCEL;
        if (Missing(side).empty())
            Untrue.push_back(std::string("told that a ") + SideWord(side) + " is missing");
        const std::vector<TSpecies> lacking = Lacking(side);
        if (lacking.empty())
            return GiveUp("asked for a missing substance that the side has");
        NeededEquation = true;
        TSubstanceEntry entry(Answer, side, -1);
        return Enter(entry, lacking.front());
    }

    void HideAnswerDialog() override {}
    void ShowAnswerDialog() override {}

private:
    static constexpr int MostDialogs = 60;

    bool Count() {
        if (++Dialogs <= MostDialogs)
            return true;
        GiveUp("more than 60 dialogs");
        return false;
    }
    int GiveUp(std::string why) {
        if (Trouble.empty())
            Trouble = std::move(why);
        return IDCANCEL;
    }

    static std::string SideWord(TSide side) { return side == TSide::Reactants ? "reactant" : "product"; }

    static std::string Display(int charge) {
        if (charge == 0)
            return "0";
        return std::to_string(std::abs(charge)) + (charge > 0 ? "+" : "-");
    }

    static std::optional<std::string> ChargeOf(const std::vector<TSpecies>& missing,
                                               const TFormula& species) {
        for (const TSpecies& s : missing)
            if (s.Formula == ScoredFormulaText(species))
                return s.Charge;
        return std::nullopt;
    }

    // What the correct equation still lacks on the side after scoring the answer as it stands.
    std::vector<TSpecies> Missing(TSide side) const {
        TEquationText correctText;
        TEquationText answerText;
        BuildTexts(Reaction, Answer, correctText, answerText);
        ScoreAnswer(correctText, answerText);
        std::vector<TSpecies> missing;
        for (int i = 0; i < SlotsPerSide; ++i)
            if (*correctText.Formula(side, i))
                missing.push_back({correctText.Formula(side, i), correctText.Charge(side, i)});
        return missing;
    }

    // The missing substances whose formula the side does not hold at all.
    std::vector<TSpecies> Lacking(TSide side) const {
        std::vector<TSpecies> lacking;
        for (const TSpecies& s : Missing(side))
            if (FindByFormulaText(Answer.Formulas(side), s.Formula) < 0)
                lacking.push_back(s);
        return lacking;
    }

    int Enter(TSubstanceEntry& entry, const TSpecies& species) {
        const std::string keys = SubstanceKeyText(species.Formula, std::stoi(species.Charge));
        if (const std::string refused = Type(entry.Keyboard(), TKeyboardDialog::EditSubstance, keys);
            !refused.empty())
            return GiveUp("cannot enter " + keys + " at " + refused);
        entry.CmOk(Answer);
        return IDOK;
    }

    const TReaction& Reaction;
    TEquation& Answer;
    const TEquationText Correct;
    // What a cut may make: a species of the correct equation, a compound of the question or an
    // ion of the salts the assistant knows.
    std::set<std::string> RealSpecies;
};

// The reaction's species in the library notation.
std::vector<std::string> Species(const TSubstance (&side)[SlotsPerSide]) {
    std::vector<std::string> species;
    for (const TSubstance& s : side)
        if (*s.Formula)
            species.push_back(SpeciesNotation(s.Formula, std::to_string(s.Charge).c_str()));
    return species;
}

std::string Join(const std::vector<std::string>& species) {
    std::string text;
    for (const std::string& s : species)
        text += (text.empty() ? "" : " + ") + s;
    return text;
}

struct TStart {
    std::string Kind;
    std::string Answer;
};

// The usual wrong answers to a reaction.
std::vector<TStart> WrongAnswers(const TReaction& reaction) {
    const std::vector<std::string> reactants = Species(reaction.Reactants);
    const std::vector<std::string> products = Species(reaction.Products);
    const auto equation = [](const std::vector<std::string>& r, const std::vector<std::string>& p) {
        return Join(r) + " -> " + Join(p);
    };
    std::vector<TStart> starts;
    if (auto molecular = MolecularReactants(reaction.Question))
        starts.push_back({"molecular reactants", equation(*molecular, products)});
    // A spectator ion of the question kept on both sides.
    for (const char* ion : {"Na+", "K+", "NO3-", "Cl-"}) {
        const std::string formula = std::string(ion).substr(0, std::strlen(ion) - 1);
        const bool inEquation = Join(reactants).find(formula) != std::string::npos ||
                                Join(products).find(formula) != std::string::npos;
        if (std::string(reaction.Question).find(formula) != std::string::npos && !inEquation &&
            reactants.size() < SlotsPerSide && products.size() < SlotsPerSide) {
            std::vector<std::string> r = reactants, p = products;
            r.push_back(ion);
            p.push_back(ion);
            starts.push_back({"spectator kept", equation(r, p)});
            break;
        }
    }
    for (std::size_t i = 0; i < reactants.size(); ++i) {
        const std::string& s = reactants[i];
        const std::size_t mark = s.find_first_of("+-^");
        if (mark == std::string::npos)
            continue;
        std::vector<std::string> dropped = reactants, wrong = reactants;
        dropped[i] = s.substr(0, mark);
        const char sign = s.back() == '+' ? '-' : '+';
        wrong[i] = s.substr(0, s.size() - 1) + sign; // the sign turned over
        starts.push_back({"charge dropped", equation(dropped, products)});
        starts.push_back({"charge wrong", equation(wrong, products)});
        break;
    }
    // A species written twice.
    if (reactants.size() < SlotsPerSide) {
        std::vector<std::string> r = reactants;
        r.insert(r.begin() + 1, reactants.front());
        starts.push_back({"species twice", equation(r, products)});
    }
    if (reactants.size() > 1)
        starts.push_back({"reactant missing", equation({reactants.begin() + 1, reactants.end()}, products)});
    if (products.size() > 1)
        starts.push_back({"product missing", equation(reactants, {products.begin(), products.end() - 1})});
    if (reactants.size() < SlotsPerSide) {
        std::vector<std::string> r = reactants;
        r.push_back(Join(reactants).find("H2O") == std::string::npos ? "H2O" : "O2");
        starts.push_back({"extra substance", equation(r, products)});
    }
    return starts;
}

TEST(SimulatedStudent, EveryStartOfTheSampleLibraryIsTutoredToThree) {
    std::ifstream file(KEM_DATA_DIR "/reactions.tsv");
    ASSERT_TRUE(file) << KEM_DATA_DIR "/reactions.tsv";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const TImportedLibrary library = ImportLibraryText(text, "reactions.tsv");
    ASSERT_TRUE(library.Faults.empty());
    ASSERT_FALSE(library.Reactions.empty());

    struct TTally {
        int Starts = 0;
        int Three = 0;
        int NeededEquation = 0;
    };
    std::map<int, TTally> tally;
    std::vector<std::string> failures;
    for (const auto& reaction : library.Reactions)
        for (const TStart& start : WrongAnswers(*reaction)) {
            TEquation answer = AnswerOf(start.Answer);
            TEquationText correctText;
            TEquationText answerText;
            BuildTexts(*reaction, answer, correctText, answerText);
            if (ScoreAnswer(correctText, answerText) == MaxPoints)
                continue; // not wrong after all
            TStudent student(*reaction, answer);
            const TTutoringResult result =
                TTutoringLoop(student).Run(*reaction, answer, correctText, answerText);
            TTally& t = tally[reaction->Type];
            ++t.Starts;
            const std::string run =
                std::string(reaction->Question) + " | " + start.Kind + ": " + start.Answer;
            for (const std::string& untrue : student.Untrue)
                failures.push_back(run + " | " + untrue);
            for (TSide side : {TSide::Reactants, TSide::Products})
                for (const TFormula& f : answer.Formulas(side))
                    if (f.Symbols.empty())
                        failures.push_back(run +
                                           " | ended with an empty substance: " + EquationNotation(answer));
            if (result.ReachedThree && result.Points == MaxPoints) {
                ++t.Three;
                t.NeededEquation += student.NeededEquation;
            } else {
                failures.push_back(run + " | ended at " + std::to_string(result.Points) + " with " +
                                   EquationNotation(answer) +
                                   (student.Trouble.empty() ? "" : " | " + student.Trouble));
            }
        }
    for (const auto& [type, t] : tally)
        std::cout << std::string(ReactionTypeLabels[type].substr(1)) << ": " << t.Three << " of " << t.Starts
                  << " starts reach 3, " << t.NeededEquation << " of them needed the correct equation\n";
    for (const std::string& failure : failures)
        std::cout << "not tutored to 3, or told or made something untrue: " << failure << "\n";
    EXPECT_TRUE(failures.empty());
}

} // namespace
