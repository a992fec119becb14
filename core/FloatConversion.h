#pragma once

// The conversions of a double that the core needs from the C++ library and
// that not every C++ library has: decimal text to double, the scientific
// text of a double, and the bits of a double. The standard library does all
// three where it has them (<charconv> for floating point, std::bit_cast).
// Where it has not (Emscripten's libc++), the C library's strtod reads what
// from_chars would read, its printf writes and the compiler's builtin gives
// the bits, with the same results bit for bit
// (tests/core/FloatConversionTest.cpp, run on every build). Both C library
// functions round correctly and take '.' in every locale of a C library
// that has no other decimal mark (musl, Emscripten's); strtod needs no
// table of its own, where a reader like fast_float brings ten kilobytes of
// powers of five into a page that a phone downloads. ZEITEL_FLOAT_CONVERSION_FALLBACK chooses the
// second way on any build, so that its test can run natively too.

#include <version>

#include <charconv>
#include <cstddef>
#include <system_error>

#if defined(__cpp_lib_to_chars) && !defined(ZEITEL_FLOAT_CONVERSION_FALLBACK)
#define ZEITEL_FLOAT_CONVERSION_STD 1
#else
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#endif

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

// The bits of a value as another type of the same size: std::bit_cast.
template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

#if !defined(ZEITEL_FLOAT_CONVERSION_STD)
namespace float_conversion_detail {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool IsNanChar(char c) {
    return IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline const char* SkipDigits(const char* p, const char* last) {
    while (p != last && IsDigit(*p))
        ++p;
    return p;
}

// Whether [p, last) starts with word (lower case), in either case.
inline bool StartsWithWord(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++word, ++p)
        if (p == last || (*p | 0x20) != *word)
            return false;
    return true;
}

// After "nan": an optional "(chars)" belongs to it when it is closed.
inline const char* NanEnd(const char* p, const char* last) {
    if (p == last || *p != '(')
        return p;
    const char* q = p + 1;
    while (q != last && IsNanChar(*q))
        ++q;
    return q != last && *q == ')' ? q + 1 : p;
}

inline const char* ExponentEnd(const char* p, const char* last) {
    if (p == last || (*p != 'e' && *p != 'E'))
        return p;
    const char* digits = p + 1;
    if (digits != last && (*digits == '+' || *digits == '-'))
        ++digits;
    const char* end = SkipDigits(digits, last);
    return end == digits ? p : end;
}

// The end of the text std::from_chars reads at first in the general format
// (no '+', no space, no hexadecimal), or first when it reads nothing: strtod
// reads more than that and needs the text on its own, ended by a NUL.
inline const char* NumberEnd(const char* first, const char* last) {
    const char* p = first + (first != last && *first == '-');
    if (StartsWithWord(p, last, "inf"))
        return p + (StartsWithWord(p, last, "infinity") ? 8 : 3);
    if (StartsWithWord(p, last, "nan"))
        return NanEnd(p + 3, last);
    const char* end = SkipDigits(p, last);
    bool digits = end != p;
    if (end != last && *end == '.') {
        const char* fraction = SkipDigits(end + 1, last);
        digits = digits || fraction != end + 1;
        end = fraction;
    }
    return digits ? ExponentEnd(end, last) : first;
}

// strtod answers a number beyond the double range with infinity, and one
// too small with zero, where std::from_chars reports the range error; the
// text itself tells whether infinity or zero was written.
inline bool OutOfRange(const char* first, const char* end, double value) {
    if (std::isinf(value)) {
        const char* p = first + (first != end && *first == '-');
        return p == end || (*p != 'i' && *p != 'I');
    }
    if (value != 0.0)
        return false;
    for (const char* p = first; p != end && *p != 'e' && *p != 'E'; ++p)
        if (*p >= '1' && *p <= '9')
            return true;
    return false;
}

// A NaN is the quiet one with the text's sign, as from_chars gives it: a
// C library may put the digits of "nan(digits)" into its payload.
inline double Read(const char* first, const char* end) {
    const bool negative = *first == '-';
    const char* p = first + negative;
    if (*p == 'n' || *p == 'N')
        return std::copysign(std::numeric_limits<double>::quiet_NaN(), negative ? -1.0 : 1.0);
    const std::string text(first, end);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace float_conversion_detail
#endif

// std::from_chars(first, last, value) for a double in the general format:
// locale-independent, correctly rounded; out of range it reports
// std::errc::result_out_of_range and leaves value as it was.
inline std::from_chars_result ReadDouble(const char* first, const char* last, double& value) {
#if defined(ZEITEL_FLOAT_CONVERSION_STD)
    return std::from_chars(first, last, value);
#else
    const char* end = float_conversion_detail::NumberEnd(first, last);
    if (end == first)
        return {first, std::errc::invalid_argument};
    const double read = float_conversion_detail::Read(first, end);
    if (float_conversion_detail::OutOfRange(first, end, read))
        return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc()};
#endif
}

// std::to_chars(first, last, value, std::chars_format::scientific,
// precision): precision digits after the point, correctly rounded, the
// exponent with a sign and at least two digits ("1.2500000000000000e+01").
inline std::to_chars_result WriteScientific(char* first, char* last, double value, int precision) {
#if defined(ZEITEL_FLOAT_CONVERSION_STD)
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
#else
    // printf writes exactly this form, with '.' in every locale of a C
    // library that has no other decimal mark (musl, Emscripten's), and a
    // terminating NUL: into a buffer of its own, then copied.
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
    std::string longer;
    const char* text = buffer;
    if (length >= static_cast<int>(sizeof buffer)) {
        longer.resize(static_cast<std::size_t>(length));
        std::snprintf(longer.data(), longer.size() + 1, "%.*e", precision, value);
        text = longer.data();
    }
    if (length < 0 || length > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
#endif
}
