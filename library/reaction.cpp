#include "library/reaction.h"

#include "chem/charge.h"
#include "library/text_encoding.h"

#include <cstring>

TReaction::TReaction(std::string_view question, std::int32_t type) : Type(type) {
    std::size_t length = Utf8CutLength(question.substr(0, question.find('\0')), QuestionSize - 1);
    std::memcpy(Question, question.data(), length);
}

namespace {

bool SideEmpty(const TSubstance* side) {
    for (int i = 0; i < SlotsPerSide; ++i)
        if (side[i].Formula[0] != '\0')
            return false;
    return true;
}

} // namespace

bool IsNoReaction(const TReaction& reaction) {
    return reaction.Products[0].Charge == NoReactionMark && SideEmpty(reaction.Products) &&
           !SideEmpty(reaction.Reactants);
}

void MarkNoReaction(TReaction& reaction) {
    for (TSubstance& product : reaction.Products)
        product = TSubstance{};
    reaction.Products[0].Charge = NoReactionMark;
}

TEquationText EquationText(const TReaction& reaction) {
    TEquationText text;
    text.NoReaction = IsNoReaction(reaction);
    const TSubstance* sides[2] = {reaction.Reactants, reaction.Products};
    for (TSide side : {TSide::Reactants, TSide::Products})
        for (int i = 0; i < SlotsPerSide; ++i) {
            const TSubstance& substance = sides[side == TSide::Products][i];
            std::memcpy(text.Formula(side, i), substance.Formula, strnlen(substance.Formula, FieldSize - 1));
            // The mark is no charge of any species.
            const bool mark = text.NoReaction && side == TSide::Products && i == 0;
            WriteChargeDecimal(text.Charge(side, i), mark ? 0 : substance.Charge, FieldSize);
        }
    return text;
}

static bool SameSlots(const TSubstance* a, const TSubstance* b) {
    for (int i = 0; i < SlotsPerSide; ++i)
        if (std::strncmp(a[i].Formula, b[i].Formula, FieldSize) != 0 || a[i].Charge != b[i].Charge)
            return false;
    return true;
}

bool operator==(const TReaction& a, const TReaction& b) {
    return a.Type == b.Type && a.QuestionText() == b.QuestionText() && SameSlots(a.Reactants, b.Reactants) &&
           SameSlots(a.Products, b.Products);
}

std::string QuestionKey(std::string_view question) {
    std::string key;
    for (char c : question)
        if (c != ' ')
            key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

TReactionList CopyOf(const TReactionList& list) {
    TReactionList copy;
    copy.reserve(list.size());
    for (const auto& record : list)
        copy.push_back(std::make_unique<TReaction>(*record));
    return copy;
}

std::vector<std::size_t> ListedOrder(const TReactionList& reactions, const TTypeSelection& shown) {
    std::vector<std::size_t> order;
    for (std::int32_t type = 0; type < ReactionTypeCount; ++type)
        if (shown[static_cast<std::size_t>(type)] == 1)
            for (std::size_t i = 0; i < reactions.size(); ++i)
                if (reactions[i]->Type == type)
                    order.push_back(i);
    return order;
}
