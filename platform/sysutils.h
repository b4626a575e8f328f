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

// A program's text as the toolkit shows it (UTF-8), and a typed text back as
// the program holds it. The programs' literals are Windows-1250 where the
// compiler converted them (GCC), and these are then Cp1250ToUtf8 and
// Utf8ToCp1250. A layer built with VCL_UTF8_LITERALS serves programs whose
// literals stayed UTF-8 (clang): it shows Utf8OrCp1250ToUtf8 of a text, and
// keeps a typed text UTF-8 (WellFormedUtf8).
std::string TextToUtf8(const AnsiString& text);
AnsiString Utf8ToText(const std::string& text);

// UTF-8 literals beside Windows-1250 escapes ("M\xC3\xB3j" beside
// "k\xF3\xB3ko"): each well-formed UTF-8 sequence is kept, and every other
// byte read as Windows-1250. A Windows-1250 text whose bytes happen to form
// UTF-8 ("\xD3\xB3", Ó before ł) reads as UTF-8.
std::string Utf8OrCp1250ToUtf8(const std::string& text);
// The text with each bad sequence replaced by one "?", as Utf8ToCp1250 does.
std::string WellFormedUtf8(const std::string& text);
