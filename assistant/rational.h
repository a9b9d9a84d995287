#pragma once
// Exact fractions of 64-bit integers for the balance check. An operation whose result does not
// fit throws std::overflow_error, so a result is never wrong.

#include <limits>
#include <numeric>
#include <stdexcept>

class TRational {
public:
    TRational(long long numerator = 0, long long denominator = 1) : Num(numerator), Den(denominator) {
        Normalize();
    }

    long long Numerator() const { return Num; }
    long long Denominator() const { return Den; }
    bool IsZero() const { return Num == 0; }
    int Sign() const { return (Num > 0) - (Num < 0); }

    friend TRational operator*(const TRational& a, const TRational& b) {
        return {Checked(Mul(a.Num, b.Num)), Checked(Mul(a.Den, b.Den))};
    }
    friend TRational operator/(const TRational& a, const TRational& b) {
        if (b.Num == 0)
            throw std::domain_error("division by zero");
        return {Checked(Mul(a.Num, b.Den)), Checked(Mul(a.Den, b.Num))};
    }
    friend TRational operator-(const TRational& a, const TRational& b) {
        long long g = std::gcd(a.Den, b.Den);
        long long den = Checked(Mul(a.Den / g, b.Den));
        return {Checked(Sub(Mul(a.Num, den / a.Den), Mul(b.Num, den / b.Den))), den};
    }

private:
    long long Num;
    long long Den;

    // Intermediate results travel as long long with an overflow flag folded in by Checked.
    struct TWide {
        long long Value;
        bool Overflow;
    };
    static TWide Mul(long long a, long long b) {
        long long r = 0;
        bool overflow = __builtin_mul_overflow(a, b, &r);
        return {r, overflow};
    }
    static TWide Sub(TWide a, TWide b) {
        long long r = 0;
        bool overflow = a.Overflow || b.Overflow || __builtin_sub_overflow(a.Value, b.Value, &r);
        return {r, overflow};
    }
    static long long Checked(TWide w) {
        // The most negative value has no positive counterpart, so it counts as too large too.
        if (w.Overflow || w.Value == std::numeric_limits<long long>::min())
            throw std::overflow_error("the numbers are too large");
        return w.Value;
    }

    void Normalize() {
        if (Den == 0)
            throw std::domain_error("division by zero");
        if (Num == std::numeric_limits<long long>::min() || Den == std::numeric_limits<long long>::min())
            throw std::overflow_error("the numbers are too large");
        if (Den < 0) {
            Num = -Num;
            Den = -Den;
        }
        long long g = std::gcd(Num, Den);
        if (g > 1) {
            Num /= g;
            Den /= g;
        }
    }
};
