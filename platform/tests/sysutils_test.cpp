// The layer's conversions: text to number and back, the locale's decimal
// separator, and Windows-1250 text as UTF-8.
#include "sysutils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <iconv.h>
#include <limits>
#include <optional>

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

std::string Message(const std::string& text)
{
    return "'" + text + "' is not a valid floating point value";
}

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
    EXPECT_EQ(StrToFloat("18446744073709551617,000000000000000000000001"),
              18446744073709551618.0L);
    // A long text keeps every digit's weight.
    EXPECT_EQ(StrToFloat("0," + std::string(400, '0') + "1E401"), 1);
}

TEST(StrToFloat, RejectsOtherTextsWithTheWholeTextInTheMessage)
{
    const struct {
        char separator;
        std::string text;
    } cases[] = {
        {',', ""},          {',', "   "},     {',', "+"},       {',', "-"},
        {',', "1,2,3"},     {',', ",,"},      {',', "1.5"},     {'.', "1,5"},
        {',', "E5"},        {',', "+E5"},     {',', "1 2"},     {',', "\t1"},
        {',', "1\n"},       {',', "--1"},     {',', "1E--5"},   {',', "1E5,5"},
        {',', "0x10"},      {',', "inf"},     {',', "nan"},     {',', "1E4933"},
        {',', "-1E99999999999999999999"},     {',', std::string("1\0", 2)},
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
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr)
        << "no Polish locale in " TEST_LOCALES;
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
        {"pl_PL.UTF-8", nullptr, nullptr, ','},
        {nullptr, "pl_PL.UTF-8", nullptr, ','},
        {nullptr, nullptr, "pl_PL.UTF-8", ','},
        {"C", "pl_PL.UTF-8", "pl_PL.UTF-8", '.'},
        {nullptr, "C", "pl_PL.UTF-8", '.'},
        {"xx_NOWHERE.UTF-8", nullptr, nullptr, '.'},
        {nullptr, nullptr, nullptr, '.'},
    };
    for (const auto& c : cases) {
        Environment lc_all("LC_ALL", c.lc_all);
        Environment lc_numeric("LC_NUMERIC", c.lc_numeric);
        Environment lang("LANG", c.lang);
        EXPECT_EQ(LocaleDecimalSeparator(), c.separator)
            << "LC_ALL=" << (c.lc_all ? c.lc_all : "(unset)")
            << " LC_NUMERIC=" << (c.lc_numeric ? c.lc_numeric : "(unset)")
            << " LANG=" << (c.lang ? c.lang : "(unset)");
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

// What the user types comes back byte for byte; what the code page lacks,
// or what is not UTF-8, comes back as "?".
TEST(Utf8ToCp1250, ReadsBackEveryCharacterOfTheCodePage)
{
    for (int code = 0; code < 256; ++code) {
        std::string byte(1, char(code));
        std::string utf8 = Cp1250ToUtf8(byte);
        EXPECT_EQ(Utf8ToCp1250(utf8), utf8 == "\xEF\xBF\xBD" ? "?" : byte) << "byte " << code;
    }
    EXPECT_EQ(Utf8ToCp1250("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x82\xAC"), "Za\xBF\xF3\xB3\xE6 \x80");
    EXPECT_EQ(Utf8ToCp1250("\xE4\xB8\xAD \xF0\x9F\x98\x80"), "? ?");  // not in the code page
    EXPECT_EQ(Utf8ToCp1250("a\x80\x80" "b\xC5"), "a?b?");                  // a stray and a cut character
}

} // namespace
