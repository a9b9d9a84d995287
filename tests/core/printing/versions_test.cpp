#include "printing/versions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

std::size_t InPlace(const TVersionOrder& order) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        count += order[i] == i;
    return count;
}

// Every count of questions and versions, with several seeds: every version holds every question
// once, version A is the list's order, no two versions share an order while there are orders
// enough, and each other version moves every question where that is still possible.
TEST(VersionOrdersTest, EveryVersionHoldsEveryQuestionOnceInAnOrderOfItsOwn) {
    for (unsigned seed = 1; seed <= 20; ++seed)
        for (std::size_t questions = 0; questions <= 12; ++questions)
            for (int count = MinVersions; count <= MaxVersions; ++count) {
                SCOPED_TRACE(testing::Message()
                             << seed << " seed, " << questions << " questions, " << count << " versions");
                std::mt19937 random(seed);
                const std::vector<TVersionOrder> orders = VersionOrders(questions, count, random);
                ASSERT_EQ(orders.size(), std::size_t(count));
                TVersionOrder listOrder(questions);
                std::iota(listOrder.begin(), listOrder.end(), std::size_t{0});
                EXPECT_EQ(orders[0], listOrder);
                for (const TVersionOrder& order : orders)
                    EXPECT_TRUE(
                        std::is_permutation(order.begin(), order.end(), listOrder.begin(), listOrder.end()));
                const std::set<TVersionOrder> distinct(orders.begin(), orders.end());
                if (questions >= 3) {
                    EXPECT_EQ(distinct.size(), orders.size());
                }
                // Orders moving every question: 1 of 2 questions, 2 of 3, 9 of 4, plenty beyond.
                const int derangements = questions == 2 ? 1 : questions == 3 ? 2 : questions >= 4 ? 9 : 0;
                for (int v = 1; v < count; ++v) {
                    if (v <= derangements || questions == 2) {
                        EXPECT_EQ(InPlace(orders[static_cast<std::size_t>(v)]), 0u) << "version " << v;
                    } else if (questions == 3) {
                        EXPECT_EQ(InPlace(orders[static_cast<std::size_t>(v)]), 1u) << "version " << v;
                    }
                }
            }
}

TEST(VersionOrdersTest, TheCountIsKeptWithinTwoToSix) {
    std::mt19937 random(7);
    EXPECT_EQ(VersionOrders(5, 1, random).size(), 2u);
    EXPECT_EQ(VersionOrders(5, 9, random).size(), 6u);
}

TEST(VersionOrdersTest, DifferentDrawsGiveDifferentOrders) {
    std::set<TVersionOrder> seen;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        std::mt19937 random(seed);
        seen.insert(VersionOrders(8, 2, random)[1]);
    }
    EXPECT_GT(seen.size(), 5u);
}

// A set's orders are drawn from its number alone, with a mapping of the engine's output that
// no library changes: the orders below are those of set 4827 wherever it is printed.
TEST(SetOrdersTest, ASetNumberGivesItsOrdersAgainWhateverFollows) {
    const std::vector<TVersionOrder> set = SetOrders(5, 4, 4827);
    EXPECT_THAT(set, testing::ElementsAre(TVersionOrder{0, 1, 2, 3, 4}, TVersionOrder{2, 0, 4, 1, 3},
                                          TVersionOrder{1, 0, 4, 2, 3}, TVersionOrder{1, 2, 4, 0, 3}));
    // Beyond six questions orders are shuffled rather than chosen from all of them.
    EXPECT_EQ(SetOrders(8, 2, 4827)[1], (TVersionOrder{5, 3, 1, 4, 7, 0, 2, 6}));
    EXPECT_EQ(SetOrders(5, 4, 4827), set);
    // Fewer versions of the same set are its first ones; another set has orders of its own.
    const std::vector<TVersionOrder> two = SetOrders(5, 2, 4827);
    EXPECT_TRUE(std::equal(two.begin(), two.end(), set.begin()));
    EXPECT_NE(SetOrders(5, 4, 4828), set);
    EXPECT_EQ(SetOrders(12, 3, 1000), SetOrders(12, 3, 1000));
}

TEST(SetOrdersTest, NewSetNumbersHaveFourDigits) {
    std::mt19937 random(3);
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn.insert(DrawSet(random));
    EXPECT_GE(*drawn.begin(), 1000);
    EXPECT_LE(*drawn.rbegin(), 9999);
    EXPECT_GT(drawn.size(), 1500u);
}

TEST(VersionNameTest, VersionsAreLetteredFromAAndLabelledWithTheirSet) {
    EXPECT_EQ(VersionName(0), "Version A");
    EXPECT_EQ(VersionName(5), "Version F");
    EXPECT_EQ(VersionLabel(4827, 1), "Set 4827 \u00B7 Version B");
}

} // namespace
