#include "core/TextForm.h"

#include "core/FloatConversion.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kDecimals = 10;
constexpr int kSignificant = 17;

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-∞" : "∞";
}

// The value's 17 significant digits and the power of ten of the first one.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits SignificantDigits(double magnitude) {
    std::array<char, 64> buf{};
    const auto res =
        WriteScientific(buf.data(), buf.data() + buf.size(), magnitude, kSignificant - 1);
    const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
    const std::size_t e = text.find('e');
    Digits d;
    d.digits.reserve(kSignificant);
    d.digits += text[0];
    d.digits.append(text.substr(2, e - 2));
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(),
                    d.exponent);
    return d;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The fixed ten-decimal digits (without point) of a magnitude, cut from its 17
// significant digits and rounded half up at the tenth decimal.
std::string TenDecimalDigits(double magnitude) {
    const Digits d = SignificantDigits(magnitude);
    // Scale: the result holds the value times 10^10 as an integer string.
    const int lastKept = d.exponent + kDecimals; // index of the tenth decimal
    std::string fixed;
    if (lastKept >= 0) {
        const std::size_t keep = static_cast<std::size_t>(lastKept) + 1;
        fixed = d.digits.substr(0, std::min(keep, d.digits.size()));
        fixed.append(keep > fixed.size() ? keep - fixed.size() : 0, '0');
    }
    const int roundAt = lastKept + 1;
    if (roundAt >= 0 && roundAt < kSignificant &&
        d.digits[static_cast<std::size_t>(roundAt)] >= '5') {
        if (fixed.empty()) {
            fixed.push_back('0');
        }
        IncrementDigits(fixed);
    }
    return fixed.empty() ? "0" : fixed;
}

std::string TrimmedFixed(double value) {
    const std::string digits = TenDecimalDigits(std::fabs(value));
    // digits holds the value times 10^10; split off the ten decimals.
    const std::size_t whole = digits.size() > kDecimals ? digits.size() - kDecimals : 0;
    std::string fraction(kDecimals - (digits.size() - whole), '0');
    fraction.append(digits, whole, std::string::npos);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text;
    text.reserve(digits.size() + 3);
    if (value < 0 && (whole > 1 || !fraction.empty() || (whole == 1 && digits[0] != '0'))) {
        text.push_back('-');
    }
    if (whole == 0) {
        text.push_back('0');
    } else {
        text.append(digits, 0, whole);
    }
    if (!fraction.empty()) {
        text.push_back('.');
        text.append(fraction);
    }
    return text;
}

std::string Printf(const char* format, int precision, double value) {
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

} // namespace

std::string ExtractField(const std::string& text, int index, char separator, int fromEnd) {
    if (index < 0) {
        return {};
    }
    const std::size_t length = text.size();
    int met = 0;
    if (fromEnd) {
        std::size_t end = length;
        for (std::size_t i = length; i-- > 0 && met < index;) {
            if (text[i] == separator) {
                ++met;
                end = i;
            }
        }
        if (met != index || end == 0) {
            return {};
        }
        const std::size_t j = text.rfind(separator, end - 1);
        const std::size_t start = j == std::string::npos ? 0 : j + 1;
        return text.substr(start, end - start);
    }
    std::size_t start = 0;
    for (std::size_t i = 0; i < length && met < index; ++i) {
        if (text[i] == separator) {
            ++met;
            start = i + 1;
        }
    }
    if (met != index || start >= length) {
        return {};
    }
    const std::size_t next = text.find(separator, start);
    return text.substr(start, next == std::string::npos ? std::string::npos : next - start);
}

std::string FormatNumber(double value, int precision, int exponent) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (exponent) {
        return precision >= 0 ? Printf("%.*E", precision, value) : Printf("%.*E", 6, value);
    }
    if (precision >= 0) {
        return Printf("%.*f", precision, value);
    }
    return TrimmedFixed(value);
}
