#pragma once
// The atoms of a formula text: element symbols of the keyboard, counts after an element or a
// closing parenthesis, and groups in parentheses, which may hold groups of their own
// ("Ca3(PO4)2" holds 3 Ca, 2 P and 8 O).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TAtoms {
    // Each element once, in the order of its first appearance, with its count.
    std::vector<std::pair<std::string, long long>> Counts;
    // What is wrong with the formula; empty when it was read.
    std::string Fault;
};

TAtoms FormulaAtoms(std::string_view formula);
