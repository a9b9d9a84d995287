#pragma once
// A question written as reactants with their states, as teachers write it: "AgNO3(aq) + NaCl(aq) ->",
// "2HCl(aq)+Na2CO3(aq)→", "NaCl (AQ) + excess AgNO3(aq, excess) =>". Each reactant may carry a
// coefficient, words before it ("excess", "dilute", "concentrated", "hot") and words in its state
// ("(aq, excess)"); words after the reactants (", heated") and notes after the arrow or just
// before it ("(NaOH in excess)", "(one drop of HCl)", "(CH3NH2 is methylamine)", "(a white
// precipitate forms)", "(equal moles)") say more. Every word is read as one of these or the
// question is not read at all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TAmount {
    Unstated,
    Excess,
    // A drop or a little: the other reactants are then in excess.
    Limiting,
};

struct TQuestionReactant {
    // As written, with subscript digits made plain and any coefficient dropped.
    std::string Formula;
    std::string State; // "aq", "s", "l" or "g"
    TAmount Amount = TAmount::Unstated;
    bool Concentrated = false;
    // As written before the formula; 0 where none is written.
    unsigned Coefficient = 0;
};

// A note naming a reactant's substance: "(HCHO2 is formic acid)".
struct TNamedFormula {
    std::string Formula;
    std::string Name; // in lower case
};

struct TQuestion {
    std::vector<TQuestionReactant> Reactants; // in the order written
    bool Heated = false;                      // heated, warmed or hot
    std::vector<TNamedFormula> Names;
    // The colour a note gives the precipitate, in lower case: "white" for "(a white precipitate
    // forms)"; empty where none is given.
    std::string PrecipitateColour;
    // "(equal moles)", "(equimolar amounts)": the reactants in the same number of moles.
    bool EqualAmounts = false;
};

// The question as the reader reads it: subscript digits made plain and the arrow characters
// → and ⟶ written "->"; everything else as it stands.
std::string PlainQuestion(std::string_view question);
// The question, or nothing when it is not of that form or holds a word not read as above.
std::optional<TQuestion> ParseQuestion(std::string_view question);
// Why a question that ParseQuestion refuses cannot be meant as written: a reactant's coefficient
// of 0, or one too large to be meant. Empty where it is refused only for a form not read above.
std::string QuestionFault(std::string_view question);
