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

TEST(VersionNameTest, VersionsAreLetteredFromA) {
    EXPECT_EQ(VersionName(0), "Version A");
    EXPECT_EQ(VersionName(5), "Version F");
}

} // namespace
