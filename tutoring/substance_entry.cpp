#include "tutoring/substance_entry.h"

#include "tutoring/hints.h"
#include "tutoring/reasons.h"
#include "tutoring/searches.h"

#include <algorithm>

namespace {

TEquation Copied(const TEquation& equation) {
    TEquation copy;
    equation.CopyTo(copy);
    return copy;
}

} // namespace

TSubstanceEntry::TSubstanceEntry(const TEquation& answer, TSide side, int index)
    : ShownEquation(Copied(answer)), Work(Copied(answer)), Side(side), Index(index),
      EntryKeyboard(EditedFormula()) {}

const TFormula* TSubstanceEntry::Wrong() const {
    if (Adds())
        return nullptr;
    return &ShownEquation.Formulas(Side)[static_cast<std::size_t>(Index)];
}

TLines TSubstanceEntry::Message(const TReaction& reaction) const {
    const bool reactantSide = Side == TSide::Reactants;
    if (Adds())
        return MissingSubstanceLines(reactantSide);
    const std::optional<TReason> reason = Reason(reaction);
    const TWrongSubstance wrong = IsRepeated(ShownEquation.Formulas(Side), Index) ? TWrongSubstance::Repeated
                                  : reason && reason->DeleteOnly                  ? TWrongSubstance::Delete
                                                                                  : TWrongSubstance::Reenter;
    TLines lines = WrongSubstanceLines(*Wrong(), reactantSide, wrong);
    if (reason)
        lines.push_back(ReasonLine(*reason));
    return lines;
}

std::optional<TReason> TSubstanceEntry::Reason(const TReaction& reaction) const {
    if (Adds())
        return std::nullopt;
    return WrongSubstanceReason(reaction, *Wrong(), Side);
}

TLines TSubstanceEntry::Hints(const TReaction& reaction) const {
    return Adds() ? TextLines(MissingSubstanceHints(reaction, ShownEquation, Side)) : TLines{};
}

void TSubstanceEntry::CmOk(TEquation& answer) {
    if (Entry().Symbols.empty()) {
        if (!Adds())
            CmDeleteFormula(answer);
        return;
    }
    if (Adds()) {
        std::vector<TFormula>& side = WorkSide();
        auto empty =
            std::find_if(side.rbegin(), side.rend(), [](const TFormula& f) { return f.Symbols.empty(); });
        if (empty != side.rend())
            NewEntry.CopyTo(*empty);
        else if (side.size() < SlotsPerSide)
            side.push_back(NewEntry);
        if (Side == TSide::Products)
            Work.ArrowEntered = true;
    }
    Work.CopyTo(answer);
}

void TSubstanceEntry::CmDeleteFormula(TEquation& answer) {
    // The deletion is made on a copy: the work copy's formula stays where the entry's view and
    // keyboard borrow it.
    TEquation result = Copied(Work);
    if (!Adds())
        result.Formulas(Side).erase(result.Formulas(Side).begin() + Index);
    result.CopyTo(answer);
}
