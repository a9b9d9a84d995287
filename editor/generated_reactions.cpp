#include "editor/generated_reactions.h"

#include "assistant/generate.h"

#include <charconv>
#include <unordered_set>

std::optional<std::uint64_t> SeedFromText(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return seed;
}

TGenerateChoice DefaultGenerateChoice() {
    TGenerateChoice choice;
    choice.Types.assign(GeneratedTypes().begin(), GeneratedTypes().end());
    return choice;
}

TGeneratedOffer OfferGenerated(const TReactionList& library, const TGenerateChoice& choice) {
    std::unordered_set<std::string> held;
    for (const auto& record : library)
        held.insert(QuestionKey(record->QuestionText()));
    TGeneratedOffer offer;
    for (const TGeneratedQuestion& made : GenerateQuestions(choice.Types, choice.Count, choice.Seed)) {
        if (!held.insert(QuestionKey(made.Question)).second) {
            ++offer.LeftOut;
            continue;
        }
        // The assistant makes only equations a record holds; one it could not is not offered.
        if (std::optional<TReaction> record = GeneratedReaction(made))
            offer.Reactions.push_back(*record);
    }
    return offer;
}

std::string OfferText(const TGeneratedOffer& offer) {
    const std::size_t n = offer.LeftOut;
    if (offer.Reactions.empty()) {
        if (n == 0)
            return "The assistant made no question of these types.";
        return (n == 1 ? std::string("The question made is")
                       : "All " + std::to_string(n) + " questions made are") +
               " already in the library; nothing was added.";
    }
    std::string text = "Untick any question you do not want; the ticked ones are added to the library.";
    if (n > 0)
        text += n == 1 ? " 1 question already in the library was left out."
                       : " " + std::to_string(n) + " questions already in the library were left out.";
    return text;
}
