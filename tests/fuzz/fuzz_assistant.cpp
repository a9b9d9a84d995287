// The assistant on any text, read as a question, an equation and a formula: a suggestion is
// always an equation the library holds and that balances, filed under a type the library holds,
// a verdict of no reaction comes with no equation and a decline with its reason in one line; the
// steps to a suggestion give each equation a coefficient for every species or none, and fit a page
// of a key. The same text said in words keeps its lines.

#include "assistant/balance.h"
#include "assistant/formula_atoms.h"
#include "assistant/question.h"
#include "assistant/steps.h"
#include "assistant/suggest.h"
#include "chem/spoken.h"
#include "library/text_format.h"
#include "printing/key_steps.h"

#include <algorithm>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    TDerivation derivation = Derive(text);
    if (derivation.Verdict == TVerdict::Reaction) {
        TReaction record;
        if (!ParseEquation(Notation(derivation.Net), record).empty() || !Balance(derivation.Net).Sound() ||
            derivation.Type < 0 || derivation.Type >= ReactionTypeCount)
            __builtin_trap();
        TReaction asked(text, derivation.Type);
        if (ParseEquation(Notation(derivation.Net), asked).empty())
            if (const std::optional<TSteps> steps = QuestionSteps(asked)) {
                auto fits = [](const TSpeciesEquation& equation, const std::vector<long long>& coefficients) {
                    return coefficients.empty() ||
                           coefficients.size() == equation.Reactants.size() + equation.Products.size();
                };
                if (!fits(steps->Molecular, steps->MolecularCoefficients) ||
                    !fits(steps->Complete, steps->CompleteCoefficients) ||
                    !fits(steps->Net, steps->NetCoefficients) || steps->Rows().empty())
                    __builtin_trap();
                // A key keeps a question with its steps on one page: two lines of question, its
                // equation, the steps and an empty line always fit one.
                if (StepLines(*steps, "    ").size() + 4 > StepsPageLines)
                    __builtin_trap();
            }
    } else if (!derivation.Net.Reactants.empty() || !derivation.Complete.Reactants.empty()) {
        __builtin_trap();
    }
    // Every decline says why, in one line; nothing else gives a reason.
    if ((derivation.Verdict == TVerdict::Declined) == derivation.Reason.empty() ||
        derivation.Reason.find('\n') != std::string::npos)
        __builtin_trap();
    // A fault is told only of a question that is refused.
    if (!QuestionFault(text).empty() && ParseQuestion(text))
        __builtin_trap();
    TReaction reaction;
    if (ParseEquation(text, reaction).empty()) {
        TBalance balance = Balance(SpeciesEquation(EquationText(reaction)));
        if (balance.Sound() == balance.Coefficients.empty())
            __builtin_trap();
    }
    FormulaAtoms(text);
    const std::string said = Spoken(text);
    if (std::count(said.begin(), said.end(), '\n') != std::count(text.begin(), text.end(), '\n'))
        __builtin_trap();
    return 0;
}
