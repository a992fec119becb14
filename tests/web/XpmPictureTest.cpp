// The icons' XPM pictures as the pixels a page's canvas draws.
#include "framework/web/XpmPicture.h"

#include <gtest/gtest.h>

namespace {

TEST(XpmPicture, ReadsColoursAndTransparency) {
    static const char* const picture[] = {
        "3 2 3 1", ". c None", "r c #FF0000", "b c #0000ff", "r.b", "bbr",
    };
    const RgbaPicture rgba = ReadXpm(picture);
    ASSERT_EQ(rgba.width, 3);
    ASSERT_EQ(rgba.height, 2);
    const std::vector<std::uint8_t> expected = {
        255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255,
    };
    EXPECT_EQ(rgba.pixels, expected);
}

TEST(XpmPicture, TwoCharactersAPixel) {
    static const char* const picture[] = {"2 1 2 2", "aa c #010203", "ab c None", "abaa"};
    const RgbaPicture rgba = ReadXpm(picture);
    EXPECT_EQ(rgba.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 1, 2, 3, 255}));
}

TEST(XpmPicture, WhatItCannotReadGivesNoPicture) {
    static const char* const badHeader[] = {"3 x 1 1"};
    static const char* const badColour[] = {"1 1 1 1", "a c red", "a"};
    static const char* const unknownPixel[] = {"1 1 1 1", "a c #000000", "b"};
    static const char* const shortRow[] = {"2 1 1 1", "a c #000000", "a"};
    static const char* const huge[] = {"100000 1 1 1"};
    for (const char* const* picture : {badHeader, badColour, unknownPixel, shortRow, huge}) {
        EXPECT_TRUE(ReadXpm(picture).pixels.empty()) << picture[0];
    }
    EXPECT_TRUE(ReadXpm(nullptr).pixels.empty());
}

} // namespace
