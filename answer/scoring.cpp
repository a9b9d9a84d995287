#include "answer/scoring.h"

#include "chem/charge.h"

#include <cstring>

namespace {

bool SameText(const char* a, const char* b) { return std::strncmp(a, b, FieldSize) == 0; }

void ClearField(char* field) { std::memset(field, 0, FieldSize); }

// Clears the formula texts of each pair of substances that agree in formula and charge; each
// substance pairs at most once, since a cleared one only pairs with empty texts. Returns whether
// any pair was cleared; sameCoefficients becomes false where a pair of used slots differs in its
// coefficient.
bool CancelMatches(TEquationText& correctText, TEquationText& answerText, TSide side, bool needAnswerFormula,
                   bool& sameCoefficients) {
    bool matched = false;
    for (int i = 0; i < SlotsPerSide; ++i)
        for (int j = 0; j < SlotsPerSide; ++j) {
            char* answerFormula = answerText.Formula(side, i);
            if (needAnswerFormula && answerFormula[0] == '\0')
                continue;
            if (SameText(answerFormula, correctText.Formula(side, j)) &&
                SameText(answerText.Charge(side, i), correctText.Charge(side, j))) {
                matched = true;
                if (answerFormula[0] != '\0' &&
                    answerText.Coefficient(side, i) != correctText.Coefficient(side, j))
                    sameCoefficients = false;
                ClearField(answerFormula);
                ClearField(correctText.Formula(side, j));
            }
        }
    return matched;
}

bool SideCleared(const TEquationText& correctText, const TEquationText& answerText, TSide side) {
    for (int i = 0; i < SlotsPerSide; ++i)
        if (correctText.Formula(side, i)[0] != '\0' || answerText.Formula(side, i)[0] != '\0')
            return false;
    return true;
}

} // namespace

void BuildTexts(const TReaction& reaction, const TEquation& answer, TEquationText& correctText,
                TEquationText& answerText) {
    correctText = EquationText(reaction);
    answerText = answer.ToText();
}

int ScoreAnswer(TEquationText& correctText, TEquationText& answerText, TEquationMode mode) {
    for (int i = 0; i < SlotsPerSide; ++i)
        for (TSide side : {TSide::Reactants, TSide::Products}) {
            ChargeToSigned(correctText.Charge(side, i));
            ChargeToSigned(answerText.Charge(side, i));
        }
    for (int i = 0; i < SlotsPerSide; ++i)
        for (TSide side : {TSide::Reactants, TSide::Products}) {
            char* charge = answerText.Charge(side, i);
            const int value = ChargeFromText(charge);
            ClearField(charge);
            WriteChargeDecimal(charge, value);
        }
    // "No reaction" is all or nothing: no species of an equation is part of it, and the reactants
    // written before it are not scored. Right, nothing is left lacking or wrong.
    if (correctText.NoReaction || answerText.NoReaction) {
        if (!correctText.NoReaction || !answerText.NoReaction)
            return 0;
        for (TEquationText* text : {&correctText, &answerText})
            for (int i = 0; i < SlotsPerSide; ++i)
                for (TSide side : {TSide::Reactants, TSide::Products})
                    ClearField(text->Formula(side, i));
        return MaxPoints;
    }
    // Two empty slots with equal charges pair among the reactants, which changes nothing; among the
    // products they must not count as a right product.
    bool sameCoefficients = true;
    CancelMatches(correctText, answerText, TSide::Reactants, false, sameCoefficients);
    const int reactantPoint = SideCleared(correctText, answerText, TSide::Reactants);
    const int matchPoint = CancelMatches(correctText, answerText, TSide::Products, true, sameCoefficients);
    const int productPoint = SideCleared(correctText, answerText, TSide::Products);
    const int points = reactantPoint + matchPoint + productPoint;
    if (points == MaxPoints && mode == TEquationMode::Balanced && !sameCoefficients)
        return MaxPoints - 1;
    return points;
}

int ScoreLive(const TCorrectEquation& correct, const TEquation& answer, TEquationText& correctText,
              TEquationText& answerText) {
    correctText = correct.Text;
    answerText = answer.ToText();
    return ScoreAnswer(correctText, answerText, correct.Mode);
}
