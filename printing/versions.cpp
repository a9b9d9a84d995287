#include "printing/versions.h"

#include <algorithm>
#include <numeric>

namespace {

// Up to this many questions every order is looked at; beyond it orders that move every question
// are so many that a few random draws find a new one.
constexpr std::size_t AllOrdersUpTo = 6;
constexpr int Draws = 1000;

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
        std::shuffle(candidates.begin(), candidates.end(), random);
    } else {
        for (int i = 0; i < Draws; ++i) {
            std::shuffle(order.begin(), order.end(), random);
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
