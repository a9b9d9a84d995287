// Questions made by the assistant: every one of each pool is derived again to its own equation
// under its own type and imports as a library line; a seed gives the same questions everywhere,
// none twice, the common reagents more often.

#include "assistant/generate.h"
#include "assistant/suggest.h"
#include "library/reaction.h"
#include "library/text_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

std::string Lines(const std::vector<TGeneratedQuestion>& questions) {
    std::string text;
    for (const TGeneratedQuestion& q : questions)
        text += TypeText(q.Type) + "\t" + q.Question + "\t" + q.Equation + "\n";
    return text;
}

TEST(GenerateTest, EachPoolIsLargeAndEveryQuestionIsDerivedAgainToItsEquationAndImports) {
    for (std::int32_t type : GeneratedTypes()) {
        const std::vector<TGeneratedQuestion>& pool = GeneratedPool(type);
        std::cout << TypeText(type) << ": " << pool.size() << " questions\n";
        EXPECT_GE(pool.size(), 300u) << TypeText(type);
        std::set<std::string> questions;
        for (const TGeneratedQuestion& q : pool) {
            EXPECT_TRUE(questions.insert(q.Question).second) << q.Question << " twice";
            EXPECT_EQ(q.Type, type) << q.Question;
            TDerivation derivation = Derive(q.Question);
            ASSERT_EQ(derivation.Verdict, TVerdict::Reaction) << q.Question;
            EXPECT_EQ(derivation.Type, type) << q.Question;
            EXPECT_EQ(Notation(derivation.Net), q.Equation) << q.Question;
        }
        TImportedLibrary library = ImportLibraryText(Lines(pool), "pool");
        EXPECT_EQ(library.Faults, std::vector<std::string>{}) << TypeText(type);
        ASSERT_EQ(library.Reactions.size(), pool.size());
        for (std::size_t i = 0; i < pool.size(); ++i) {
            EXPECT_EQ(library.Reactions[i]->QuestionText(), pool[i].Question);
            EXPECT_EQ(library.Reactions[i]->Type, type);
            const std::optional<TReaction> record = GeneratedReaction(pool[i]);
            ASSERT_TRUE(record) << pool[i].Question;
            EXPECT_EQ(*record, *library.Reactions[i]);
        }
    }
}

// The "no reaction" questions: each is derived again as no reaction with every ion left in
// solution, so that the tutor's explanation holds for it, and imports as a "no reaction" record
// filed as precipitation.
TEST(GenerateTest, NoReactionQuestionsAreManyAndEachIsDerivedAgainAsNoReaction) {
    const std::vector<TGeneratedQuestion>& pool = GeneratedPool(NoReactionKind);
    std::cout << "none: " << pool.size() << " questions\n";
    EXPECT_GE(pool.size(), 300u);
    std::set<std::string> questions;
    for (const TGeneratedQuestion& q : pool) {
        EXPECT_TRUE(questions.insert(q.Question).second) << q.Question << " twice";
        EXPECT_EQ(q.Type, rtPrecipitation) << q.Question;
        const TDerivation derivation = Derive(q.Question);
        ASSERT_EQ(derivation.Verdict, TVerdict::NoReaction) << q.Question;
        EXPECT_TRUE(IonsStayInSolution(derivation)) << q.Question;
    }
    TImportedLibrary library = ImportLibraryText(Lines(pool), "pool");
    EXPECT_EQ(library.Faults, std::vector<std::string>{});
    ASSERT_EQ(library.Reactions.size(), pool.size());
    for (const auto& reaction : library.Reactions)
        EXPECT_TRUE(IsNoReaction(*reaction)) << reaction->QuestionText();
    // The textbooks' example is among them.
    EXPECT_TRUE(std::any_of(pool.begin(), pool.end(), [](const TGeneratedQuestion& q) {
        return q.Question == "NaCl(aq) + KNO3(aq) ->" && q.Equation == "NaCl + KNO3 -> NR";
    }));
}

TEST(GenerateTest, ASeedGivesTheSameQuestionsNoneTwiceOfTheTypesAsked) {
    const std::int32_t types[] = {rtRedox, rtAcidBase, rtRedox};
    const std::vector<TGeneratedQuestion> first = GenerateQuestions(types, 500, 42);
    EXPECT_EQ(Lines(first), Lines(GenerateQuestions(types, 500, 42)));
    EXPECT_NE(Lines(first), Lines(GenerateQuestions(types, 500, 43)));
    ASSERT_EQ(first.size(), 500u);
    std::set<std::string> questions;
    std::set<std::int32_t> kinds;
    for (const TGeneratedQuestion& q : first) {
        EXPECT_TRUE(questions.insert(q.Question).second) << q.Question << " twice";
        kinds.insert(q.Type);
    }
    EXPECT_EQ(kinds, (std::set<std::int32_t>{rtRedox, rtAcidBase}));
    // The output of mt19937_64 is fixed by the standard, and so is the draw made from it.
    EXPECT_EQ(GenerateQuestions(types, 1, 42), std::vector<TGeneratedQuestion>{first[0]});

    // Asked for more than a pool holds, the whole pool, each once.
    const std::int32_t precipitation[] = {rtPrecipitation};
    const std::size_t size = GeneratedPool(rtPrecipitation).size();
    EXPECT_EQ(GenerateQuestions(precipitation, size + 10, 7).size(), size);
    EXPECT_TRUE(GenerateQuestions(std::span<const std::int32_t>{}, 5, 7).empty());
}

TEST(GenerateTest, CommonReagentsComeMoreOftenThanTheirShareOfThePool) {
    for (std::int32_t type : GeneratedTypes()) {
        const std::vector<TGeneratedQuestion>& pool = GeneratedPool(type);
        double poolMean = 0;
        for (const TGeneratedQuestion& q : pool)
            poolMean += q.Weight;
        poolMean /= static_cast<double>(pool.size());
        const std::int32_t types[] = {type};
        double drawnMean = 0;
        const std::vector<TGeneratedQuestion> drawn = GenerateQuestions(types, 100, 1);
        for (const TGeneratedQuestion& q : drawn)
            drawnMean += q.Weight;
        drawnMean /= static_cast<double>(drawn.size());
        EXPECT_GT(drawnMean, 1.2 * poolMean) << TypeText(type);
    }
}

} // namespace
