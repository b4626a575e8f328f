// The conversions of a layer built for programs whose literals stayed UTF-8
// (a compiler that cannot make them Windows-1250, such as clang).
#include <gtest/gtest.h>

#include "sysutils.h"

TEST(Utf8Literals, ShowsUtf8LiteralsAndWindows1250Escapes)
{
    EXPECT_EQ(TextToUtf8("M\xC3\xB3j kalkulator"), "Mój kalkulator");
    EXPECT_EQ(TextToUtf8("Wygrywa k\xF3\xB3ko!"), "Wygrywa kółko!");
}

// A typed text stays UTF-8, as the program's own literals are, so that they
// compare equal; what is not UTF-8 becomes "?".
TEST(Utf8Literals, KeepsTypedTextUtf8)
{
    EXPECT_EQ(Utf8ToText("Cze\xC5\x9B\xC4\x87"), "Cze\xC5\x9B\xC4\x87");
    EXPECT_EQ(Utf8ToText("a\xF3z"), "a?z");
}
