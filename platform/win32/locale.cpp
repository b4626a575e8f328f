// The user's locale on Windows: the decimal separator of the user's regional
// settings, and numbers read by the C library, whose locale the programs
// never change from "C".
#include <windows.h>

#include <cstdlib>

#include "locale_numbers.h"

char LocaleDecimalSeparator()
{
    wchar_t separator[8] = {};
    int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    // One character of the code page, else the C library's own.
    if (length != 2 || separator[0] >= 0x80)
        return '.';
    return static_cast<char>(separator[0]);
}

Extended CNumber(const std::string& plain) { return std::strtold(plain.c_str(), nullptr); }
