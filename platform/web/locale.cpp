// The user's locale in a browser: the decimal separator of the language
// (LC_ALL, LC_NUMERIC, LANG, where the runtime puts the browser's language),
// as the browser's own number formatting writes it; and numbers read in
// software to the x87 format, with no rounding twice.
#include <emscripten.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "locale_numbers.h"

namespace {

// The separator the browser writes in 1.5 for a language tag ("pl-PL"); 0
// when it does not know the language.
EM_JS(int, LanguageDecimalSeparator, (const char* tag), {
    try {
        var language = UTF8ToString(tag);
        if (Intl.NumberFormat.supportedLocalesOf([language]).length == 0)
            return 0;
        var parts = new Intl.NumberFormat(language).formatToParts(1.5);
        for (var i = 0; i < parts.length; ++i)
            if (parts[i].type == "decimal" && parts[i].value.length == 1)
                return parts[i].value.charCodeAt(0);
    } catch (e) {
    }
    return 0;
});

// A locale name ("pl_PL.UTF-8", "C") as a language tag ("pl-PL"); empty for
// the C and POSIX locales.
std::string LanguageTag(std::string name)
{
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return "";
    for (char& c : name)
        if (c == '_')
            c = '-';
    return name;
}

// A plain decimal number ("-12.5e3") as its significant digits and the
// power of ten of the first: 0.ddd times 10^exponent; no digits for zero.
struct Decimal {
    std::string digits;
    long long exponent = 0;
};
Decimal DecimalOf(const std::string& plain)
{
    Decimal d;
    size_t at = plain[0] == '-' || plain[0] == '+' ? 1 : 0;
    long long point = 0;
    bool seenPoint = false;
    for (; at < plain.size() && plain[at] != 'e' && plain[at] != 'E'; ++at) {
        if (plain[at] == '.') {
            seenPoint = true;
            continue;
        }
        if (d.digits.empty() && plain[at] == '0') {
            if (seenPoint)
                --point;
            continue;
        }
        d.digits += plain[at];
        if (!seenPoint)
            ++point;
    }
    if (at < plain.size())
        point += std::atoll(plain.c_str() + at + 1);
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    d.exponent = point;
    return d;
}

// -1, 0 or 1 as |a| is below, equal to or above |b|.
int Compare(const Decimal& a, const Decimal& b)
{
    if (a.digits.empty() || b.digits.empty())
        return int(!a.digits.empty()) - int(!b.digits.empty());
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    int c = a.digits.compare(b.digits);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

char LocaleDecimalSeparator()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* name = std::getenv(variable);
        if (!name || !*name)
            continue;
        std::string tag = LanguageTag(name);
        int separator = tag.empty() ? 0 : LanguageDecimalSeparator(tag.c_str());
        return separator > 0 && separator < 0x80 ? char(separator) : '.';
    }
    return '.';
}

Extended CNumber(const std::string& plain)
{
    // The C library rounds to the wider long double, correctly; rounding that
    // again is right unless it lies halfway between two x87 values, where the
    // digits it dropped decide.
    long double wide = std::strtold(plain.c_str(), nullptr);
    long double rest = 0;
    if (x87::Halfway(wide)) {
        // The halfway value written out exactly: it has at most 65 bits.
        std::vector<char> exact(12100);
        std::snprintf(exact.data(), exact.size(), "%.12000Le", wide);
        int side = Compare(DecimalOf(plain), DecimalOf(exact.data()));
        rest = std::signbit(wide) ? -side : side;
    }
    long double value = x87::Round(wide, rest);
    if (std::isinf(value) && !std::isinf(wide))
        errno = ERANGE;
    return Extended(value);
}
