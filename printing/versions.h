#pragma once
// Versions of one quiz, so that neighbours cannot copy: version A asks the questions in the
// list's order, each other version in an order of its own that moves every question where the
// number of questions allows.

#include <cstddef>
#include <random>
#include <string>
#include <vector>

inline constexpr int MinVersions = 2;
inline constexpr int MaxVersions = 6;

// One version's order: the position in the list of each of its questions, in turn.
using TVersionOrder = std::vector<std::size_t>;

// count orders of questions questions (count within MinVersions to MaxVersions). The first is
// the list's order; each later one is, of the orders no earlier version has, one that leaves the
// fewest questions in their place, drawn with random. Only when every order is taken does a
// version repeat one, still leaving as few questions in place as it can.
std::vector<TVersionOrder> VersionOrders(std::size_t questions, int count, std::mt19937& random);

// "Version A" for version 0, "Version B" for 1 and so on.
std::string VersionName(int version);
