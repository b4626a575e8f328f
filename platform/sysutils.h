// The layer's basic types, errors and conversions: nothing here needs a window.
#pragma once

#include <cfloat>
#include <exception>
#include <string>

// Text as the programs hold it: 8-bit characters in the Windows-1250 code page.
using AnsiString = std::string;

// The platform's extended precision: the x87 format with a 64-bit significand,
// long double where that is the x87 format, else kept so in software.
#if LDBL_MANT_DIG == 64
using Extended = long double;
#else
#include "extended.h"
#endif

// The base class of every error the layer raises; Message is what the user sees.
class Exception : public std::exception {
public:
    explicit Exception(AnsiString message);
    const char* what() const noexcept override;

    AnsiString Message;
};

// A text that does not convert to a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Number settings of the user's locale, read once when the program starts.
struct TFormatSettings {
    char DecimalSeparator;
};
extern TFormatSettings FormatSettings;

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG, as
// the C library reads them; in a browser, whose LANG is the page's language,
// as the browser writes numbers in that language); "." when it cannot be read.
char LocaleDecimalSeparator();

// Text to number and back, with FormatSettings.DecimalSeparator.
// StrToFloat raises EConvertError for a text that is not a number.
Extended StrToFloat(const AnsiString& text);
AnsiString FloatToStr(Extended value);

// Windows-1250 text as UTF-8, for the toolkit, and back: a character the
// code page lacks comes back as "?", and so does each bad sequence of a text
// that is not UTF-8 (an overlong form, a surrogate, a code point beyond
// U+10FFFF, a stray continuation byte, a cut character), one "?" for each.
std::string Cp1250ToUtf8(const AnsiString& text);
AnsiString Utf8ToCp1250(const std::string& text);
