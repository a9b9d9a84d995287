// A student who answers every correction dialog as its prompt asks, over every reaction of the
// sample library and the usual wrong answers to it, must be led to 3 points, and is never told a
// thing that is not so, given a species by a cut that no chemist writes, or left with an empty
// substance. It nearly always gets there on what the program tells it: the question, the
// prompts, the hints and the reasons, and a table of common ions. Every reason it is shown must
// hold by the assistant's derivation.

#include "answer/scoring.h"
#include "assistant/chemistry_tables.h"
#include "assistant/formula_atoms.h"
#include "assistant/in_water.h"
#include "assistant/suggest.h"
#include "tutor_fixture.h"
#include "tutoring/charge_choice.h"
#include "tutoring/dissociation.h"
#include "tutoring/hints.h"
#include "tutoring/reasons.h"
#include "tutoring/searches.h"
#include "tutoring/substance_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The charge is kept as text because Enter reads it with std::stoi, which takes "+2", "2" and "-1"
// alike. So a charge from the equation texts and one made by std::to_string can both be stored
// here.
struct TWanted {
    std::string Formula;
    std::string Charge; // signed form
};

// The question's reactants as formulas, when it is written as a molecular reaction: states of
// matter and words such as "excess" left out.
std::optional<std::vector<std::string>> MolecularReactants(std::string question) {
    // A question without an arrow has no reactant side to read, so the result is nullopt and
    // WrongAnswers leaves out the molecular start.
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
        // One token that is no plain formula makes the whole question unusable: "Na+" fails on its
        // sign and "2" on its first character. Skipping such a token instead would give a reactant
        // list with a hole in it.
        if (!std::regex_match(token, std::regex(R"([A-Z][A-Za-z0-9()]*)")) || token.size() > MaxFormulaText)
            return std::nullopt;
        formulas.push_back(token);
    }
    return formulas;
}

// A table of common ions as general-chemistry books print it.
const std::vector<TSpecies>& CommonIons() {
    // Built on the first call and shared from then on, since KnowledgeOf walks the table in nested
    // loops for each formula of a question.
    static const std::vector<TSpecies> ions = [] {
        std::vector<TSpecies> table;
        for (const char* notation :
             {"H+",     "H3O+",   "Li+",     "Na+",    "K+",      "Rb+",     "Cs+",      "NH4+",    "Ag+",
              "Cu+",    "Hg2^2+", "Mg^2+",   "Ca^2+",  "Sr^2+",   "Ba^2+",   "Zn^2+",    "Cd^2+",   "Cu^2+",
              "Fe^2+",  "Co^2+",  "Ni^2+",   "Mn^2+",  "Pb^2+",   "Sn^2+",   "Hg^2+",    "Cr^2+",   "Al^3+",
              "Fe^3+",  "Cr^3+",  "Co^3+",   "Sn^4+",  "Pb^4+",   "F-",      "Cl-",      "Br-",     "I-",
              "H-",     "OH-",    "CN-",     "SCN-",   "NO3-",    "NO2-",    "ClO4-",    "ClO3-",   "ClO2-",
              "ClO-",   "MnO4-",  "C2H3O2-", "HCO3-",  "HSO4-",   "HSO3-",   "H2PO4-",   "O^2-",    "S^2-",
              "O2^2-",  "CO3^2-", "SO4^2-",  "SO3^2-", "S2O3^2-", "CrO4^2-", "Cr2O7^2-", "C2O4^2-", "HPO4^2-",
              "PO4^3-", "N^3-"}) {
            const std::string text = notation;
            // The caret parts a subscript from a charge: "Hg2^2+" becomes Hg2 with the charge text
            // "2+". Without a caret the last character is the sign of a single charge, so "NO3-"
            // becomes NO3 with -1 and its 3 stays in the formula.
            const std::size_t caret = text.find('^');
            if (caret != std::string::npos)
                table.push_back({text.substr(0, caret), ChargeFromText(text.substr(caret + 1).c_str())});
            else
                table.push_back({text.substr(0, text.size() - 1), text.back() == '+' ? 1 : -1});
        }
        return table;
    }();
    return ions;
}

// Molecules every student knows by formula.
constexpr const char* CommonMolecules[] = {"H2O", "CO2", "SO2", "H2S", "NH3", "NO", "NO2", "O2", "H2", "CO"};

// The elements of a formula in the order they first appear, as the hints name them.
std::vector<std::string> ElementsOf(std::string_view formula) {
    // Counts are dropped and order is kept, because Fitting compares this list as a whole with the
    // elements of the hint. SO3 and SO4 therefore give the same list.
    std::vector<std::string> elements;
    for (const auto& [element, count] : FormulaAtoms(formula).Counts)
        elements.push_back(element);
    return elements;
}

// What the student works out from the question alone: the formulas written in it, the ions they
// are made of by the table, the salts of those ions, the acids of their anions, and each element
// as it stands on its own.
struct TKnowledge {
    // Looked through first by both KnownCharge and Fitting; a match here keeps them from turning
    // to FromTable.
    std::vector<TSpecies> FromQuestion;
    // The same ions and molecules for any question, so it is the wider and less certain source.
    std::vector<TSpecies> FromTable;
};

// Works in two passes: the first reads the formulas and collects their ions, the second combines
// the ions across formulas. AgNO3 and NaCl in the question thus also give AgCl and NaNO3, which
// may be the product asked for.
TKnowledge KnowledgeOf(std::string question) {
    // The states must go before the words are matched: parentheses and small letters belong to a
    // word, so "NaCl(aq)" would otherwise be read as one formula.
    question = std::regex_replace(question, std::regex(R"(\((aq|s|l|g)\))"), " ");
    TKnowledge known;
    // Keeps the first copy of a species and its place. Duplicates would count as several fits in
    // AskMissingSubstance and make a clear hint look ambiguous.
    auto add = [](std::vector<TSpecies>& to, const TSpecies& s) {
        if (std::find(to.begin(), to.end(), s) == to.end())
            to.push_back(s);
    };
    std::vector<TSpecies> cations, anions;
    const std::regex word(R"([A-Z][A-Za-z0-9()]*)");
    for (auto it = std::sregex_iterator(question.begin(), question.end(), word); it != std::sregex_iterator();
         ++it) {
        const std::string formula = it->str();
        // Capitalised words of the question match the pattern as well; those that FormulaAtoms
        // finds fault with are dropped here.
        if (!FormulaAtoms(formula).Fault.empty())
            continue;
        // The pattern stops before a sign, so the formula goes in as neutral. Its ions come from
        // the table loop below, where AgNO3 is found as the pair Ag+ and NO3-.
        add(known.FromQuestion, {formula, 0});
        for (const TSpecies& c : CommonIons())
            for (const TSpecies& a : CommonIons())
                if (c.Charge > 0 && a.Charge < 0 &&
                    SaltFormula({c.Formula, c.Charge}, {a.Formula, a.Charge}) == formula) {
                    add(cations, c);
                    add(anions, a);
                }
    }
    // This waits until the whole question is read, since a salt may join a cation of one formula
    // with an anion of another.
    for (const TSpecies& c : cations)
        add(known.FromQuestion, c);
    for (const TSpecies& a : anions) {
        add(known.FromQuestion, a);
        for (const TSpecies& c : cations)
            if (c.Formula != "H")
                add(known.FromQuestion, {SaltFormula({c.Formula, c.Charge}, {a.Formula, a.Charge}), 0});
        // Acids are added even when the question holds no H+, so CO3^2- alone brings in its acid.
        // OH- is left out because with H+ it makes water, which CommonMolecules supplies.
        if (a.Formula != "OH")
            add(known.FromQuestion, {SaltFormula({"H", 1}, {a.Formula, a.Charge}), 0});
    }
    // Duplicates are checked within FromTable alone, so a species may stand in both lists. That
    // does no harm, as Fitting returns matches from one list or the other and does not merge them.
    for (const TSpecies& ion : CommonIons())
        add(known.FromTable, ion);
    for (const char* molecule : CommonMolecules)
        add(known.FromTable, {molecule, 0});
    return known;
}

// How an element stands on its own: the diatomic ones in pairs.
std::string ElementFormula(const std::string& element) {
    // "Cl" becomes "Cl2", while "Fe" falls through the loop and stays "Fe".
    for (const char* diatomic : {"H", "N", "O", "F", "Cl", "Br", "I"})
        if (element == diatomic)
            return element + "2";
    return element;
}

// The elements named by "It contains C, H and O.", in that order.
std::vector<std::string> HintedElements(const std::string& hint) {
    std::vector<std::string> elements;
    const std::regex symbol(R"([A-Z][a-z]?)");
    // The opening words must be cut off first, since "It" itself looks like an element symbol to
    // the pattern. The "and" in the list is passed over because it has no capital. A hint shorter
    // than these words would make substr throw.
    const std::string list = hint.substr(std::string("It contains ").size());
    for (auto it = std::sregex_iterator(list.begin(), list.end(), symbol); it != std::sregex_iterator(); ++it)
        elements.push_back(it->str());
    return elements;
}

// The student reads the correct equation only to build a substance that the hints do not pin
// down; NeededEquation records that, and Why says what was lacking.
class TStudent : public TTutoringDialogs {
public:
    // The reaction and the answer are held by reference and must outlive the student. The tutoring
    // loop and the student work on the same answer, so what a dialog enters is what gets scored
    // next.
    TStudent(const TReaction& reaction, TEquation& answer)
        : Reaction(reaction), Answer(answer), Correct(EquationText(reaction)) {
        // RealSpecies holds formulas without charges. A cut is therefore judged by the atoms it
        // leaves together, and its charges are judged later by scoring.
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (int i = 0; i < SlotsPerSide; ++i)
                if (*Correct.Formula(side, i))
                    RealSpecies.insert(FieldContents(Correct.Formula(side, i)));
        // A question that is not a plain molecular equation adds nothing here.
        for (const std::string& formula :
             MolecularReactants(reaction.Question).value_or(std::vector<std::string>{}))
            RealSpecies.insert(formula);
        for (auto ions : {Cations(), Anions()})
            for (const TIon& ion : ions)
                RealSpecies.insert(std::string(ion.Formula));
    }

    // Once set it stays set for the run: a single look at the correct equation takes the start out
    // of the count of those solved on what the program tells.
    bool NeededEquation = false;
    // Counts the four kinds of dialog together, against MostDialogs.
    int Dialogs = 0;
    std::string Trouble;             // why the student gave up
    std::vector<std::string> Untrue; // what a dialog said or built that is not so

    TCorrectionEnd AskCharge(TSide side, int index, const char* correctCharge) override {
        TFormula& formula = Answer.Formulas(side)[static_cast<std::size_t>(index)];
        if (!Count())
            return TCorrectionEnd::Answer;
        if (SignedChoice(ShownCharge(formula)) == correctCharge)
            Untrue.push_back("told that the charge of " + Notation(formula) + " is wrong");
        for (std::string_view choice : ChargeChoices)
            if (ChooseCharge(formula, choice, correctCharge))
                return TCorrectionEnd::Made;
        return GiveUp(std::string("no charge ") + correctCharge + " in the list");
    }

    // Cuts where both species are ions it knows and gives each its charge; skips when no cut
    // gives two.
    TCorrectionEnd AskDissociation(TSide side, int index) override {
        if (!Count())
            return TCorrectionEnd::Answer;
        const TFormula& formula = Answer.Formulas(side)[static_cast<std::size_t>(index)];
        if (IsSpeciesOf(Correct, side, formula))
            Untrue.push_back("told that " + Notation(formula) + " is not a " + SideWord(side));
        for (int k = 0; k < formula.Length(); ++k) {
            TDissociation split(Reaction, Answer, side, index);
            std::vector<int> widths(formula.Symbols.size(), 10);
            split.PlaceLine(widths, TDissociation::TextX + 10 * (k + 1));
            if (split.Dissociate() != TCutResult::Done)
                continue;
            const std::optional<int> charge1 = KnownCharge(ScoredFormulaText(split.Species(1)));
            const std::optional<int> charge2 = KnownCharge(ScoredFormulaText(split.Species(2)));
            if (!charge1 || !charge2)
                continue;
            split.ChooseCharge(1, Display(*charge1));
            split.ChooseCharge(2, Display(*charge2));
            for (int n : {1, 2})
                if (!RealSpecies.count(ScoredFormulaText(split.Species(n))))
                    Untrue.push_back("cutting " + Notation(formula) + " made " + Notation(split.Species(n)));
            split.CmOk(Answer);
            return TCorrectionEnd::Made;
        }
        return TCorrectionEnd::Skipped;
    }

    // Re-enters the substance that a reason names as written whole, else deletes it: the
    // missing-substance dialog then says what to build.
    TCorrectionEnd AskCorrectSubstance(TSide side, int index) override {
        if (!Count())
            return TCorrectionEnd::Answer;
        TSubstanceEntry entry(Answer, side, index);
        const std::string message = LinesNotation(entry.Message(Reaction));
        const TFormula& wrong = Answer.Formulas(side)[static_cast<std::size_t>(index)];
        const bool repeated = message.find(" is already in this reaction.") != std::string::npos;
        if (repeated != (IsSpeciesOf(Correct, side, wrong) && IsRepeated(Answer.Formulas(side), index)))
            Untrue.push_back("told " + message.substr(0, message.find('\n')));
        Rejected.insert(FormulaNotation(wrong));
        const std::optional<TReason> reason = WrongSubstanceReason(Reaction, wrong, side);
        if (reason.has_value() != entry.Reason(Reaction).has_value() ||
            (reason && !message.ends_with(LinesNotation({ReasonLine(*reason)}))))
            Untrue.push_back("the reason shown is not the one derived for " + Notation(wrong));
        if (reason)
            Reasons.push_back({side, wrong, *reason});
        if (reason && reason->Text.ends_with("written whole.") &&
            FindByFormulaText(Answer.Formulas(side), reason->Subject.Formula) < 0)
            return Enter(entry, {reason->Subject.Formula, std::to_string(reason->Subject.Charge)});
        entry.CmDeleteFormula(Answer);
        return TCorrectionEnd::Made;
    }

    TCorrectionEnd AskMissingSubstance(TSide side) override {
        if (!Count())
            return TCorrectionEnd::Answer;
        if (Missing(side).empty())
            Untrue.push_back(std::string("told that a ") + SideWord(side) + " is missing");
        const std::vector<TWanted> lacking = Lacking(side);
        if (lacking.empty())
            return GiveUp("asked for a missing substance that the side has");
        TSubstanceEntry entry(Answer, side, -1);
        const std::vector<TSpecies> fits = Fitting(LinesNotation(entry.Hints(Reaction)));
        if (fits.size() == 1)
            return Enter(entry, {fits[0].Formula, std::to_string(fits[0].Charge)});
        NeededEquation = true;
        if (Why.empty()) {
            Why = fits.empty() ? "the hints fit no species the student knows"
                               : "the hints fit several species:";
            for (const TSpecies& s : fits)
                Why += " " + SpeciesNotation(s.Formula, std::to_string(s.Charge).c_str());
        }
        return Enter(entry, lacking.front());
    }

    // Checks what the balance dialog says against its own count of the answer shown, then does
    // what it says: balances the element or the charge named by one coefficient, the hinted
    // species' first, scaling every coefficient where one alone cannot; or divides them all. A
    // charge it first balances by an ion and its partner of the same elements on the other side
    // together (Fe^2+ and Fe^3+), so that their atoms stay balanced. It tries no answer twice, and
    // reads the correct coefficients only when nothing else is left.
    TCorrectionEnd AskBalance(const TEquationText& correct) override {
        const TEquationText shown = Answer.ToText();
        const std::string message = BalanceMessage(shown);
        const std::string hint = BalanceHint(correct, shown);
        CheckBalanceWords(message, hint, shown, correct);
        Tried.insert(Coefficients());
        if (++Balances <= MostBalances)
            for (const std::vector<int>& next : BalanceMoves(message, hint))
                if (!Tried.count(next)) {
                    SetCoefficients(next);
                    return TCorrectionEnd::Made;
                }
        NeededEquation = true;
        if (Why.empty())
            Why = "the balance dialog's words did not lead to the balance";
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (std::size_t i = 0; i < Answer.Formulas(side).size(); ++i)
                for (int j = 0; j < SlotsPerSide; ++j)
                    if (ScoredFormulaText(Answer.Formulas(side)[i]) ==
                            FieldContents(correct.Formula(side, j)) &&
                        IsSpeciesOf(correct, side, Answer.Formulas(side)[i]))
                        Answer.Formulas(side)[i].Coefficient = correct.Coefficient(side, j);
        return TCorrectionEnd::Made;
    }

    // Holds copies, since the wrong formula is deleted or replaced in the answer right after the
    // reason is recorded. The test checks them once the run is over.
    struct TShownReason {
        TSide Side;
        TFormula Wrong;
        TReason Reason;
    };
    std::vector<TShownReason> Reasons;
    std::string Why; // why the student needed the correct equation

    void HideAnswerDialog() override {}
    void ShowAnswerDialog() override {}

private:
    static constexpr int MostDialogs = 60;
    static constexpr int MostBalances = 30;

    // The answer's formulas in order, reactants first, with what each holds.
    struct TPart {
        TFormula* Formula;
        bool Left;
        TAtoms Atoms;
        int Charge;
    };
    std::vector<TPart> Parts() {
        std::vector<TPart> parts;
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (TFormula& f : Answer.Formulas(side)) {
                char formula[FieldSize] = {};
                char charge[FieldSize] = {};
                f.SplitText(formula, charge);
                parts.push_back(
                    {&f, side == TSide::Reactants, FormulaAtoms(formula), ChargeFromText(charge)});
            }
        return parts;
    }
    static long long AtomsOf(const TPart& part, const std::string& element) {
        for (const auto& [name, n] : part.Atoms.Counts)
            if (name == element)
                return n;
        return 0;
    }
    std::vector<int> Coefficients() {
        std::vector<int> all;
        for (const TPart& part : Parts())
            all.push_back(part.Formula->Coefficient);
        return all;
    }
    void SetCoefficients(const std::vector<int>& all) {
        std::vector<TPart> parts = Parts();
        for (std::size_t i = 0; i < parts.size(); ++i)
            parts[i].Formula->Coefficient = all[i];
    }

    // What the student's own count says of "element" ("" for the charge) on each side.
    std::pair<long long, long long> Sides(const std::string& element) {
        long long sides[2] = {0, 0};
        for (const TPart& part : Parts())
            sides[part.Left ? 0 : 1] +=
                part.Formula->Coefficient * (element.empty() ? part.Charge : AtomsOf(part, element));
        return {sides[0], sides[1]};
    }

    void CheckBalanceWords(const std::string& message, const std::string& hint, const TEquationText& shown,
                           const TEquationText& correct) {
        const std::string about = " about " + EquationNotation(shown);
        std::smatch m;
        if (std::regex_match(message, m,
                             std::regex(R"(There are (\d+) (\w+) on the left and (\d+) on the right\.)"))) {
            if (Sides(m[2]) != std::pair(std::stoll(m[1]), std::stoll(m[3])))
                Untrue.push_back("told " + message + about);
        } else if (std::regex_match(
                       message, m,
                       std::regex(R"(The charges are (\S+) on the left and (\S+) on the right\.)"))) {
            const auto [left, right] = Sides("");
            if (ChargeFromText(m[1].str().c_str()) != left || ChargeFromText(m[2].str().c_str()) != right)
                Untrue.push_back("told " + message + about);
        } else if (std::regex_match(message, m,
                                    std::regex(R"(Every coefficient can be divided by (\d+)\.)"))) {
            for (int c : Coefficients())
                if (c % std::stoi(m[1]) != 0)
                    Untrue.push_back("told " + message + about);
        } else {
            Untrue.push_back("told nothing of what does not balance" + about);
        }
        std::vector<std::string> wrong;
        for (TSide side : {TSide::Reactants, TSide::Products})
            for (int i = 0; i < SlotsPerSide; ++i)
                for (int j = 0; j < SlotsPerSide; ++j)
                    if (*shown.Formula(side, i) &&
                        FieldContents(shown.Formula(side, i)) == FieldContents(correct.Formula(side, j)) &&
                        shown.Coefficient(side, i) != correct.Coefficient(side, j))
                        wrong.push_back(
                            "Change the coefficient of " +
                            SpeciesNotation(FieldContents(shown.Formula(side, i)), shown.Charge(side, i)) +
                            ".");
        if (std::find(wrong.begin(), wrong.end(), hint) == wrong.end())
            Untrue.push_back("hinted " + hint + about);
    }

    // The coefficients the student would write next, in the order it would try them.
    std::vector<std::vector<int>> BalanceMoves(const std::string& message, const std::string& hint) {
        const std::vector<int> now = Coefficients();
        std::smatch m;
        if (std::regex_match(message, m, std::regex(R"(Every coefficient can be divided by (\d+)\.)"))) {
            std::vector<int> divided = now;
            for (int& c : divided)
                c /= std::stoi(m[1]);
            return {divided};
        }
        std::string element;
        if (std::regex_match(message, m, std::regex(R"(There are \d+ (\w+) on the left.*)")))
            element = m[1];
        else if (!message.starts_with("The charges are "))
            return {};
        const std::vector<TPart> parts = Parts();
        const auto [left, right] = Sides(element);
        std::vector<std::size_t> order;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (hint == "Change the coefficient of " + FormulaNotation(*parts[i].Formula) + ".")
                order.insert(order.begin(), i);
            else
                order.push_back(i);
        std::vector<std::vector<int>> exact, scaled;
        if (element.empty())
            exact = PairMoves(parts, order, left - right);
        for (std::size_t i : order) {
            const long long unit = element.empty() ? parts[i].Charge : AtomsOf(parts[i], element);
            if (unit == 0)
                continue;
            const long long own = parts[i].Left ? left : right;
            const long long other = parts[i].Left ? right : left;
            // The coefficient that balances: (other - (own - c * unit)) / unit.
            const long long numerator = other - own + now[i] * unit;
            long long p = numerator, q = unit;
            if (q < 0) {
                p = -p;
                q = -q;
            }
            if (p <= 0)
                continue;
            const long long g = std::gcd(p, q);
            p /= g;
            q /= g;
            std::vector<int> next = now;
            for (int& c : next)
                c = static_cast<int>(c * q);
            next[i] = static_cast<int>(p);
            if (std::all_of(next.begin(), next.end(), [](int c) { return c <= MaxCoefficient; }))
                (q == 1 ? exact : scaled).push_back(next);
        }
        exact.insert(exact.end(), scaled.begin(), scaled.end());
        return exact;
    }

    // Changes an ion and a partner of the same elements, one atom for one, on the other side by
    // the same d, which moves the charge difference by d times the difference of their charges.
    static std::vector<std::vector<int>>
    PairMoves(const std::vector<TPart>& parts, const std::vector<std::size_t>& order, long long difference) {
        std::vector<std::vector<int>> moves;
        for (std::size_t i : order)
            for (std::size_t j = 0; j < parts.size(); ++j) {
                const TPart& ion = parts[i];
                const TPart& partner = parts[j];
                if (ion.Left == partner.Left || ion.Charge == 0 || ion.Atoms.Counts.empty() ||
                    ion.Atoms.Counts != partner.Atoms.Counts)
                    continue;
                const long long step = ion.Left ? ion.Charge - partner.Charge : partner.Charge - ion.Charge;
                if (step == 0 || difference % step != 0)
                    continue;
                const long long d = -difference / step;
                std::vector<int> next;
                for (const TPart& part : parts)
                    next.push_back(part.Formula->Coefficient);
                next[i] += static_cast<int>(d);
                next[j] += static_cast<int>(d);
                if (next[i] >= 1 && next[j] >= 1 && next[i] <= MaxCoefficient && next[j] <= MaxCoefficient)
                    moves.push_back(next);
            }
        return moves;
    }

    int Balances = 0;
    std::set<std::vector<int>> Tried;

    bool Count() {
        if (++Dialogs <= MostDialogs)
            return true;
        GiveUp("more than 60 dialogs");
        return false;
    }
    TCorrectionEnd GiveUp(std::string why) {
        if (Trouble.empty())
            Trouble = std::move(why);
        return TCorrectionEnd::Answer;
    }

    static std::string SideWord(TSide side) { return side == TSide::Reactants ? "reactant" : "product"; }

    // Writes the number before the sign and keeps a 1, as the dissociation dialog's choices need
    // it: 1 gives "1+", -2 gives "2-".
    static std::string Display(int charge) {
        if (charge == 0)
            return "0";
        return std::to_string(std::abs(charge)) + (charge > 0 ? "+" : "-");
    }

    // The charge of the one ion of this formula that it works out from the question, else of the
    // one in the table.
    std::optional<int> KnownCharge(const std::string& formula) const {
        const TKnowledge known = KnowledgeOf(Reaction.Question);
        for (const std::vector<TSpecies>* ions : {&known.FromQuestion, &known.FromTable}) {
            // A set, so that one charge found several times still counts as one. With CuSO4 in the
            // question Cu has the single charge 2; from the table alone it has 1 and 2, and no
            // charge is returned.
            std::set<int> charges;
            for (const TSpecies& s : *ions)
                if (s.Formula == formula && s.Charge != 0)
                    charges.insert(s.Charge);
            if (charges.size() == 1)
                return *charges.begin();
            // Two charges in the question are not settled by the table, which is wider still, so
            // the search ends here.
            if (charges.size() > 1)
                return std::nullopt;
        }
        return std::nullopt;
    }

    // What the correct equation still lacks on the side after scoring the answer as it stands.
    std::vector<TWanted> Missing(TSide side) const {
        // Scores fresh texts, so the ones the tutoring loop works with stay untouched. What
        // matters is not the points but the entries of correctText that scoring leaves unmatched.
        TEquationText correctText;
        TEquationText answerText;
        BuildTexts(Reaction, Answer, correctText, answerText);
        ScoreAnswer(correctText, answerText);
        std::vector<TWanted> missing;
        for (int i = 0; i < SlotsPerSide; ++i)
            if (*correctText.Formula(side, i))
                missing.push_back({correctText.Formula(side, i), correctText.Charge(side, i)});
        return missing;
    }

    // The missing substances whose formula the side does not hold at all.
    std::vector<TWanted> Lacking(TSide side) const {
        // With Ag+ wanted and an uncharged Ag on the side, Missing lists Ag+ but this does not:
        // that is a matter of charge, not of a substance to add.
        std::vector<TWanted> lacking;
        for (const TWanted& s : Missing(side))
            if (FindByFormulaText(Answer.Formulas(side), s.Formula) < 0)
                lacking.push_back(s);
        return lacking;
    }

    TCorrectionEnd Enter(TSubstanceEntry& entry, const TWanted& species) {
        const std::string keys = SubstanceKeyText(species.Formula, std::stoi(species.Charge));
        if (const std::string refused = Type(entry.Keyboard(), TKeyboardDialog::EditSubstance, keys);
            !refused.empty())
            return GiveUp("cannot enter " + keys + " at " + refused);
        entry.CmOk(Answer);
        return TCorrectionEnd::Made;
    }

    // The species it knows that fit the hints and that the program has not called wrong: those
    // it works out from the question if any fit, else those of the table.
    std::vector<TSpecies> Fitting(const std::string& hintText) const {
        std::vector<std::string> hints;
        std::istringstream lines(hintText);
        for (std::string line; std::getline(lines, line);)
            hints.push_back(line);
        // Both the kind of charge and the elements are needed. With fewer lines nothing fits, and
        // the caller turns to the correct equation.
        if (hints.size() < 2)
            return {};
        // A first line that speaks of neither ion is taken to mean an uncharged substance.
        const bool positive = hints[0].ends_with("a positive ion.");
        const bool negative = hints[0].ends_with("a negative ion.");
        const std::vector<std::string> elements = HintedElements(hints[1]);
        auto fits = [&](const TSpecies& s) {
            // Elements must agree in order, but their numbers are not compared. A hint at a
            // negative ion of S and O thus fits both SO3^2- and SO4^2-, and it is the question
            // that has to tell them apart.
            return (positive   ? s.Charge > 0
                    : negative ? s.Charge < 0
                               : s.Charge == 0) &&
                   ElementsOf(s.Formula) == elements &&
                   !Rejected.count(SpeciesNotation(s.Formula, std::to_string(s.Charge).c_str()));
        };
        const TKnowledge known = KnowledgeOf(Reaction.Question);
        std::vector<TSpecies> question;
        std::copy_if(known.FromQuestion.begin(), known.FromQuestion.end(), std::back_inserter(question),
                     fits);
        // A single element with no charge is also tried in its free form, such as Cl2 or Fe, which
        // the question need not mention. The search before adding it avoids a second copy, which
        // would look like two fits.
        if (!positive && !negative && elements.size() == 1) {
            const TSpecies element{ElementFormula(elements.front()), 0};
            if (fits(element) && std::find(question.begin(), question.end(), element) == question.end())
                question.push_back(element);
        }
        // The table is left out as soon as the question offers a fit, since its further ions would
        // make a clear hint ambiguous.
        if (!question.empty())
            return question;
        std::vector<TSpecies> table;
        std::copy_if(known.FromTable.begin(), known.FromTable.end(), std::back_inserter(table), fits);
        return table;
    }

    const TReaction& Reaction;
    TEquation& Answer;
    const TEquationText Correct;
    // What a cut may make: a species of the correct equation, a compound of the question or an
    // ion of the salts the assistant knows.
    std::set<std::string> RealSpecies;
    std::set<std::string> Rejected; // what the program called wrong, in the library notation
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

// Kind labels the start in the reports; Answer is the equation in the notation that AnswerOf
// parses.
struct TStart {
    std::string Kind;
    std::string Answer;
};

// The usual wrong answers to a reaction.
std::vector<TStart> WrongAnswers(const TReaction& reaction) {
    // Each start changes one thing in the correct equation, apart from the molecular one, which
    // replaces the whole reactant side. A start may turn out right after all; the test skips it
    // when it scores full points.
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
        // A plain text search, so Cl inside AgCl counts as well: an ion whose atoms take part in
        // the reaction is no spectator.
        const bool inEquation = Join(reactants).find(formula) != std::string::npos ||
                                Join(products).find(formula) != std::string::npos;
        // The ion is added on both sides, so both need a free place.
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
        // The mark is where the charge begins. "Ca^2+" is dropped to "Ca" and turned into "Ca^2-";
        // "Ag+" gives "Ag" and "Ag-". The loop stops after the first charged reactant.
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
        // The copy goes right behind the original, so Sr^2+ + CO3^2- becomes Sr^2+ + Sr^2+ +
        // CO3^2-. The reactant side must not be empty here.
        r.insert(r.begin() + 1, reactants.front());
        starts.push_back({"species twice", equation(r, products)});
    }
    // More than one is required, here and for the products, so that a side is not left empty.
    if (reactants.size() > 1)
        starts.push_back({"reactant missing", equation({reactants.begin() + 1, reactants.end()}, products)});
    if (products.size() > 1)
        starts.push_back({"product missing", equation(reactants, {products.begin(), products.end() - 1})});
    if (reactants.size() < SlotsPerSide) {
        std::vector<std::string> r = reactants;
        // Water would be a repeat and not an extra where it already reacts, so O2 takes its place.
        // The text search finds H2O in H2O2 too, which then also gets O2.
        r.push_back(Join(reactants).find("H2O") == std::string::npos ? "H2O" : "O2");
        starts.push_back({"extra substance", equation(r, products)});
    }
    return starts;
}

// The usual wrong starts of a balanced answer: each wrong answer above, unbalanced as it is
// written and with a 2 before its first species, and the right species without their
// coefficients, with all of them doubled and with the first one off by one.
std::vector<TStart> BalancedStarts(const TCorrectEquation& correct, const TReaction& reaction) {
    std::vector<TStart> starts;
    for (const TStart& start : WrongAnswers(reaction)) {
        starts.push_back({start.Kind + ", unbalanced", start.Answer});
        starts.push_back({start.Kind + ", 2 before the first", "2 " + start.Answer});
    }
    TEquationText text = correct.Text;
    text.Coefficients.fill(1);
    starts.push_back({"no coefficients", EquationNotation(text)});
    text = correct.Text;
    for (int& c : text.Coefficients)
        c *= 2;
    starts.push_back({"coefficients doubled", EquationNotation(text)});
    text = correct.Text;
    ++text.Coefficients[0];
    starts.push_back({"first coefficient off by one", EquationNotation(text)});
    return starts;
}

// What the reason says, checked against the derivation of the question: "" when it holds.
std::string ReasonFault(const TReaction& reaction, TSide side, const TSpecies& wrong, const TReason& reason) {
    const TDerivation derived = Derive(reaction.Question);
    if (derived.Verdict != TVerdict::Reaction ||
        !SameSpecies(derived.Net, SpeciesEquation(EquationText(reaction))))
        return "a reason for a question the assistant does not derive";
    const bool reactants = side == TSide::Reactants;
    const std::vector<TSpecies>& complete =
        reactants ? derived.Complete.Reactants : derived.Complete.Products;
    const std::vector<TSpecies>& net = reactants ? derived.Net.Reactants : derived.Net.Products;
    if (Holds(net, wrong))
        return "a reason for a species of the net ionic equation";
    const TInWater subject = InWater(reason.Subject.Formula);
    if (reason.DeleteOnly != reason.Text.starts_with(" is a spectator ion"))
        return "only a spectator ion is to be deleted alone";
    // The acids that break down as they form, into a gas and water.
    const std::pair<const char*, const char*> breaking[] = {
        {"H2CO3", " breaks down into CO2 and H2O: write those."},
        {"H2SO3", " breaks down into SO2 and H2O: write those."}};
    for (const auto& [acid, text] : breaking)
        if (reason.Text == text)
            return !reactants && reason.Subject == wrong && wrong == TSpecies{acid, 0} &&
                           Holds(net, {reason.Text.substr(18, 3), 0}) && Holds(net, {"H2O", 0})
                       ? ""
                       : "not an acid that breaks down into products of the net ionic equation";
    if (reason.Text.starts_with(" is a spectator ion"))
        return reason.Subject == wrong && Holds(derived.Complete.Reactants, wrong) &&
                       Holds(derived.Complete.Products, wrong)
                   ? ""
                   : "not on both sides of the complete ionic equation";
    if (reason.Text.starts_with(" is soluble"))
        return reason.Subject == wrong && !Holds(complete, wrong) && IsSplit(subject.Kind) &&
                       std::all_of(subject.Ions.begin(), subject.Ions.end(),
                                   [&](const TSpecies& ion) { return Holds(complete, ion); })
                   ? ""
                   : "not split into its ions in the complete ionic equation";
    const std::pair<const char*, TWaterKind> whole[] = {{" is a weak acid", TWaterKind::WeakAcid},
                                                        {" is a weak base", TWaterKind::WeakBase},
                                                        {" is insoluble", TWaterKind::Insoluble},
                                                        {" is a gas", TWaterKind::Gas}};
    for (const auto& [text, kind] : whole)
        if (reason.Text.starts_with(text))
            return Holds(net, reason.Subject) && subject.Kind == kind && Holds(subject.Ions, wrong)
                       ? ""
                       : "not a whole substance of the net ionic equation that the species belongs to";
    return "a reason of no known kind";
}

// Tutors every start of every reaction of the sample library in the mode, printing per type how
// many starts reach 3 and how many of those on what the program tells.
void TutorEveryStart(TEquationMode mode) {
    std::ifstream file(KEM_DATA_DIR "/reactions.tsv");
    ASSERT_TRUE(file) << KEM_DATA_DIR "/reactions.tsv";
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const TImportedLibrary library = ImportLibraryText(text, "reactions.tsv");
    ASSERT_TRUE(library.Faults.empty());
    ASSERT_FALSE(library.Reactions.empty());

    struct TTally {
        int Starts = 0;
        int Three = 0;
        int OnWhatItIsTold = 0;
    };
    std::map<int, TTally> tally;
    std::vector<std::string> failures;
    std::vector<std::string> falseReasons;
    std::map<std::string, std::vector<std::string>> needed; // by why
    int reasonsShown = 0;
    for (const auto& reaction : library.Reactions) {
        const TCorrectEquation correct = CorrectEquation(*reaction, mode);
        for (const TStart& start : correct.Mode == TEquationMode::Balanced
                                       ? BalancedStarts(correct, *reaction)
                                       : WrongAnswers(*reaction)) {
            TEquation answer = AnswerOf(start.Answer, correct.Mode);
            TEquationText correctText;
            TEquationText answerText;
            if (ScoreLive(correct, answer, correctText, answerText) == MaxPoints)
                continue; // not wrong after all
            TStudent student(*reaction, answer);
            const TTutoringResult result =
                TTutoringLoop(student).Run(*reaction, correct, answer, correctText, answerText);
            TTally& t = tally[reaction->Type];
            ++t.Starts;
            const std::string run =
                std::string(reaction->Question) + " | " + start.Kind + ": " + start.Answer;
            for (const std::string& untrue : student.Untrue)
                failures.push_back(run + " | " + untrue);
            for (const auto& shown : student.Reasons) {
                ++reasonsShown;
                char formula[FieldSize] = {};
                char charge[FieldSize] = {};
                shown.Wrong.SplitText(formula, charge);
                ChargeToSigned(charge);
                const TSpecies wrong{formula, ChargeFromText(charge)};
                if (const std::string fault = ReasonFault(*reaction, shown.Side, wrong, shown.Reason);
                    !fault.empty())
                    falseReasons.push_back(run + " | " + FormulaNotation(shown.Wrong) + ": " +
                                           shown.Reason.Subject.Formula + shown.Reason.Text + " | " + fault);
            }
            for (TSide side : {TSide::Reactants, TSide::Products})
                for (const TFormula& f : answer.Formulas(side))
                    if (f.Symbols.empty())
                        failures.push_back(run +
                                           " | ended with an empty substance: " + EquationNotation(answer));
            if (result.ReachedThree && result.Points == MaxPoints) {
                ++t.Three;
                t.OnWhatItIsTold += !student.NeededEquation;
                if (student.NeededEquation)
                    needed[student.Why].push_back(run);
            } else {
                failures.push_back(run + " | ended at " + std::to_string(result.Points) + " with " +
                                   EquationNotation(answer) +
                                   (student.Trouble.empty() ? "" : " | " + student.Trouble));
            }
        }
    }
    TTally all;
    for (const auto& [type, t] : tally) {
        std::cout << ReactionTypeNames[static_cast<std::size_t>(type)] << ": " << t.Three << " of "
                  << t.Starts << " starts reach 3, " << t.OnWhatItIsTold << " on what the program tells\n";
        EXPECT_GE(t.OnWhatItIsTold * 100, t.Starts * 85) << ReactionTypeNames[static_cast<std::size_t>(type)];
        all.Starts += t.Starts;
        all.OnWhatItIsTold += t.OnWhatItIsTold;
    }
    std::cout << "All: " << all.OnWhatItIsTold << " of " << all.Starts << " on what the program tells; "
              << reasonsShown << " reasons shown\n";
    EXPECT_GE(all.OnWhatItIsTold * 100, all.Starts * 90);
    for (const auto& [why, starts] : needed) {
        std::cout << "needed the correct equation, " << why << ":\n";
        for (const std::string& start : starts)
            std::cout << "    " << start << "\n";
    }
    for (const std::string& failure : failures)
        std::cout << "not tutored to 3, or told or made something untrue: " << failure << "\n";
    EXPECT_TRUE(failures.empty());
    for (const std::string& reason : falseReasons)
        std::cout << "reason not held by the derivation: " << reason << "\n";
    EXPECT_TRUE(falseReasons.empty());
}

TEST(SimulatedStudent, EveryStartOfTheSampleLibraryIsTutoredToThree) {
    TutorEveryStart(TEquationMode::Plain);
}

// The same with coefficients: every start also reaches the balanced equation.
TEST(SimulatedStudent, EveryBalancedStartOfTheSampleLibraryIsTutoredToThree) {
    TutorEveryStart(TEquationMode::Balanced);
}

} // namespace
