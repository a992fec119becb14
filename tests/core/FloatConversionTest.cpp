// core/FloatConversion.h answers the same on every build: the standard
// library where it has floating-point <charconv>, fast_float and printf where
// it has not (the web build, and natively float_conversion_fallback_tests).
// Edge cases with their answers written out; exact halfway texts, whose
// answers follow from round-half-to-even; round trips; and a large seeded set
// summed up in digests that the native build's standard library gave, so
// that another build passes only with the same bits and the same texts.
//
// On a digest failure, ZEITEL_FLOAT_CONVERSION_DUMP=PATH writes every case
// and its answer to PATH.texts and PATH.doubles: run both builds with it and
// compare the files.
#include "core/FloatConversion.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// What a failed read leaves in the value: no text of the cases reads as it.
constexpr std::uint64_t kUntouched = 0x4045A00000000000; // 43.25

constexpr long kRandomDoubles = 1000000;
constexpr long kRandomTexts = 1000000;
constexpr long kHalfwayCases = 20000;

// FNV-1a over the answers, byte order fixed.
class Digest {
public:
    void Add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            AddByte(static_cast<unsigned char>(v >> (8 * i)));
    }
    void Add(const std::string& s) {
        Add(s.size());
        for (char c : s)
            AddByte(static_cast<unsigned char>(c));
    }
    std::uint64_t Value() const { return m_hash; }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325;
    void AddByte(unsigned char b) { m_hash = (m_hash ^ b) * 0x100000001b3; }
};

// The raw output of mt19937_64 is the same in every C++ library; its
// distributions are not, so none is used. Each draw is a statement of its
// own: the order in which the operands of + are evaluated is the
// compiler's choice.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_engine(seed) {}
    std::uint64_t Bits() { return m_engine(); }
    std::uint64_t Below(std::uint64_t n) { return m_engine() % n; }
    std::string Digits(std::size_t count, bool nonZeroFirst) {
        std::string s;
        for (std::size_t i = 0; i < count; ++i)
            s += static_cast<char>('0' + (i == 0 && nonZeroFirst ? 1 + Below(9) : Below(10)));
        return s;
    }

private:
    std::mt19937_64 m_engine;
};

struct Answer {
    std::uint64_t bits = kUntouched;
    std::errc ec = std::errc();
    std::ptrdiff_t used = 0;
};

Answer Read(const std::string& text) {
    double value = BitCast<double>(kUntouched);
    const auto result = ReadDouble(text.data(), text.data() + text.size(), value);
    return {BitCast<std::uint64_t>(value), result.ec, result.ptr - text.data()};
}

std::string Scientific(double value) {
    char buffer[64];
    const auto result = WriteScientific(buffer, buffer + sizeof buffer, value, 16);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

std::string Hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIx64, v);
    return text;
}

// The error by name: its number is the C library's (ERANGE is 34 in glibc,
// 68 in Emscripten's).
std::string ErrorName(std::errc ec) {
    if (ec == std::errc())
        return "ok";
    if (ec == std::errc::invalid_argument)
        return "invalid";
    if (ec == std::errc::result_out_of_range)
        return "out-of-range";
    return "error " + std::to_string(static_cast<int>(ec));
}

std::string Describe(const Answer& a) {
    return Hex(a.bits) + " " + ErrorName(a.ec) + " used " + std::to_string(a.used);
}

// Where ZEITEL_FLOAT_CONVERSION_DUMP asks for it, every case and answer.
std::ofstream DumpFile(const char* suffix) {
    const char* path = std::getenv("ZEITEL_FLOAT_CONVERSION_DUMP");
    return path ? std::ofstream(std::string(path) + suffix) : std::ofstream();
}

constexpr auto kOk = std::errc();
constexpr auto kRange = std::errc::result_out_of_range;
constexpr auto kInvalid = std::errc::invalid_argument;

TEST(FloatConversion, ReadsTheEdgeCases) {
    const std::string zeros400(400, '0');
    struct Case {
        std::string text;
        std::uint64_t bits;
        std::errc ec;
        std::ptrdiff_t used;
    } cases[] = {
        {"0", 0, kOk, 1},
        {"5.", 0x4014000000000000, kOk, 2},
        {".5", 0x3FE0000000000000, kOk, 2},
        {"0.1", 0x3FB999999999999A, kOk, 3},
        {"-0", 0x8000000000000000, kOk, 2},
        {"-1.5", 0xBFF8000000000000, kOk, 4},
        {"1e23", 0x44B52D02C7E14AF6, kOk, 4},
        {"12345678.123456789", 0x41678C29C3F35BA7, kOk, 18},
        // 2^53 + 1 lies halfway: to even; a digit far behind decides.
        {"9007199254740993", 0x4340000000000000, kOk, 16},
        {"9007199254740993.00000000000000000000001", 0x4340000000000001, kOk, 40},
        // The double nearest 0.1 written out exactly, then the halfway
        // point above it (to even, down) and a hair beyond it (up).
        {"0.1000000000000000055511151231257827021181583404541015625", 0x3FB999999999999A, kOk, 57},
        {"0.100000000000000012490009027033011079765856266021728515625", 0x3FB999999999999A, kOk,
         59},
        {"0.100000000000000012490009027033011079765856266021728515626", 0x3FB999999999999B, kOk,
         59},
        {"123456789012345678901234567890", 0x45F8EE90FF6C373E, kOk, 30},
        // The largest double, the last text that still reads as it, and
        // overflow, which reports and leaves the value alone.
        {"1.7976931348623157e308", 0x7FEFFFFFFFFFFFFF, kOk, 22},
        {"1.7976931348623158e308", 0x7FEFFFFFFFFFFFFF, kOk, 22},
        {"1.7976931348623159e308", kUntouched, kRange, 22},
        {std::string(309, '9'), kUntouched, kRange, 309},
        {"1" + std::string(308, '0'), 0x7FE1CCF385EBC8A0, kOk, 309},
        {"1e400", kUntouched, kRange, 5},
        // The smallest normal and subnormal numbers, and underflow, which
        // reports where nonzero digits read as zero.
        {"2.2250738585072014e-308", 0x0010000000000000, kOk, 23},
        {"2.2250738585072012e-308", 0x0010000000000000, kOk, 23},
        {"2.2250738585072011e-308", 0x000FFFFFFFFFFFFF, kOk, 23},
        {"4.9406564584124654e-324", 0x0000000000000001, kOk, 23},
        {"2.4703282292062328e-324", 0x0000000000000001, kOk, 23},
        {"2.4703282292062327e-324", kUntouched, kRange, 23},
        {"1e-310", 0x000012688B70E62B, kOk, 6},
        {"0." + zeros400 + "1", kUntouched, kRange, 403},
        {"1e-400", kUntouched, kRange, 6},
        {"0e400", 0, kOk, 5},
        {"0." + zeros400, 0, kOk, 402},
        {zeros400 + "1", 0x3FF0000000000000, kOk, 401},
        // Words, and texts that are not numbers or stop early.
        {"inf", 0x7FF0000000000000, kOk, 3},
        {"-infinity", 0xFFF0000000000000, kOk, 9},
        {"nan", 0x7FF8000000000000, kOk, 3},
        {"-NaN", 0xFFF8000000000000, kOk, 4},
        {"nan(123)", 0x7FF8000000000000, kOk, 8},
        {"nan(12", 0x7FF8000000000000, kOk, 3},
        {"INFIN", 0x7FF0000000000000, kOk, 3},
        {"-.5e-1x", 0xBFA999999999999A, kOk, 6},
        {"1e+5", 0x40F86A0000000000, kOk, 4},
        {"", kUntouched, kInvalid, 0},
        {".", kUntouched, kInvalid, 0},
        {"+5", kUntouched, kInvalid, 0},
        {" 5", kUntouched, kInvalid, 0},
        {"-", kUntouched, kInvalid, 0},
        {"12a", 0x4028000000000000, kOk, 2},
        {"1:30", 0x3FF0000000000000, kOk, 1},
        {"1.5.2", 0x3FF8000000000000, kOk, 3},
        {"1e", 0x3FF0000000000000, kOk, 1},
        {"1e+", 0x3FF0000000000000, kOk, 1},
        {"0x10", 0, kOk, 1},
    };
    for (const Case& c : cases) {
        const Answer got = Read(c.text);
        EXPECT_EQ(Describe(got), Describe({c.bits, c.ec, c.used})) << c.text.substr(0, 80);
    }
}

TEST(FloatConversion, WritesTheEdgeCases) {
    struct Case {
        std::uint64_t bits;
        const char* text;
    } cases[] = {
        {0x0000000000000000, "0.0000000000000000e+00"},
        {0x8000000000000000, "-0.0000000000000000e+00"},
        {0x3FF0000000000000, "1.0000000000000000e+00"},
        {0x3FB999999999999A, "1.0000000000000001e-01"},
        {0x3FE5555555555555, "6.6666666666666663e-01"},
        {0xC00921FB54442D18, "-3.1415926535897931e+00"},
        {0x41678C29C3F35BA7, "1.2345678123456789e+07"},
        {0x44B52D02C7E14AF6, "9.9999999999999992e+22"},
        {0x4340000000000000, "9.0071992547409920e+15"},
        // Exact ties at the seventeenth digit, 2^51 - 1/4 and 2^51 - 3/4:
        // to even.
        {0x431FFFFFFFFFFFFF, "2.2517998136852478e+15"},
        {0x431FFFFFFFFFFFFD, "2.2517998136852472e+15"},
        {0x7FEFFFFFFFFFFFFF, "1.7976931348623157e+308"},
        {0x0010000000000000, "2.2250738585072014e-308"},
        {0x000FFFFFFFFFFFFF, "2.2250738585072009e-308"},
        {0x0000000000000001, "4.9406564584124654e-324"},
        {0x7FF0000000000000, "inf"},
        {0xFFF0000000000000, "-inf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scientific(BitCast<double>(c.bits)), c.text) << Hex(c.bits);
}

TEST(FloatConversion, WritesOnlyWhereThereIsRoom) {
    const double value = 1.0 / 3.0; // "3.3333333333333331e-01", 22 characters
    for (std::ptrdiff_t room : {22, 23}) {
        char buffer[23];
        const auto result = WriteScientific(buffer, buffer + room, value, 16);
        ASSERT_EQ(result.ec, std::errc()) << room;
        EXPECT_EQ(std::string(buffer, result.ptr), "3.3333333333333331e-01") << room;
    }
    char buffer[21];
    const auto result = WriteScientific(buffer, buffer + 21, value, 16);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, buffer + 21);
}

TEST(FloatConversion, BitsOfADouble) {
    static_assert(BitCast<std::uint64_t>(1.0) == 0x3FF0000000000000);
    static_assert(BitCast<double>(std::uint64_t{0xC000000000000000}) == -2.0);
    EXPECT_EQ(BitCast<std::uint64_t>(-0.0), 0x8000000000000000u);
    EXPECT_EQ(BitCast<std::uint64_t>(std::numeric_limits<double>::infinity()), 0x7FF0000000000000u);
}

// A double that a person might have typed or a sum might have given, or any
// finite bit pattern.
double RandomDouble(Random& random) {
    switch (random.Below(4)) {
    case 0: {
        std::uint64_t bits = random.Bits();
        if ((bits >> 52 & 0x7FF) == 0x7FF)
            bits &= ~(std::uint64_t{1} << 62);
        return BitCast<double>(bits);
    }
    case 1: {
        // Powers of ten that are doubles exactly (no libm's pow involved).
        constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const std::uint64_t bits = random.Bits();
        const double whole = static_cast<double>(bits >> random.Below(64));
        return whole / kPowers[random.Below(23)];
    }
    case 2: {
        const double seconds = static_cast<double>(random.Below(1000000000000));
        return seconds + static_cast<double>(random.Below(10000000000)) / 1e10;
    }
    default: {
        // The edges of the exponent range: subnormal, smallest and largest.
        const std::uint64_t exponents[] = {0, 1, 2, 2045, 2046};
        const std::uint64_t exponent = exponents[random.Below(5)];
        return BitCast<double>(exponent << 52 | random.Bits() >> 12);
    }
    }
}

TEST(FloatConversion, ManyDoublesAreWrittenAsTheNativeBuildWritesThemAndReadBack) {
    Random random(20240101);
    Digest digest;
    std::ofstream dump = DumpFile(".doubles");
    long wrong = 0;
    std::string first;
    for (long i = 0; i < kRandomDoubles; ++i) {
        const double value = RandomDouble(random);
        const std::string text = Scientific(value);
        digest.Add(text);
        if (dump)
            dump << Hex(BitCast<std::uint64_t>(value)) << ' ' << text << '\n';
        const Answer back = Read(text);
        if (back.bits != BitCast<std::uint64_t>(value) && wrong++ == 0)
            first = Hex(BitCast<std::uint64_t>(value)) + " -> " + text + " -> " + Describe(back);
    }
    EXPECT_EQ(wrong, 0) << "does not read back: " << first;
    EXPECT_EQ(Hex(digest.Value()), "0x3190c44f9fe5ad72")
        << "see ZEITEL_FLOAT_CONVERSION_DUMP at the top of this file";
}

// A field as the parser hands it over: digits, perhaps one point.
std::string RandomText(Random& random) {
    std::string digits;
    switch (random.Below(5)) {
    case 0:
        digits = random.Digits(1 + random.Below(20), false);
        break;
    case 1:
        digits = random.Digits(20 + random.Below(41), false);
        break;
    case 2: { // about the largest double
        const std::string whole = random.Digits(300 + random.Below(21), true);
        return whole + "." + random.Digits(random.Below(6), false);
    }
    case 3: { // about the smallest
        const std::string zeros(300 + random.Below(31), '0');
        return "0." + zeros + random.Digits(1 + random.Below(20), false);
    }
    default:
        digits = std::string(random.Below(31), '0');
        digits += random.Digits(1 + random.Below(20), false);
        break;
    }
    const std::size_t point = random.Below(digits.size() + 2);
    if (point <= digits.size())
        digits.insert(point, 1, '.');
    return digits;
}

TEST(FloatConversion, ManyTextsAreReadAsTheNativeBuildReadsThem) {
    Random random(20240102);
    Digest digest;
    std::ofstream dump = DumpFile(".texts");
    for (long i = 0; i < kRandomTexts; ++i) {
        const std::string text = RandomText(random);
        const Answer answer = Read(text);
        digest.Add(Describe(answer));
        if (dump)
            dump << text << ' ' << Describe(answer) << '\n';
    }
    EXPECT_EQ(Hex(digest.Value()), "0x2832dba6c72d61cf")
        << "see ZEITEL_FLOAT_CONVERSION_DUMP at the top of this file";
}

// Decimal digits of numbers too long for any integer type.
class Decimal {
public:
    static std::string Times(std::string digits, std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
            const std::uint64_t v = static_cast<std::uint64_t>(*it - '0') * factor + carry;
            *it = static_cast<char>('0' + v % 10);
            carry = v / 10;
        }
        for (; carry; carry /= 10)
            digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
        return digits;
    }
    // base^exponent for base 2 or 5, kept once computed.
    static const std::string& Power(std::uint64_t base, int exponent) {
        static std::vector<std::string> powers[6];
        std::vector<std::string>& table = powers[base];
        if (table.empty())
            table.push_back("1");
        while (static_cast<int>(table.size()) <= exponent)
            table.push_back(Times(table.back(), base));
        return table[static_cast<std::size_t>(exponent)];
    }
};

// The text of odd * 2^exponent written out exactly: digits, and a point
// where the value has a fraction.
std::string ExactText(std::uint64_t odd, int exponent) {
    if (exponent >= 0)
        return Decimal::Times(Decimal::Power(2, exponent), odd);
    const std::size_t decimals = static_cast<std::size_t>(-exponent);
    std::string digits = Decimal::Times(Decimal::Power(5, -exponent), odd);
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

TEST(FloatConversion, HalfwayTextsRoundToEven) {
    Random random(20240103);
    long wrong = 0;
    std::string first;
    for (long i = 0; i < kHalfwayCases; ++i) {
        const std::uint64_t below = random.Bits() % 0x7FEFFFFFFFFFFFFF; // below the largest
        const std::uint64_t field = below >> 52;
        const std::uint64_t significand =
            (below & 0xFFFFFFFFFFFFF) | (field ? std::uint64_t{1} << 52 : 0);
        const int exponent = (field ? static_cast<int>(field) : 1) - 1075;
        // Halfway between below and below + 1 ulp: (2s + 1) * 2^(e - 1).
        const std::string half = ExactText(2 * significand + 1, exponent - 1);
        const bool fraction = half.find('.') != std::string::npos;
        // A hair above and a hair below the halfway point. A fraction ends
        // in 5 (an odd multiple of a power of 5); an integer is even.
        const std::string above = half + (fraction ? "0000000001" : ".0000000001");
        std::string under = half;
        if (fraction) {
            under.back() = '4';
            under += "9999999999";
        } else {
            std::size_t j = under.size();
            while (under[--j] == '0')
                under[j] = '9';
            --under[j];
            under += ".9999999999";
        }
        const struct {
            const std::string& text;
            std::uint64_t bits;
        } expected[] = {
            {half, (below & 1) ? below + 1 : below},
            {above, below + 1},
            {under, below},
        };
        for (const auto& e : expected) {
            const Answer got = Read(e.text);
            if ((got.bits != e.bits || got.ec != std::errc() ||
                 got.used != static_cast<std::ptrdiff_t>(e.text.size())) &&
                wrong++ == 0)
                first =
                    e.text.substr(0, 60) + "... -> " + Describe(got) + ", wanted " + Hex(e.bits);
        }
    }
    EXPECT_EQ(wrong, 0) << first;
}

} // namespace
