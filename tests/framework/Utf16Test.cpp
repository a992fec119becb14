// UTF-8 and UTF-16 at a toolkit's edge, in the platform's UTF-16 string
// (std::wstring on Windows, std::u16string elsewhere), and positions counted
// both ways.
#include "framework/shared/Utf16.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

Utf16String Units(std::initializer_list<unsigned> units) {
    Utf16String text;
    for (const unsigned unit : units)
        text.push_back(static_cast<Utf16Unit>(unit));
    return text;
}

TEST(Utf16, ConvertsAtTheToolkitsEdge) {
    const Utf16String japanese =
        Units({'1', ':', '3', '0', 0xFF0D, 0xFF8D, 0xFF99, 0xFF8C, 0xFF9F});
    EXPECT_EQ(ToUtf16("1:30－ﾍﾙﾌﾟ"), japanese);
    EXPECT_EQ(FromUtf16(japanese), "1:30－ﾍﾙﾌﾟ");
    EXPECT_EQ(ToUtf16("\xF0\x9F\x98\x80"), Units({0xD83D, 0xDE00}));
    // A lone half of a pair is no character.
    EXPECT_EQ(FromUtf16(Units({0xD83D, '1'})), "\xEF\xBF\xBD"
                                               "1");
    EXPECT_EQ(ToUtf16("\xFF"), Units({0xFFFD}));
}

TEST(Utf16, PositionsInCharactersAndInUnits) {
    const Utf16String text = Units({'1', 0xD83D, 0xDE00, '2'});
    EXPECT_EQ(Utf16Index(text, 2), 3u);
    EXPECT_EQ(Utf16Index(text, 9), text.size());
    EXPECT_EQ(CodePointIndex(text, 3), 2u);
    EXPECT_EQ(CodePointIndex(text, 2), 2u); // inside the pair
    EXPECT_EQ(Utf16Units(U'\U0001F600'), Units({0xD83D, 0xDE00}));
}

} // namespace
