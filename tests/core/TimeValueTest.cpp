#include "core/CTimeValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

CTimeValue V(double s) {
    CTimeValue v;
    v.SetRaw(s);
    return v;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

TEST(TimeValue, StartsAtZeroAndComparesExactly) {
    CTimeValue v;
    EXPECT_EQ(v.IsEqual(0.0), 1);
    EXPECT_EQ(v.IsNotEqual(0.0), 0);
    EXPECT_EQ(V(-0.0).IsEqual(0.0), 1);
    EXPECT_EQ(V(1e-300).IsEqual(0.0), 0);
    EXPECT_EQ(V(kNaN).IsEqual(0.0), 1);
    EXPECT_EQ(V(kNaN).IsNotEqual(0.0), 0);
    EXPECT_EQ(V(5).IsEqual(kNaN), 1);
}

TEST(TimeValue, Arithmetic) {
    CTimeValue a = V(10), b = V(3);
    a.Subtract(b);
    EXPECT_EQ(a.Seconds(), 7);
    EXPECT_EQ(b.Seconds(), 3);
    EXPECT_EQ(V(3600).Multiply(V(2)).Seconds(), 7200);
    EXPECT_EQ(V(86400).Divide(V(3600)).Seconds(), 24);
    EXPECT_EQ(V(3600).Divide(V(0)).Seconds(), kInf);
    EXPECT_EQ(V(-3600).Divide(V(0)).Seconds(), -kInf);
    EXPECT_TRUE(std::isnan(V(0).Divide(V(0)).Seconds()));
}

TEST(TimeValue, OperandMayBeSelf) {
    CTimeValue a = V(45);
    a.Add(a);
    EXPECT_EQ(a.Seconds(), 90);
    a.Subtract(a);
    EXPECT_EQ(a.Seconds(), 0);
    CTimeValue c;
    c.Assign(V(-0.0));
    EXPECT_TRUE(std::signbit(c.Seconds()));
}

TEST(TimeValue, ForceSign) {
    struct Case {
        double in;
        int negative;
        double out;
    } cases[] = {{-90, 0, 90},  {90, 0, 90},   {90, 1, -90},
                 {-90, 1, -90}, {0.0, 0, 0.0}, {0.0, 1, 0.0}};
    for (const Case& c : cases) {
        CTimeValue v = V(c.in);
        EXPECT_EQ(v.ForceSign(c.negative), 1);
        EXPECT_EQ(v.Seconds(), c.out) << c.in << " " << c.negative;
        EXPECT_FALSE(std::signbit(v.Seconds()) && c.out == 0.0);
    }
    CTimeValue n = V(kNaN);
    n.ForceSign(0);
    EXPECT_TRUE(std::signbit(n.Seconds())); // the NaN's sign bit flipped
    n.ForceSign(1);
    EXPECT_TRUE(std::signbit(n.Seconds())); // and left alone
}

} // namespace
