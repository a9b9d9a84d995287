#pragma once
// The dissociation of one compound of the answer into two species: where the split line stands,
// which cuts are allowed, the tidying of both parts and their charges. The work is done
// on a copy of the answer, written back only on "OK".

#include "chem/equation.h"
#include "library/reaction.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* RefusedCutText = "This substance cannot be dissociated in this position.";
inline constexpr const char* NoRoomText = "There is no room for another substance on this side.";
inline constexpr const char* RefusedCutCaption = "Warning";

enum class TCutResult { Done, Refused, NoRoom };

// Whether a cut after symbol k (-1: none chosen) keeps every element symbol and every
// parenthesised group whole and leaves an element on either side of it.
bool IsCutAllowed(const TFormula& compound, int k);
// Drops a leading count digit, and the parentheses and count of a group that is the whole
// species: (OH)2 gives OH, while Al(OH)4 keeps its group.
void Tidy(TFormula& species);
// The second species of a cut that is one element and a count loses the count, which belonged to
// the formula unit (FeCl3 cut after Fe gives Cl), unless the species as it stands is one of ions,
// the formulas of the ions of the correct equation (O2 of a peroxide's O2^2-). An element's
// molecule (Br2, Cl2, H2) is never made of an ion this way.
void TidyLoneElement(TFormula& species, const std::vector<std::string>& ions);

class TDissociation {
public:
    // The compound is formula index of the side of answer; reaction holds the correct equation.
    TDissociation(const TReaction& reaction, const TEquation& answer, TSide side, int index);

    // The split line starts here, before the first symbol.
    static constexpr int FirstLineX = 1;
    // The view draws the compound from this x.
    static constexpr int TextX = 2;

    // A click at x in the split view, given the width of each symbol of the compound: the line
    // goes to the nearest place after a symbol, the earlier on a tie, however far the click.
    void PlaceLine(const std::vector<int>& symbolWidths, int x);
    // The Left or Right arrow key: the line moves one place (step -1 or 1), staying on the compound.
    void StepLine(const std::vector<int>& symbolWidths, int step);
    int SplitIndex() const { return Cut; }
    int LineX() const { return Line; }

    // "&Dissociate". Nothing changes when the cut is not allowed (Refused) or when the side,
    // which holds five, has no room for a second species (NoRoom).
    TCutResult Dissociate();

    // n is 1 or 2. Before the dissociation a choice changes nothing.
    void ChooseCharge(int n, std::string_view choice);

    const TFormula& Compound() const { return Original; }
    const TFormula& Species(int n) const { return n == 1 ? Species1 : Species2; }
    const TEquation& Work() const { return WorkEquation; }
    // "OK": the answer becomes the work copy, the compound replaced by the two species.
    void CmOk(TEquation& answer) const { WorkEquation.CopyTo(answer); }

private:
    std::vector<TFormula>& WorkSide() { return WorkEquation.Formulas(Side); }

    TEquation WorkEquation;
    std::vector<std::string> CorrectIons; // the formulas of the correct equation's ions
    TSide Side;
    int Index;
    TFormula Original;
    TFormula Species1; // display copies; the work copy holds the same at Index and Index + 1
    TFormula Species2;
    int Cut = -1;
    int Line = FirstLineX;
    bool Done = false;
};
