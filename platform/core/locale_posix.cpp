// The user's locale on a POSIX system: its decimal separator, and numbers
// read in the "C" locale whatever the process has set.
#include <langinfo.h>
#include <locale.h>
#include <cstdlib>
#include <cstring>

#include "locale_numbers.h"

char LocaleDecimalSeparator()
{
    // "" makes the C library read LC_ALL, then LC_NUMERIC, then LANG.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", locale_t(0));
    if (user == locale_t(0))
        return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    char separator = (radix != nullptr && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(user);
    return separator;
}

Extended CNumber(const std::string& plain)
{
    // The "C" locale, so that no setlocale of the process can change a conversion.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtold_l(plain.c_str(), nullptr, c);
}
