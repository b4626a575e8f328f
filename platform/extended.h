// Extended precision where long double is not the x87 format (WebAssembly's
// is 128-bit, in software): a long double kept rounded to x87's 64-bit
// significand and exponent range after every step, so that conversions and
// sums give the same results as on Linux and Windows.
#pragma once

#include <cfloat>
#include <limits>
#include <type_traits>

static_assert(LDBL_MANT_DIG > 64 && LDBL_MAX_EXP >= 16384, "a long double that holds every x87 value");

namespace x87 {

// The x87 value nearest to value + rest, ties to even, where rest is the
// rounding error of value (smaller than half its last place): rest only
// decides a value that lies halfway between two x87 values.
long double Round(long double value, long double rest = 0);
// Whether value lies exactly halfway between two neighbouring x87 values.
bool Halfway(long double value);

// The four operations, each rounded once, as the x87 unit rounds them.
long double Add(long double a, long double b);
long double Multiply(long double a, long double b);
long double Divide(long double a, long double b);

// A plain number type, which converts to Extended.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

}  // namespace x87

class Extended {
public:
    Extended() = default;
    template <x87::Arithmetic T>
    Extended(T value) : value_(x87::Round(static_cast<long double>(value)))
    {}
    operator long double() const { return value_; }

    Extended operator-() const { return Raw(-value_); }
    friend Extended operator+(Extended a, Extended b) { return Raw(x87::Add(a.value_, b.value_)); }
    friend Extended operator-(Extended a, Extended b) { return Raw(x87::Add(a.value_, -b.value_)); }
    friend Extended operator*(Extended a, Extended b) { return Raw(x87::Multiply(a.value_, b.value_)); }
    friend Extended operator/(Extended a, Extended b) { return Raw(x87::Divide(a.value_, b.value_)); }
    // With a plain number on either side, so that it is not taken for a long double.
    template <x87::Arithmetic T>
    friend Extended operator+(Extended a, T b)
    {
        return a + Extended(b);
    }
    template <x87::Arithmetic T>
    friend Extended operator+(T a, Extended b)
    {
        return Extended(a) + b;
    }
    template <x87::Arithmetic T>
    friend Extended operator-(Extended a, T b)
    {
        return a - Extended(b);
    }
    template <x87::Arithmetic T>
    friend Extended operator-(T a, Extended b)
    {
        return Extended(a) - b;
    }
    template <x87::Arithmetic T>
    friend Extended operator*(Extended a, T b)
    {
        return a * Extended(b);
    }
    template <x87::Arithmetic T>
    friend Extended operator*(T a, Extended b)
    {
        return Extended(a) * b;
    }
    template <x87::Arithmetic T>
    friend Extended operator/(Extended a, T b)
    {
        return a / Extended(b);
    }
    template <x87::Arithmetic T>
    friend Extended operator/(T a, Extended b)
    {
        return Extended(a) / b;
    }

private:
    // A value already rounded.
    static Extended Raw(long double value)
    {
        Extended e;
        e.value_ = value;
        return e;
    }
    long double value_ = 0;
};

// The x87 format's limits.
template <>
class std::numeric_limits<Extended> : public std::numeric_limits<long double> {
public:
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static Extended max() { return 0x1.fffffffffffffffep16383L; }
    static Extended min() { return 0x1p-16382L; }
    static Extended lowest() { return -max(); }
    static Extended epsilon() { return 0x1p-63L; }
    static Extended denorm_min() { return 0x1p-16445L; }
    static Extended infinity() { return std::numeric_limits<long double>::infinity(); }
    static Extended quiet_NaN() { return std::numeric_limits<long double>::quiet_NaN(); }
};
