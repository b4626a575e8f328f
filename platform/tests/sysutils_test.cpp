// The layer's conversions: text to number and back, the locale's decimal
// separator, and Windows-1250 text as UTF-8.
#include "sysutils.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <clocale>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <string_view>

namespace {

// Sets the decimal separator for one test and puts the old one back after it.
class Separator {
public:
    explicit Separator(char separator) : saved_(FormatSettings.DecimalSeparator)
    {
        FormatSettings.DecimalSeparator = separator;
    }
    ~Separator() { FormatSettings.DecimalSeparator = saved_; }

private:
    char saved_;
};

// Sets (or, with nullptr, removes) an environment variable for one scope.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            saved_ = old;
        Set(value);
    }
    ~Environment() { Set(saved_ ? saved_->c_str() : nullptr); }

private:
    void Set(const char* value)
    {
        if (value)
            setenv(name_, value, 1);
        else
            unsetenv(name_);
    }
    const char* name_;
    std::optional<std::string> saved_;
};

std::string Message(const std::string& text) { return "'" + text + "' is not a valid floating point value"; }

struct TextToNumber {
    char separator;
    const char* text;
    Extended value;
};

TEST(StrToFloat, AcceptsTheNumberForms)
{
    const TextToNumber cases[] = {
        {',', "0", 0},
        {',', "12,5", 12.5L},
        {',', "  12,5  ", 12.5L},
        {',', "+7", 7},
        {',', "-0,25", -0.25L},
        {',', ",", 0},
        {',', "5,", 5},
        {',', ",5", 0.5L},
        {',', "-,5", -0.5L},
        {',', "1E3", 1000},
        {',', "1e-3", 0.001L},
        {',', "2,5E+2", 250},
        {',', "2,5E", 2.5L},
        {',', "2,5e-", 2.5L},
        {',', ",E7", 0},
        {',', "0,1", 0.1L},
        {',', "000123", 123},
        {'.', "12.5", 12.5L},
        {'.', " -.5 ", -0.5L},
        {'.', "0.1", 0.1L},
        // Beyond the range of double, inside that of extended.
        {',', "1E4000", 1e4000L},
        {',', "1,18973149535723176502E4932", std::numeric_limits<Extended>::max()},
        // Too small for the normal range: subnormal, then zero.
        {',', "1E-4950", 1e-4950L},
        {',', "1E-6000", 0},
    };
    for (const TextToNumber& c : cases) {
        Separator separator(c.separator);
        EXPECT_EQ(StrToFloat(c.text), c.value) << '"' << c.text << "\" with " << c.separator;
    }
}

TEST(StrToFloat, RoundsCorrectlyToExtended)
{
    Separator separator(',');
    // 2^64 + 1 lies halfway between two extended values: ties go to even.
    EXPECT_EQ(StrToFloat("18446744073709551617"), 18446744073709551616.0L);
    // Anything above the halfway point goes up, however far down it shows.
    EXPECT_EQ(StrToFloat("18446744073709551617,000000000000000000000001"), 18446744073709551618.0L);
    // A long text keeps every digit's weight.
    EXPECT_EQ(StrToFloat("0," + std::string(400, '0') + "1E401"), 1);
}

// Sums are rounded once, as the x87 unit rounds them, where long double is
// wider and a first rounding would land halfway between two extended values.
TEST(Extended, SumsRoundOnce)
{
    // 2^64 + 1 + 2^-60 lies just above the halfway point 2^64 + 1: it goes up.
    EXPECT_EQ(Extended(18446744073709551616.0L) + Extended(1 + 0x1p-60L), 18446744073709551618.0L);
    EXPECT_EQ(Extended(18446744073709551616.0L) - Extended(-1 - 0x1p-60L), 18446744073709551618.0L);
    // Just below it, down.
    EXPECT_EQ(Extended(18446744073709551616.0L) + Extended(1 - 0x1p-60L), 18446744073709551616.0L);
}

TEST(StrToFloat, RejectsOtherTextsWithTheWholeTextInTheMessage)
{
    const struct {
        char separator;
        std::string text;
    } cases[] = {
        {',', ""},
        {',', "   "},
        {',', "+"},
        {',', "-"},
        {',', "1,2,3"},
        {',', ",,"},
        {',', "1.5"},
        {'.', "1,5"},
        {',', "E5"},
        {',', "+E5"},
        {',', "1 2"},
        {',', "\t1"},
        {',', "1\n"},
        {',', "--1"},
        {',', "1E--5"},
        {',', "1E5,5"},
        {',', "0x10"},
        {',', "inf"},
        {',', "nan"},
        {',', "1E4933"},
        {',', "-1E99999999999999999999"},
        {',', std::string("1\0", 2)},
        {',', "Nie mozna dzielic przez 0"},
    };
    for (const auto& c : cases) {
        Separator separator(c.separator);
        try {
            StrToFloat(c.text);
            ADD_FAILURE() << '"' << c.text << "\" converted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message, Message(c.text));
            EXPECT_STREQ(error.what(), Message(c.text).c_str());
        }
    }
}

struct NumberToText {
    Extended value;
    const char* text;
};

TEST(FloatToStr, WritesFifteenSignificantDigits)
{
    Separator separator(',');
    const NumberToText cases[] = {
        {5, "5"},
        {2.5L, "2,5"},
        {-2, "-2"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {1200, "1200"},
        {16777216, "16777216"},
        {0.001234L, "0,001234"},
        {0.0001L, "0,0001"},
        {0.00001L, "1E-5"},
        {-1.5e-7L, "-1,5E-7"},
        {999999999999999, "999999999999999"},
        {1e15L, "1E15"},
        {123456789012345678, "1,23456789012346E17"},
        {1e100L, "1E100"},
        // Rounding carries out of the first digit.
        {999999999999999.9L, "1E15"},
        {-0.99999999999999999L, "-1"},
        // Single-precision operands computed in extended precision.
        {Extended(2.0f) / Extended(3.0f), "0,666666666666667"},
        {Extended(1.0f) / Extended(3.0f), "0,333333333333333"},
        {Extended(0.1f) + Extended(0.2f), "0,300000004470348"},
        // The float nearest to 0.0001 lies just below it.
        {Extended(0.0001f), "9,99999974737875E-5"},
        {std::numeric_limits<Extended>::max(), "1,18973149535723E4932"},
        {std::numeric_limits<Extended>::denorm_min(), "3,64519953188247E-4951"},
    };
    for (const NumberToText& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text) << "expected " << c.text;
}

TEST(FloatToStr, RoundsToEighteenDigitsBeforeFifteen)
{
    Separator separator(',');
    // The 16th digit is 4, but the 18-digit rounding turns 4999... into
    // 5000, and that then rounds the 15th digit up.
    EXPECT_EQ(FloatToStr(1.000000000000004999L), "1,00000000000001");
    EXPECT_EQ(FloatToStr(9.999999999999994999L), "10");
    EXPECT_EQ(FloatToStr(-9.999999999999994999e-30L), "-1E-29");
    // Without the 9s behind the 4 the digit is cut.
    EXPECT_EQ(FloatToStr(1.0000000000000049L), "1");
    // Eighteen digits, not seventeen: at 17 the 496 would become 50 and round up.
    EXPECT_EQ(FloatToStr(1.00000000000000496L), "1");
    EXPECT_EQ(FloatToStr(-4.99999999999999496e-7L), "-4,99999999999999E-7");
}

TEST(FloatToStr, UsesTheLocaleSeparator)
{
    Separator separator('.');
    EXPECT_EQ(FloatToStr(2.5L), "2.5");
    EXPECT_EQ(FloatToStr(0.25L), "0.25");
    EXPECT_EQ(FloatToStr(-1.5e20L), "-1.5E20");
    EXPECT_EQ(FloatToStr(Extended(0.0001f)), "9.99999974737875E-5");
}

TEST(FloatToStr, NamesTheValuesThatAreNotNumbers)
{
    EXPECT_EQ(FloatToStr(std::numeric_limits<Extended>::infinity()), "INF");
    EXPECT_EQ(FloatToStr(-std::numeric_limits<Extended>::infinity()), "-INF");
    EXPECT_EQ(FloatToStr(std::numeric_limits<Extended>::quiet_NaN()), "NAN");
}

TEST(Conversions, IgnoreTheProcessLocale)
{
    Environment locpath("LOCPATH", TEST_LOCALES);
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr) << "no Polish locale in " TEST_LOCALES;
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    {
        Separator separator('.');
        EXPECT_EQ(StrToFloat("2.5"), 2.5L);
        EXPECT_EQ(FloatToStr(2.5L), "2.5");
        EXPECT_EQ(FloatToStr(Extended(2.0f) / Extended(3.0f)), "0.666666666666667");
    }
    {
        Separator separator(',');
        EXPECT_EQ(StrToFloat("1,25E2"), 125);
        EXPECT_EQ(FloatToStr(-1.25e-20L), "-1,25E-20");
    }
    std::setlocale(LC_ALL, "C");
}

TEST(LocaleDecimalSeparator, FollowsTheUsersLocale)
{
    Environment locpath("LOCPATH", TEST_LOCALES);
    const struct {
        const char* lc_all;
        const char* lc_numeric;
        const char* lang;
        char separator;
    } cases[] = {
        {"pl_PL.UTF-8", nullptr, nullptr, ','}, {nullptr, "pl_PL.UTF-8", nullptr, ','},
        {nullptr, nullptr, "pl_PL.UTF-8", ','}, {"C", "pl_PL.UTF-8", "pl_PL.UTF-8", '.'},
        {nullptr, "C", "pl_PL.UTF-8", '.'},     {"xx_NOWHERE.UTF-8", nullptr, nullptr, '.'},
        {nullptr, nullptr, nullptr, '.'},
    };
    for (const auto& c : cases) {
        Environment lc_all("LC_ALL", c.lc_all);
        Environment lc_numeric("LC_NUMERIC", c.lc_numeric);
        Environment lang("LANG", c.lang);
        EXPECT_EQ(LocaleDecimalSeparator(), c.separator)
            << "LC_ALL=" << (c.lc_all ? c.lc_all : "(unset)")
            << " LC_NUMERIC=" << (c.lc_numeric ? c.lc_numeric : "(unset)") << " LANG=" << (c.lang ? c.lang : "(unset)");
    }
}

// Run by CTest under a chosen locale, with EXPECTED_SEPARATOR naming the
// separator that locale has; without it, checks that nothing has moved since.
TEST(Startup, ReadsTheSeparatorOnce)
{
    if (const char* expected = std::getenv("EXPECTED_SEPARATOR")) {
        EXPECT_EQ(FormatSettings.DecimalSeparator, expected[0]);
    }
    EXPECT_EQ(FormatSettings.DecimalSeparator, LocaleDecimalSeparator());
}

TEST(Cp1250ToUtf8, WritesPolishLetters)
{
    EXPECT_EQ(Cp1250ToUtf8("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"), "ąćęłńóśźż");
    EXPECT_EQ(Cp1250ToUtf8("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"), "ĄĆĘŁŃÓŚŹŻ");
    EXPECT_EQ(Cp1250ToUtf8("Wygral \x80 \x84Ola\x94"), "Wygral € „Ola”");
    EXPECT_EQ(Cp1250ToUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(Cp1250ToUtf8(""), "");
}

// Every byte against the C library's own CP1250 converter; the bytes it
// refuses become the replacement character.
TEST(Cp1250ToUtf8, AgreesWithTheCLibraryOnEveryByte)
{
    iconv_t converter = iconv_open("UTF-8", "CP1250");
    ASSERT_NE(converter, iconv_t(-1));
    for (int code = 0; code < 256; ++code) {
        char in[1] = {char(code)};
        char out[8];
        char* in_at = in;
        char* out_at = out;
        size_t in_left = 1;
        size_t out_left = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        std::string expected = "\xEF\xBF\xBD";
        if (iconv(converter, &in_at, &in_left, &out_at, &out_left) != size_t(-1))
            expected.assign(out, out_at);
        EXPECT_EQ(Cp1250ToUtf8(std::string(1, char(code))), expected) << "byte " << code;
    }
    iconv_close(converter);
}

// What the user types comes back byte for byte; what the code page lacks
// comes back as "?".
TEST(Utf8ToCp1250, ReadsBackEveryCharacterOfTheCodePage)
{
    for (int code = 0; code < 256; ++code) {
        std::string byte(1, char(code));
        std::string utf8 = Cp1250ToUtf8(byte);
        EXPECT_EQ(Utf8ToCp1250(utf8), utf8 == "\xEF\xBF\xBD" ? "?" : byte) << "byte " << code;
    }
    EXPECT_EQ(Utf8ToCp1250("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x82\xAC"), "Za\xBF\xF3\xB3\xE6 \x80");
    EXPECT_EQ(Utf8ToCp1250("\xE4\xB8\xAD \xF0\x9F\x98\x80"), "? ?");  // not in the code page
}

// Text that is not UTF-8: one "?" for each bad sequence, the longest start
// of a character that could still be completed, or else one byte.
TEST(Utf8ToCp1250, GivesOneQuestionMarkPerBadSequence)
{
    const struct {
        const char* utf8;
        const char* cp1250;
    } cases[] = {
        // Overlong forms: no character is read from them.
        {"\xC1\x81", "??"},
        {"\xC0\x80", "??"},
        {"\xE0\x82\xAC", "???"},
        {"\xE0\x9F\xBF", "???"},
        {"\xF0\x80\x80\x80", "????"},
        {"\xF0\x8F\xBF\xBF", "????"},
        // Surrogates, and code points beyond U+10FFFF.
        {"\xED\xA0\x80", "???"},
        {"\xED\xBF\xBF", "???"},
        {"\xF4\x90\x80\x80", "????"},
        {"\xF7\xBF\xBF\xBF", "????"},
        {"\xF8\x88\x80\x80\x80", "?????"},
        {"\xFE\xFF", "??"},
        // Stray continuation bytes, each on its own.
        {"a\x80\x80"
         "b",
         "a??b"},
        {"\xBF", "?"},
        // Cut characters: one "?" for what was there; the next byte starts afresh.
        {"b\xC5", "b?"},
        {"\xE2\x82", "?"},
        {"\xF0\x9F\x98", "?"},
        {"\xF0\x9F\x98"
         "A",
         "?A"},
        {"\xE2\x82\xC5\xBC", "?\xBF"},
        {"\xC5\xC5\xBC", "?\xBF"},
        // The example of the Unicode standard's "maximal subpart" practice.
        {"\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", "a???b?c??d"},
        // Valid neighbours of the bad forms are read.
        {"\xC2\xA0", "\xA0"},
        {"\xED\x9F\xBF\xEE\x80\x80", "??"},  // U+D7FF and U+E000, not in the code page
        {"\xF4\x8F\xBF\xBF", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250) << testing::PrintToString(std::string(c.utf8));
}

// Where GCC made the literals Windows-1250, the layer reads texts as that
// code page alone, also the bytes that happen to form UTF-8.
TEST(TextToUtf8, ReadsTheProgramsTextsAsWindows1250)
{
#ifdef VCL_UTF8_LITERALS
    GTEST_SKIP() << "a layer for UTF-8 literals (utf8_literals_test)";
#endif
    EXPECT_EQ(TextToUtf8("\xD3\xB3 k\xF3\xB3ko"), "Ół kółko");
    EXPECT_EQ(Utf8ToText("Ół kółko"), "\xD3\xB3 k\xF3\xB3ko");
}

// Literals a compiler kept UTF-8, beside the Windows-1250 escapes of the
// game's announcements.
TEST(Utf8OrCp1250ToUtf8, KeepsUtf8AndReadsEveryOtherByteAsWindows1250)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"M\xC3\xB3j kalkulator", "Mój kalkulator"},
        {"Wygrywa k\xF3\xB3ko!", "Wygrywa kółko!"},
        {"Wygrywa krzy\xBFyk!", "Wygrywa krzyżyk!"},
        {"\xC5\xBC\xF3\xB3w", "żółw"},                          // both in one text
        {"\xF0\x9F\x98\x80 \xE2\x82", "😀 â‚"},                  // a cut character is Windows-1250
        {"\x81\xED\xA0\x80", "\xEF\xBF\xBD\xC3\xAD\xC2\xA0€"},  // no character; a surrogate is no UTF-8
        {"\xD3\xB3", "\xD3\xB3"},                               // Windows-1250 "Ół" reads as UTF-8 U+04F3
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8OrCp1250ToUtf8(c.text), c.shown) << testing::PrintToString(std::string(c.text));
    EXPECT_EQ(WellFormedUtf8("\xC5\xBC\xC3\xB3\xC5\x82w k\xF3\xB3ko \x80"), "żółw k?ko ?");
}

// One converter of the C library, reset before each call.
class Converter {
public:
    Converter(const char* to, const char* from) : converter_(iconv_open(to, from))
    {
        if (converter_ == iconv_t(-1))
            throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(converter_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts what it can of 'text' into at most 'room' bytes; 'taken' says
    // how many bytes of the text that was.
    std::string operator()(std::string_view text, size_t room, size_t& taken) const
    {
        std::string out(room, '\0');
        char* in_at = const_cast<char*>(text.data());
        size_t in_left = text.size();
        char* out_at = out.data();
        size_t out_left = room;
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        iconv(converter_, &in_at, &in_left, &out_at, &out_left);
        taken = text.size() - in_left;
        out.resize(room - out_left);
        return out;
    }

private:
    iconv_t converter_;
};

// The C library's UTF-8 (its decoder accepts exactly the well-formed
// characters), and its CP1250 for each of them ("?" where it has none).
class LibraryUtf8 {
public:
    LibraryUtf8() : to_utf8_("UTF-8", "UTF-32LE"), from_utf8_("UTF-32LE", "UTF-8"), to_cp1250_("CP1250", "UTF-8")
    {
        // Every start of a character the library writes, so that a bad
        // sequence can be measured by what could still have been completed.
        for (char32_t code = 0x80; code <= 0x10FFFF; code += 0x40)
            for (size_t length = 1; length < Utf8(code).size(); ++length)
                starts_.insert(Utf8(code).substr(0, length));
    }

    // The character as the library writes it in UTF-8; empty if it has none.
    std::string Utf8(char32_t code) const
    {
        char in[4] = {char(code), char(code >> 8), char(code >> 16), char(code >> 24)};
        size_t taken = 0;
        std::string out = to_utf8_(std::string_view(in, 4), 8, taken);
        return taken == 4 ? out : "";
    }

    // A valid character as CP1250. The library drops the tag characters
    // (U+E0000 to U+E007F) without a trace; ours marks them with "?" like
    // every other character the code page lacks.
    std::string Cp1250(std::string_view character) const
    {
        size_t taken = 0;
        std::string out = to_cp1250_(character, 4, taken);
        return taken == character.size() && !out.empty() ? out : "?";
    }

    // The text read the library's way: each character it decodes, and one
    // "?" for each bad sequence where it stops.
    std::string Read(const std::string& text) const
    {
        std::string out;
        size_t at = 0;
        while (at < text.size()) {
            size_t taken = 0;
            from_utf8_(std::string_view(text).substr(at), 4, taken);  // one character at most
            if (taken > 0) {
                out += Cp1250(std::string_view(text).substr(at, taken));
                at += taken;
                continue;
            }
            size_t bad = 1;
            for (size_t length = 3; length > 1; --length)
                if (at + length <= text.size() && starts_.count(text.substr(at, length))) {
                    bad = length;
                    break;
                }
            out += '?';
            at += bad;
        }
        return out;
    }

private:
    Converter to_utf8_;
    Converter from_utf8_;
    Converter to_cp1250_;
    std::set<std::string> starts_;
};

std::string Hex(const std::string& bytes)
{
    std::string shown;
    char hex[4];
    for (unsigned char byte : bytes) {
        std::snprintf(hex, sizeof hex, "%02X ", byte);
        shown += hex;
    }
    return shown;
}

// Every character of Unicode, as the C library writes it, against the
// library's own CP1250: the code page's characters as their byte, the rest "?".
TEST(Utf8ToCp1250, AgreesWithTheCLibraryOnEveryCharacter)
{
    const LibraryUtf8 library;
    int converted = 0;
    for (char32_t code = 0; code <= 0x10FFFF; ++code) {
        std::string utf8 = library.Utf8(code);
        if (utf8.empty()) {
            EXPECT_TRUE(code >= 0xD800 && code <= 0xDFFF) << "U+" << std::hex << unsigned(code) << " not written";
            continue;
        }
        std::string expected = library.Cp1250(utf8);
        converted += expected != "?" || code == U'?';
        ASSERT_EQ(Utf8ToCp1250(utf8), expected) << "U+" << std::hex << unsigned(code);
    }
    EXPECT_EQ(converted, 128 + 123);  // ASCII, and the 123 characters of the upper half
}

// A piece of a random text: mostly things shaped like UTF-8, well formed or
// not, so that the bad forms come up often.
std::string RandomPiece(std::mt19937& random)
{
    auto pick = [&](unsigned low, unsigned high) { return std::uniform_int_distribution<unsigned>(low, high)(random); };
    // A code point written in 'length' bytes of the UTF-8 pattern, whether
    // that is its proper length or not.
    auto shape = [](char32_t code, int length) {
        if (length == 1)
            return std::string(1, char(code & 0x7F));
        std::string bytes(length, '\0');
        for (int i = length - 1; i > 0; --i, code >>= 6)
            bytes[i] = char(0x80 | (code & 0x3F));
        bytes[0] = char((0xFF00 >> length) | (code & (0x7F >> length)));
        return bytes;
    };
    static const char32_t edges[] = {0x7F,   0x80,   0x7FF,  0x800,   0xD7FF,   0xD800,   0xDFFF,
                                     0xE000, 0xFFFD, 0xFFFF, 0x10000, 0x10FFFF, 0x110000, 0x1FFFFF};
    static const unsigned char leads[] = {0xC0, 0xC1, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xF8, 0xFF};
    switch (pick(0, 7)) {
    case 0:  // a letter of the code page
        return Cp1250ToUtf8(std::string(1, char(pick(0x80, 0xFF))));
    case 1:  // any code point, in its proper length or longer
    case 2: {
        char32_t code = pick(0, 1) ? pick(0, 0x7FF) : pick(0, 0x1FFFFF);
        int length = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        return shape(code, std::min(4, length + int(pick(0, 5) == 0)));
    }
    case 3:  // a code point at an edge of a range
        return shape(edges[pick(0, std::size(edges) - 1)], int(pick(2, 4)));
    case 4: {  // a character cut short
        std::string whole = shape(pick(0x80, 0x10FFFF), int(pick(2, 4)));
        return whole.substr(0, pick(1, unsigned(whole.size()) - 1));
    }
    case 5:  // a lead byte with a random number of continuation bytes
        return std::string(1, char(leads[pick(0, std::size(leads) - 1)])) +
               std::string(pick(0, 5), char(pick(0x80, 0xBF)));
    case 6:  // any byte
        return std::string(1, char(pick(0, 0xFF)));
    default:  // plain ASCII
        return std::string(1, char(pick(0x20, 0x7E)));
    }
}

// Random texts, the same ones on every run, read as the C library reads them.
TEST(Utf8ToCp1250, AgreesWithTheCLibraryOnRandomTexts)
{
    const LibraryUtf8 library;
    std::mt19937 random(20261221);
    int bad_texts = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (int pieces = std::uniform_int_distribution<int>(1, 12)(random); pieces > 0; --pieces)
            text += RandomPiece(random);
        std::string expected = library.Read(text);
        bad_texts += expected.find('?') != std::string::npos;
        ASSERT_EQ(Utf8ToCp1250(text), expected) << "text " << Hex(text);
    }
    EXPECT_GT(bad_texts, 10000);  // the generator does reach the bad forms
}

}  // namespace
