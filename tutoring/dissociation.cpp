#include "tutoring/dissociation.h"

#include "tutoring/charge_choice.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

} // namespace

bool IsCutAllowed(const TFormula& compound, int k) {
    const std::vector<TSymbol>& s = compound.Symbols;
    const int n = compound.Length();
    if (k < 0 || k >= n - 1)
        return false;
    if (IsCapital(s[k].Char) && IsSmall(s[k + 1].Char))
        return false;
    bool openBefore = false;
    for (int i = 0; i <= k; ++i)
        openBefore = openBefore || s[i].Char == '(';
    bool closeAfter = false;
    for (int i = k + 1; i < n; ++i)
        closeAfter = closeAfter || s[i].Char == ')';
    return !(openBefore && closeAfter);
}

void Tidy(TFormula& species) {
    std::vector<TSymbol>& s = species.Symbols;
    if (!s.empty() && s.front().Kind == skSubscript)
        s.erase(s.begin());
    std::vector<TSymbol> kept;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].Char == '(')
            continue;
        if (s[i].Char == ')') {
            if (i + 1 < s.size() && s[i + 1].Kind == skSubscript)
                ++i;
            continue;
        }
        kept.push_back(s[i]);
    }
    s = std::move(kept);
}

TDissociation::TDissociation(const TEquation& answer, TSide side, int index) : Side(side), Index(index) {
    answer.CopyTo(WorkEquation);
    Original.Symbols = WorkSide()[index].Symbols;
}

void TDissociation::PlaceLine(const std::vector<int>& symbolWidths, int x) {
    if (Done || symbolWidths.empty())
        return;
    int place = TextX;
    int best = -1;
    for (int i = 0; i < static_cast<int>(symbolWidths.size()); ++i) {
        place += symbolWidths[i];
        const int d = std::abs(x - place);
        if (best < 0 || d < best) {
            best = d;
            Cut = i;
            Line = place;
        }
    }
}

void TDissociation::StepLine(const std::vector<int>& symbolWidths, int step) {
    const int n = static_cast<int>(symbolWidths.size());
    if (Done || n == 0)
        return;
    Cut = std::clamp(Cut + step, 0, n - 1);
    Line = TextX;
    for (int i = 0; i <= Cut; ++i)
        Line += symbolWidths[i];
}

TCutResult TDissociation::Dissociate() {
    if (Done || !IsCutAllowed(Original, Cut))
        return TCutResult::Refused;
    std::vector<TFormula>& side = WorkSide();
    // On a full side an empty substance gives up its place to the second species.
    if (side.size() >= SlotsPerSide) {
        auto empty =
            std::find_if(side.begin(), side.end(), [](const TFormula& f) { return f.Symbols.empty(); });
        if (empty == side.end())
            return TCutResult::NoRoom;
        if (empty - side.begin() < Index)
            --Index;
        side.erase(empty);
    }
    TFormula& first = side[Index];
    TFormula second;
    second.Symbols.assign(first.Symbols.begin() + Cut + 1, first.Symbols.end());
    first.Symbols.erase(first.Symbols.begin() + Cut + 1, first.Symbols.end());
    Tidy(first);
    Tidy(second);
    Species1.Symbols = first.Symbols;
    Species2.Symbols = second.Symbols;
    side.insert(side.begin() + Index + 1, std::move(second));
    Done = true;
    return TCutResult::Done;
}

void TDissociation::ChooseCharge(int n, std::string_view choice) {
    if (!Done)
        return;
    ApplyCharge(n == 1 ? Species1 : Species2, choice);
    ApplyCharge(WorkSide()[Index + n - 1], choice);
}
