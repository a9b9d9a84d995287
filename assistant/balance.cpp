#include "assistant/balance.h"

#include "assistant/formula_atoms.h"
#include "assistant/rational.h"
#include "chem/limits.h"
#include "chem/notation.h"

#include <algorithm>
#include <numeric>

namespace {

using TMatrix = std::vector<std::vector<TRational>>;

// The most an equation of the program holds; the search below grows as 2 to the power of it.
constexpr std::size_t MaxSpecies = 2 * SlotsPerSide;

// Brings a to reduced row echelon form and returns its pivot columns.
std::vector<std::size_t> ReduceRows(TMatrix& a, std::size_t n) {
    std::vector<std::size_t> pivots;
    std::size_t rank = 0;
    for (std::size_t c = 0; c < n && rank < a.size(); ++c) {
        std::size_t p = rank;
        while (p < a.size() && a[p][c].IsZero())
            ++p;
        if (p == a.size())
            continue;
        std::swap(a[p], a[rank]);
        TRational pivot = a[rank][c];
        for (TRational& x : a[rank])
            x = x / pivot;
        for (std::size_t r = 0; r < a.size(); ++r)
            if (r != rank && !a[r][c].IsZero()) {
                TRational f = a[r][c];
                for (std::size_t k = 0; k < n; ++k)
                    a[r][k] = a[r][k] - f * a[rank][k];
            }
        pivots.push_back(c);
        ++rank;
    }
    return pivots;
}

// The basis of the null space of the given columns of m, each vector over those columns.
std::vector<std::vector<TRational>> NullSpace(const TMatrix& m, const std::vector<std::size_t>& columns) {
    TMatrix a;
    for (const auto& row : m) {
        std::vector<TRational> r;
        r.reserve(columns.size());
        for (std::size_t c : columns)
            r.push_back(row[c]);
        a.push_back(r);
    }
    std::size_t n = columns.size();
    std::vector<std::size_t> pivots = ReduceRows(a, n);
    std::vector<std::vector<TRational>> basis;
    for (std::size_t free = 0; free < n; ++free) {
        if (std::find(pivots.begin(), pivots.end(), free) != pivots.end())
            continue;
        std::vector<TRational> v(n);
        v[free] = 1;
        for (std::size_t i = 0; i < pivots.size(); ++i)
            v[pivots[i]] = TRational(0) - a[i][free];
        basis.push_back(v);
    }
    return basis;
}

// A rational vector scaled to the smallest integers of the same signs.
std::vector<long long> SmallestIntegers(const std::vector<TRational>& v) {
    long long scale = 1;
    for (const TRational& x : v)
        scale = (TRational(scale) * TRational(x.Denominator()) / TRational(std::gcd(scale, x.Denominator())))
                    .Numerator();
    std::vector<long long> integers;
    long long divisor = 0;
    for (const TRational& x : v) {
        integers.push_back((x * TRational(scale)).Numerator());
        divisor = std::gcd(divisor, integers.back());
    }
    for (long long& x : integers)
        x /= divisor;
    return integers;
}

// The balances of smallest support (the edges of the cone of all balances), each in smallest
// positive integers over all species. Every balance is a positive combination of them, so a
// strictly positive balance exists exactly when together they use every species.
std::vector<std::vector<long long>> ElementaryBalances(const TMatrix& m, std::size_t species) {
    std::vector<std::vector<long long>> modes;
    for (unsigned mask = 1; mask < (1u << species); ++mask) {
        std::vector<std::size_t> columns;
        for (std::size_t c = 0; c < species; ++c)
            if (mask & (1u << c))
                columns.push_back(c);
        std::vector<std::vector<TRational>> basis = NullSpace(m, columns);
        if (basis.size() != 1)
            continue;
        const std::vector<TRational>& v = basis[0];
        int sign = v[0].Sign();
        if (sign == 0 ||
            !std::all_of(v.begin(), v.end(), [&](const TRational& x) { return x.Sign() == sign; }))
            continue;
        std::vector<long long> small = SmallestIntegers(v);
        std::vector<long long> mode(species, 0);
        for (std::size_t i = 0; i < columns.size(); ++i)
            mode[columns[i]] = small[i] * sign;
        modes.push_back(mode);
    }
    return modes;
}

bool Covers(const std::vector<std::vector<long long>>& modes, std::size_t species) {
    for (std::size_t c = 0; c < species; ++c)
        if (std::none_of(modes.begin(), modes.end(), [c](const auto& mode) { return mode[c] > 0; }))
            return false;
    return true;
}

struct TRow {
    std::string Name; // an element, or empty for the charge
    std::vector<TRational> Values;
};

std::string DoesNotBalance(const TRow& row) {
    return row.Name.empty() ? "the charge does not balance" : row.Name + " does not balance";
}

// A row whose values all have one sign (or are zero) can only balance at zero.
std::string OneSided(const TRow& row) {
    bool reactants =
        std::any_of(row.Values.begin(), row.Values.end(), [](const TRational& x) { return x.Sign() > 0; });
    bool products =
        std::any_of(row.Values.begin(), row.Values.end(), [](const TRational& x) { return x.Sign() < 0; });
    if (reactants == products)
        return {};
    if (row.Name.empty())
        return DoesNotBalance(row);
    return row.Name + " is only on the " + (reactants ? "reactant" : "product") + " side";
}

// The balance of the equation whose elementary balances cover every species: their sum, in
// smallest integers.
TBalance Covered(const TMatrix& m, const std::vector<std::vector<long long>>& modes, std::size_t species) {
    std::vector<std::size_t> all(species);
    std::iota(all.begin(), all.end(), 0);
    TBalance balance;
    balance.Reactions = static_cast<int>(NullSpace(m, all).size());
    balance.Coefficients.assign(species, 0);
    for (const auto& mode : modes)
        for (std::size_t c = 0; c < species; ++c)
            if (__builtin_add_overflow(balance.Coefficients[c], mode[c], &balance.Coefficients[c]))
                throw std::overflow_error("the numbers are too large");
    long long divisor = 0;
    for (long long x : balance.Coefficients)
        divisor = std::gcd(divisor, x);
    for (long long& x : balance.Coefficients)
        x /= divisor;
    return balance;
}

TBalance Decide(const std::vector<TRow>& rows, const std::vector<std::string>& names) {
    std::size_t species = names.size();
    TMatrix m;
    for (const TRow& row : rows)
        m.push_back(row.Values);
    std::vector<std::vector<long long>> modes = ElementaryBalances(m, species);
    if (Covers(modes, species))
        return Covered(m, modes, species);
    for (const TRow& row : rows)
        if (std::string reason = OneSided(row); !reason.empty())
            return {reason, {}, 0};
    // Where some species balance among themselves, the others are named: they can only be left out.
    if (!modes.empty()) {
        std::string zero;
        for (std::size_t c = 0; c < species; ++c)
            if (std::none_of(modes.begin(), modes.end(), [c](const auto& mode) { return mode[c] > 0; }))
                zero += (zero.empty() ? "" : " and ") + names[c];
        return {zero + " can only have a coefficient of 0", {}, 0};
    }
    // Name the first row that, taken with the rows before it, leaves no balance.
    for (std::size_t k = 1; k <= rows.size(); ++k) {
        TMatrix prefix(m.begin(), m.begin() + static_cast<std::ptrdiff_t>(k));
        if (!Covers(ElementaryBalances(prefix, species), species))
            return {DoesNotBalance(rows[k - 1]), {}, 0};
    }
    return {"it cannot be balanced", {}, 0};
}

// The species of the equation in notation, reactants first; why not, where one is written twice.
std::string Names(const std::vector<TSpecies>& all, std::size_t reactantCount,
                  std::vector<std::string>& names) {
    for (std::size_t c = 0; c < all.size(); ++c) {
        names.push_back(SpeciesNotation(all[c].Formula, std::to_string(all[c].Charge).c_str()));
        for (std::size_t d = 0; d < c; ++d)
            if (all[d] == all[c]) {
                bool reactants = c < reactantCount, sameSide = reactants == (d < reactantCount);
                return names[c] + (sameSide ? std::string(" is written twice on the ") +
                                                  (reactants ? "reactant" : "product") + " side"
                                            : std::string(" is written on both sides"));
            }
    }
    return {};
}

// A row for each element and one for the charge, reactants counted positive and products
// negative; why not, where a formula cannot be read.
std::string Rows(const std::vector<TSpecies>& all, std::size_t reactantCount, std::vector<TRow>& rows) {
    TRow charge{"", {}};
    for (std::size_t c = 0; c < all.size(); ++c) {
        TAtoms atoms = FormulaAtoms(all[c].Formula);
        if (!atoms.Fault.empty())
            return atoms.Fault;
        long long sign = c < reactantCount ? 1 : -1;
        for (const auto& [element, count] : atoms.Counts) {
            const std::string& name = element;
            auto row = std::find_if(rows.begin(), rows.end(), [&](const TRow& r) { return r.Name == name; });
            if (row == rows.end())
                row = rows.insert(rows.end(), TRow{element, std::vector<TRational>(all.size())});
            row->Values[c] = TRational(sign * count);
        }
        charge.Values.push_back(TRational(sign * all[c].Charge));
    }
    rows.push_back(charge);
    return {};
}

} // namespace

TBalance Balance(const TSpeciesEquation& equation) {
    if (equation.Reactants.empty())
        return {"the equation has no reactants", {}, 0};
    if (equation.Products.empty())
        return {"the equation has no products", {}, 0};
    std::vector<TSpecies> all = equation.Reactants;
    all.insert(all.end(), equation.Products.begin(), equation.Products.end());
    if (all.size() > MaxSpecies)
        return {"the equation has more than " + std::to_string(MaxSpecies) + " species", {}, 0};
    std::vector<std::string> names;
    if (std::string fault = Names(all, equation.Reactants.size(), names); !fault.empty())
        return {fault, {}, 0};
    std::vector<TRow> rows;
    if (std::string fault = Rows(all, equation.Reactants.size(), rows); !fault.empty())
        return {fault, {}, 0};
    try {
        return Decide(rows, names);
    } catch (const std::exception&) {
        return {"the counts are too large to balance", {}, 0};
    }
}

std::optional<std::string> CannotBalanceReason(const TEquationText& text) {
    // "No reaction" has nothing to balance.
    if (text.NoReaction)
        return std::nullopt;
    TBalance balance = Balance(SpeciesEquation(text));
    if (balance.Sound())
        return std::nullopt;
    return balance.Reason;
}
