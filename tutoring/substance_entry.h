#pragma once
// The wrong- and missing-substance dialogs: one substance of the answer entered again on the
// one-formula keyboard, in a copy of the answer that is written back only on "&OK" or "&Delete".

#include "answer/keyboard.h"
#include "chem/equation.h"
#include "library/reaction.h"
#include "tutoring/message_lines.h"
#include "tutoring/reasons.h"

#include <optional>

class TSubstanceEntry {
public:
    // The substance at index of the side is re-entered; with index -1 a missing one is built.
    TSubstanceEntry(const TEquation& answer, TSide side, int index);
    TSubstanceEntry(const TSubstanceEntry&) = delete;
    TSubstanceEntry& operator=(const TSubstanceEntry&) = delete;

    bool Adds() const { return Index < 0; }
    // The answer as it was when the dialog opened.
    const TEquation& Shown() const { return ShownEquation; }
    // The substance that does not belong, as it was; null when one is built.
    const TFormula* Wrong() const;
    const TFormula& Entry() const { return Adds() ? NewEntry : WorkSide()[static_cast<std::size_t>(Index)]; }
    // The dialog's message: which side lacks a substance, or what to do with the substance that
    // does not belong, followed by its reason.
    TLines Message(const TReaction& reaction) const;
    // The reason the substance does not belong, where the assistant derives the question; none
    // where there is no reason for certain, and for a missing one.
    std::optional<TReason> Reason(const TReaction& reaction) const;
    // For a missing substance, the hints "&Hint" shows one by one, about the first substance the
    // side lacked when the dialog opened; none for a substance that does not belong.
    TLines Hints(const TReaction& reaction) const;
    TFormulaKeyboard& Keyboard() { return EntryKeyboard; }
    const TFormulaKeyboard& Keyboard() const { return EntryKeyboard; }

    // "&OK". A re-entered substance takes its place. A built one goes into an empty substance of
    // its side, the last first, else after the last, and never makes a sixth; a product also gets
    // the arrow. Nothing entered leaves no empty substance: a re-entered one is deleted, and
    // nothing is built.
    void CmOk(TEquation& answer);
    // "&Delete", of a re-entered substance: the others keep their order.
    void CmDeleteFormula(TEquation& answer);

private:
    std::vector<TFormula>& WorkSide() { return Work.Formulas(Side); }
    const std::vector<TFormula>& WorkSide() const { return Work.Formulas(Side); }
    TFormula& EditedFormula() { return Adds() ? NewEntry : WorkSide()[static_cast<std::size_t>(Index)]; }

    TEquation ShownEquation;
    TEquation Work;
    TSide Side;
    int Index;
    TFormula NewEntry;
    TFormulaKeyboard EntryKeyboard;
};
