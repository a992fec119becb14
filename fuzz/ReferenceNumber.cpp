#include "fuzz/ReferenceNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using Wide = unsigned __int128;

constexpr int kDecimals = 10;

std::string WideToText(Wide n) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return text;
}

Wide PowerOfTen(int k) {
    Wide p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// The 17 significant digits as an integer N and the power of ten E of the
// first one, so that the rounded magnitude is N * 10^(E - 16).
void SeventeenDigits(double magnitude, std::uint64_t& n, int& e) {
    char text[64];
    std::snprintf(text, sizeof text, "%.16e", magnitude);
    n = 0;
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            n = n * 10 + static_cast<std::uint64_t>(*p - '0');
    e = std::atoi(p + 1);
}

// "digits" holds the magnitude times 10^10; put the point back and trim.
std::string PlacePoint(std::string digits) {
    if (digits.size() <= kDecimals)
        digits.insert(0, kDecimals + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - kDecimals);
    std::string fraction = digits.substr(digits.size() - kDecimals);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction.empty() ? whole : whole + "." + fraction;
}

} // namespace

std::string ReferenceTenDecimals(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-∞" : "∞";
    std::uint64_t n = 0;
    int e = 0;
    SeventeenDigits(std::fabs(value), n, e);
    std::string text;
    if (e >= 16) {
        // All 17 digits lie before the point; the decimals are zeros.
        text = WideToText(n) + std::string(static_cast<std::size_t>(e - 16), '0');
    } else {
        // The magnitude times 10^10 is N * 10^(E - 6), below 10^27.
        const int shift = e - 6;
        Wide scaled = 0;
        if (shift >= 0) {
            scaled = static_cast<Wide>(n) * PowerOfTen(shift);
        } else if (-shift <= 18) {
            const Wide divisor = PowerOfTen(-shift);
            scaled = n / divisor;
            if ((n % divisor) * 2 >= divisor)
                ++scaled;
        }
        text = PlacePoint(WideToText(scaled));
    }
    const bool zero = text == "0";
    return (value < 0 && !zero) ? "-" + text : text;
}
