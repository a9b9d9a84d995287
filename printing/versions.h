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

// A set of versions is known by its number, printed on its pages, so that its orders can be
// printed again.
inline constexpr int MinSet = 1000;
inline constexpr int MaxSet = 9999;

// count orders of questions questions (count within MinVersions to MaxVersions). The first is
// the list's order; each later one is, of the orders no earlier version has, one that leaves the
// fewest questions in their place, drawn with random. Only when every order is taken does a
// version repeat one, still leaving as few questions in place as it can. The draws use only
// random's own output, which the language fixes, so the same engine state gives the same
// orders with any compiler; a version's order does not depend on how many follow it.
std::vector<TVersionOrder> VersionOrders(std::size_t questions, int count, std::mt19937& random);
// The orders of set number set: VersionOrders drawn with an engine seeded with set.
std::vector<TVersionOrder> SetOrders(std::size_t questions, int count, int set);
// A new set number, MinSet to MaxSet, drawn with random.
int DrawSet(std::mt19937& random);

// "Version A" for version 0, "Version B" for 1 and so on.
std::string VersionName(int version);
// "Set 4827 \u00B7 Version B": the version with the number of its set.
std::string VersionLabel(int set, int version);
