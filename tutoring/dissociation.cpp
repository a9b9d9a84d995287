#include "tutoring/dissociation.h"

#include "tutoring/charge_choice.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }

bool HoldsElement(std::vector<TSymbol>::const_iterator begin, std::vector<TSymbol>::const_iterator end) {
    return std::any_of(begin, end, [](const TSymbol& s) { return IsCapital(s.Char); });
}

// The symbols before the charge.
std::size_t BodyLength(const std::vector<TSymbol>& s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1].Kind == skSuperscript)
        --n;
    return n;
}

bool AllSubscripts(const std::vector<TSymbol>& s, std::size_t begin, std::size_t end) {
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(begin),
                       s.begin() + static_cast<std::ptrdiff_t>(end),
                       [](const TSymbol& c) { return c.Kind == skSubscript; });
}

} // namespace

bool IsCutAllowed(const TFormula& compound, int k) {
    const std::vector<TSymbol>& s = compound.Symbols;
    const int n = compound.Length();
    if (k < 0 || k >= n - 1)
        return false;
    if (IsCapital(s[static_cast<std::size_t>(k)].Char) && IsSmall(s[static_cast<std::size_t>(k) + 1].Char))
        return false;
    bool openBefore = false;
    for (int i = 0; i <= k; ++i)
        openBefore = openBefore || s[static_cast<std::size_t>(i)].Char == '(';
    bool closeAfter = false;
    for (int i = k + 1; i < n; ++i)
        closeAfter = closeAfter || s[static_cast<std::size_t>(i)].Char == ')';
    if (openBefore && closeAfter)
        return false;
    // A part that is only a count or a charge is no species.
    return HoldsElement(s.begin(), s.begin() + k + 1) && HoldsElement(s.begin() + k + 1, s.end());
}

void Tidy(TFormula& species) {
    std::vector<TSymbol>& s = species.Symbols;
    if (!s.empty() && s.front().Kind == skSubscript)
        s.erase(s.begin());
    const std::size_t body = BodyLength(s);
    if (body == 0 || s.front().Char != '(')
        return;
    std::size_t close = 1;
    while (close < body && s[close].Char != ')')
        ++close;
    if (close == body || !AllSubscripts(s, close + 1, body))
        return;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(close), s.begin() + static_cast<std::ptrdiff_t>(body));
    s.erase(s.begin());
}

void TidyLoneElement(TFormula& species, const std::vector<std::string>& ions) {
    std::vector<TSymbol>& s = species.Symbols;
    const std::size_t body = BodyLength(s);
    if (body == 0 || !IsCapital(s[0].Char))
        return;
    const std::size_t symbol = body > 1 && IsSmall(s[1].Char) ? 2 : 1;
    if (symbol == body || !AllSubscripts(s, symbol, body))
        return;
    if (std::find(ions.begin(), ions.end(), species.Text().substr(0, body)) != ions.end())
        return;
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(symbol), s.begin() + static_cast<std::ptrdiff_t>(body));
}

TDissociation::TDissociation(const TReaction& reaction, const TEquation& answer, TSide side, int index)
    : Side(side), Index(index) {
    answer.CopyTo(WorkEquation);
    for (const TSubstance* slots : {reaction.Reactants, reaction.Products})
        for (int i = 0; i < SlotsPerSide; ++i)
            if (*slots[i].Formula && slots[i].Charge != 0)
                CorrectIons.push_back(FieldContents(slots[i].Formula));
    Original.Symbols = WorkSide()[static_cast<std::size_t>(index)].Symbols;
}

void TDissociation::PlaceLine(const std::vector<int>& symbolWidths, int x) {
    if (Done || symbolWidths.empty())
        return;
    int place = TextX;
    int best = -1;
    for (int i = 0; i < static_cast<int>(symbolWidths.size()); ++i) {
        place += symbolWidths[static_cast<std::size_t>(i)];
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
        Line += symbolWidths[static_cast<std::size_t>(i)];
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
    TFormula& first = side[static_cast<std::size_t>(Index)];
    TFormula second;
    second.Symbols.assign(first.Symbols.begin() + Cut + 1, first.Symbols.end());
    first.Symbols.erase(first.Symbols.begin() + Cut + 1, first.Symbols.end());
    Tidy(first);
    Tidy(second);
    TidyLoneElement(second, CorrectIons);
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
    ApplyCharge(WorkSide()[static_cast<std::size_t>(Index + n - 1)], choice);
}
