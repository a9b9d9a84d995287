#include "printing/versions.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace {

// Up to this many questions every order is looked at; beyond it orders that move every question
// are so many that a few random draws find a new one.
constexpr std::size_t AllOrdersUpTo = 6;
constexpr int Draws = 1000;

// A number below n (n > 0) from random's output alone: outputs past the largest multiple of n
// are drawn again, so that every number is as likely.
std::size_t Below(std::mt19937& random, std::size_t n) {
    const std::uint64_t range = std::uint64_t{std::mt19937::max()} + 1;
    const std::uint64_t limit = range - range % n;
    std::uint64_t draw = random();
    while (draw >= limit)
        draw = random();
    return static_cast<std::size_t>(draw % n);
}

template <typename T> void Shuffle(std::vector<T>& items, std::mt19937& random) {
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[Below(random, i)]);
}

std::size_t InPlace(const TVersionOrder& order) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        count += order[i] == i;
    return count;
}

// Lower is better: an order no version has yet, then the fewest questions left in place.
std::size_t Cost(const TVersionOrder& order, const std::vector<TVersionOrder>& taken) {
    const bool repeated = std::find(taken.begin(), taken.end(), order) != taken.end();
    return (repeated ? order.size() + 1 : 0) + InPlace(order);
}

TVersionOrder NextOrder(std::size_t questions, const std::vector<TVersionOrder>& taken,
                        std::mt19937& random) {
    TVersionOrder order(questions);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<TVersionOrder> candidates;
    if (questions <= AllOrdersUpTo) {
        do
            candidates.push_back(order);
        while (std::next_permutation(order.begin(), order.end()));
        Shuffle(candidates, random);
    } else {
        for (int i = 0; i < Draws; ++i) {
            Shuffle(order, random);
            candidates.push_back(order);
            if (Cost(order, taken) == 0)
                break;
        }
    }
    return *std::min_element(
        candidates.begin(), candidates.end(),
        [&taken](const TVersionOrder& a, const TVersionOrder& b) { return Cost(a, taken) < Cost(b, taken); });
}

} // namespace

std::vector<TVersionOrder> VersionOrders(std::size_t questions, int count, std::mt19937& random) {
    std::vector<TVersionOrder> orders;
    TVersionOrder listOrder(questions);
    std::iota(listOrder.begin(), listOrder.end(), std::size_t{0});
    orders.push_back(std::move(listOrder));
    while (static_cast<int>(orders.size()) < std::clamp(count, MinVersions, MaxVersions))
        orders.push_back(NextOrder(questions, orders, random));
    return orders;
}

std::string VersionName(int version) { return std::string("Version ") + char('A' + version); }

std::vector<TVersionOrder> SetOrders(std::size_t questions, int count, int set) {
    std::mt19937 random(static_cast<std::uint32_t>(set));
    return VersionOrders(questions, count, random);
}

int DrawSet(std::mt19937& random) {
    constexpr auto sets = static_cast<std::size_t>(MaxSet) - MinSet + 1;
    return MinSet + static_cast<int>(Below(random, sets));
}

std::string VersionLabel(int set, int version) {
    return "Set " + std::to_string(set) + " \u00B7 " + VersionName(version);
}
