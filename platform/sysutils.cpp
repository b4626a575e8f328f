#include "sysutils.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "locale_numbers.h"

Exception::Exception(AnsiString message) : Message(std::move(message)) {}

const char* Exception::what() const noexcept { return Message.c_str(); }

// Read once, before the program's own code runs.
TFormatSettings FormatSettings = {LocaleDecimalSeparator()};

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Moves 'at' past the digits there and returns them.
std::string TakeDigits(const AnsiString& text, size_t& at)
{
    size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return text.substr(start, at - start);
}

[[noreturn]] void NotAFloat(const AnsiString& text)
{
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

}  // namespace

Extended StrToFloat(const AnsiString& text)
{
    // Check the text against the accepted form and rewrite it as a plain
    // "C" number ("-12.5e3"), which the C library then rounds correctly.
    size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    std::string plain;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        plain += text[at++];
    std::string whole = TakeDigits(text, at);
    bool separator = at < text.size() && text[at] == FormatSettings.DecimalSeparator;
    std::string fraction;
    if (separator) {
        ++at;
        fraction = TakeDigits(text, at);
    }
    if (whole.empty() && !separator)
        NotAFloat(text);
    plain += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        plain += "." + fraction;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        std::string sign;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            sign = text[at++];
        std::string exponent = TakeDigits(text, at);
        if (!exponent.empty())
            plain += "e" + sign + exponent;
    }
    while (at < text.size() && text[at] == ' ')
        ++at;
    if (at != text.size())
        NotAFloat(text);

    errno = 0;
    Extended value = CNumber(plain);
    // ERANGE also flags a value too small for the normal range; that one is
    // kept (subnormal or zero), only an overflow fails.
    if (errno == ERANGE && std::isinf(value))
        NotAFloat(text);
    return value;
}

AnsiString FloatToStr(Extended value)
{
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";

    // The decimal expansion rounded to 18 significant digits: d.ddd...e+x.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", std::fabs(value));
    // Take the digits whatever the process's locale writes between them.
    std::string digits;
    const char* p = printed;
    for (; *p != 'e'; ++p)
        if (IsDigit(*p))
            digits += *p;
    int exponent = std::atoi(p + 1) + 1;  // the value is 0.ddd... times 10^exponent

    // Round those 18 digits to 15.
    bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits = "1";
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const char separator = FormatSettings.DecimalSeparator;
    AnsiString text = value < 0 ? "-" : "";
    int count = int(digits.size());
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            text += "0";
            text += separator;
            text += std::string(-exponent, '0') + digits;
        } else if (count <= exponent) {
            text += digits + std::string(exponent - count, '0');
        } else {
            text += digits.substr(0, exponent);
            text += separator;
            text += digits.substr(exponent);
        }
    } else {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text += digits.substr(1);
        }
        text += "E" + std::to_string(exponent - 1);
    }
    return text;
}

namespace {

// Windows-1250 bytes 0x80 to 0xFF as Unicode code points; 0 where a byte
// has no character.
const char16_t kCp1250High[128] = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

void AppendUtf8(std::string& utf8, char32_t code)
{
    if (code < 0x80) {
        utf8 += char(code);
    } else if (code < 0x800) {
        utf8 += char(0xC0 | (code >> 6));
        utf8 += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += char(0xE0 | (code >> 12));
        utf8 += char(0x80 | ((code >> 6) & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    } else {
        utf8 += char(0xF0 | (code >> 18));
        utf8 += char(0x80 | ((code >> 12) & 0x3F));
        utf8 += char(0x80 | ((code >> 6) & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    }
}

char32_t Cp1250Code(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    char32_t code = kCp1250High[byte - 0x80];
    return code == 0 ? 0xFFFD : code;  // the replacement character
}

// The code page's byte for a code point, or "?" where it has none.
char ToCp1250(char32_t code)
{
    if (code < 0x80)
        return char(code);
    for (int i = 0; i < 128; ++i)
        if (kCp1250High[i] != 0 && kCp1250High[i] == code)
            return char(0x80 + i);
    return '?';
}

// The UTF-8 sequence that starts at a byte of a text.
struct Utf8Sequence {
    bool good;      // well formed
    size_t length;  // its bytes; for a bad one, the longest start of a
                    // sequence that could still be completed (one at least)
    char32_t code;  // the code point of a good one
};

Utf8Sequence ReadUtf8(const std::string& text, size_t at)
{
    const size_t start = at;
    unsigned char lead = text[at++];
    if (lead < 0x80)
        return {true, 1, lead};
    // How many bytes follow the lead, and the range allowed for the first
    // of them: that range is what rules out overlong forms (E0, F0),
    // surrogates (ED) and code points beyond U+10FFFF (F4).
    int more = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {false, 1, 0};  // a stray continuation byte, or a byte no character starts with
    }
    for (; more > 0 && at < text.size(); --more) {
        unsigned char next = text[at];
        if (next < low || next > high)
            break;
        code = (code << 6) | (next & 0x3F);
        ++at;
        low = 0x80;
        high = 0xBF;
    }
    return {more == 0, at - start, code};
}

}  // namespace

std::string Cp1250ToUtf8(const AnsiString& text)
{
    std::string utf8;
    for (unsigned char byte : text)
        AppendUtf8(utf8, Cp1250Code(byte));
    return utf8;
}

AnsiString Utf8ToCp1250(const std::string& text)
{
    // A bad sequence gives one "?", and the byte that broke it starts afresh.
    AnsiString out;
    for (size_t at = 0; at < text.size();) {
        Utf8Sequence sequence = ReadUtf8(text, at);
        out += sequence.good ? ToCp1250(sequence.code) : '?';
        at += sequence.length;
    }
    return out;
}

std::string Utf8OrCp1250ToUtf8(const std::string& text)
{
    std::string utf8;
    for (size_t at = 0; at < text.size();) {
        Utf8Sequence sequence = ReadUtf8(text, at);
        if (sequence.good) {
            utf8.append(text, at, sequence.length);
            at += sequence.length;
        } else {
            AppendUtf8(utf8, Cp1250Code(static_cast<unsigned char>(text[at++])));
        }
    }
    return utf8;
}

std::string WellFormedUtf8(const std::string& text)
{
    std::string utf8;
    for (size_t at = 0; at < text.size();) {
        Utf8Sequence sequence = ReadUtf8(text, at);
        if (sequence.good)
            utf8.append(text, at, sequence.length);
        else
            utf8 += '?';
        at += sequence.length;
    }
    return utf8;
}

#ifdef VCL_UTF8_LITERALS
std::string TextToUtf8(const AnsiString& text) { return Utf8OrCp1250ToUtf8(text); }
AnsiString Utf8ToText(const std::string& text) { return WellFormedUtf8(text); }
#else
std::string TextToUtf8(const AnsiString& text) { return Cp1250ToUtf8(text); }
AnsiString Utf8ToText(const std::string& text) { return Utf8ToCp1250(text); }
#endif
