// The x87 format's rounding done in software on a wider long double.
#include "extended.h"

#include <cmath>

namespace x87 {
namespace {

// The exponent of the last place of an x87 value near |value| (2^-16445 at
// least, the smallest subnormal's), and |value| in units of that place.
int LastPlace(long double magnitude, long double& units)
{
    int exponent = 0;
    std::frexp(magnitude, &exponent);  // magnitude = m * 2^exponent, 0.5 <= m < 1
    int place = exponent - 64 < -16445 ? -16445 : exponent - 64;
    units = std::ldexp(magnitude, -place);  // exact: a power of two
    return place;
}

}  // namespace

long double Round(long double value, long double rest)
{
    if (value == 0 || !std::isfinite(value))
        return value;
    bool negative = std::signbit(value);
    long double units = 0;
    int place = LastPlace(std::fabs(value), units);
    long double whole = std::trunc(units);
    long double fraction = units - whole;  // exact
    long double beyond = negative ? -rest : rest;
    bool up = fraction > 0.5L || (fraction == 0.5L && (beyond > 0 || (beyond == 0 && std::fmod(whole, 2) != 0)));
    long double rounded = std::ldexp(up ? whole + 1 : whole, place);  // infinity past the largest value
    return negative ? -rounded : rounded;
}

bool Halfway(long double value)
{
    if (value == 0 || !std::isfinite(value))
        return false;
    long double units = 0;
    LastPlace(std::fabs(value), units);
    return units - std::trunc(units) == 0.5L;
}

long double Add(long double a, long double b)
{
    long double sum = a + b;
    if (!std::isfinite(sum))
        return sum;
    // The exact error of the sum (Knuth's two-sum).
    long double bb = sum - a;
    long double error = (a - (sum - bb)) + (b - bb);
    return Round(sum, error);
}

long double Multiply(long double a, long double b)
{
    long double product = a * b;
    if (!std::isfinite(product))
        return product;
    return Round(product, std::fma(a, b, -product));  // the exact error
}

long double Divide(long double a, long double b)
{
    long double quotient = a / b;
    if (!std::isfinite(quotient) || b == 0)
        return quotient;
    // The remainder's sign, with b's, tells on which side the true quotient lies.
    long double remainder = std::fma(-quotient, b, a);
    return Round(quotient, std::signbit(b) ? -remainder : remainder);
}

}  // namespace x87
