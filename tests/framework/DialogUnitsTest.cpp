#include "framework/shared/DialogUnits.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

// So that a failure shows the rectangles.
void PrintTo(const DialogUnits::Rect& r, std::ostream* os) {
    *os << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

DialogUnits::Rect R(int x, int y, int width, int height) {
    return {x, y, width, height};
}

struct MulDivCase {
    int a, b, c, expected;
};

TEST(DialogUnits, MulDivRoundsHalfAwayFromZero) {
    const MulDivCase cases[] = {
        {15, 6, 4, 23},
        {-15, 6, 4, -23},
        {15, -6, 4, -23},
        {-15, -6, 4, 23},
        {1, 1, 2, 1},
        {1, 1, 3, 0},
        {39, 13, 8, 63},
        {38, 15, 8, 71},
        {0, 7, 4, 0},
        {5, 7, 0, 0},
        {-1, 1, 2, -1},
        {7, 3, -2, -11},
        {INT_MAX, INT_MAX, 1, INT_MAX},
        {INT_MIN, INT_MAX, 1, INT_MIN},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, -1, 1, INT_MAX},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DialogUnits::MulDiv(c.a, c.b, c.c), c.expected)
            << c.a << " * " << c.b << " / " << c.c;
    }
}

TEST(DialogUnits, BaseUnitsFromLetterWidthAndHeight) {
    struct Case {
        int latinWidth, height, baseX;
    };
    // The width of all 52 letters; the base unit is their average, rounded.
    const Case cases[] = {{312, 13, 6}, {337, 13, 6}, {338, 15, 7}, {364, 15, 7},
                          {0, 0, 0},    {25, 8, 0},   {26, 8, 1},   {1040, 40, 20}};
    for (const auto& c : cases) {
        const DialogUnits units = DialogUnits::FromMetrics(c.latinWidth, c.height);
        EXPECT_EQ(units.BaseX(), c.baseX) << c.latinWidth;
        EXPECT_EQ(units.BaseY(), c.height);
    }
}

TEST(DialogUnits, RectanglesConvertPositionAndSizeEachOnItsOwn) {
    const DialogUnits units(7, 15);
    EXPECT_EQ(units.ToPixels(R(70, 38, 160, 12)), R(123, 71, 280, 23));
    EXPECT_EQ(units.ToPixels(R(0, 0, 239, 56)), R(0, 0, 418, 105));
    // Doubling the base units (a font at twice the size) doubles the layout,
    // up to the rounding of each value.
    const DialogUnits twice(14, 30);
    EXPECT_EQ(twice.ToPixels(R(10, 4, 20, 8)), R(35, 15, 70, 30));
    EXPECT_EQ(units.ToPixels(R(10, 4, 20, 8)), R(18, 8, 35, 15));
}

} // namespace
