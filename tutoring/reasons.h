#pragma once
// Why a substance of the student's answer does not belong, where the assistant derives the
// question, its derivation agrees with the reaction's answer and it says for certain: a spectator
// ion, a soluble strong electrolyte written whole, an ion written for a substance that stays
// whole, or an acid written as a product that breaks down into a gas and water. Anywhere else
// there is no reason: a guessed one is worse than none.

#include "assistant/species.h"
#include "chem/equation.h"
#include "library/reaction.h"

#include <optional>
#include <string>

struct TReason {
    // The species the reason is about, written first.
    TSpecies Subject;
    // What follows it: " is a spectator ion: it is on both sides of ...".
    std::string Text;
    // The substance the reason is given for is to be deleted, not entered again.
    bool DeleteOnly = false;
};

// The reason why wrong, a substance of the side of the student's answer, does not belong.
std::optional<TReason> WrongSubstanceReason(const TReaction& reaction, const TFormula& wrong, TSide side);
