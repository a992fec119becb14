// FormatNumber on any double bit pattern and any precision and exponent
// mode. The screen's mode (-1, 0) must agree with an independent rendering of
// its digit rule and read back within half a unit of the tenth decimal (or
// of the 17th significant digit); the other modes must be what printf writes.
#include "core/TextForm.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/ReferenceNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Precisions beyond this are not drawn: glibc's printf takes seconds and
// gigabytes for them, and no caller asks for more than -1.
constexpr int kMaxPrecision = 1100;

std::string Printf(const char* format, int precision, double x) {
    std::string text(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, precision, x)),
                     '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, x);
    return text;
}

void CheckScreenMode(double x) {
    const std::string text = FormatNumber(x, -1, 0);
    const std::string expected = ReferenceTenDecimals(x);
    FuzzCheck(text == expected, "FormatNumber follows the digit rule",
              Describe(x) + " -> '" + text + "', expected '" + expected + "'");
    if (!std::isfinite(x))
        return;
    const double back = std::strtod(text.c_str(), nullptr);
    const double tolerance = 5e-11 * 1.0001 + 1e-16 * std::fabs(x) + Ulp(x);
    FuzzCheck(std::fabs(back - x) <= tolerance, "the text is the value to ten decimals",
              Describe(x) + " -> '" + text + "'");
    FuzzCheck(text.find('e') == std::string::npos && text != "-0" &&
                  (text.find('.') == std::string::npos || text.back() != '0'),
              "fixed notation, trimmed", Describe(x) + " -> '" + text + "'");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const double x = in.Double();
    const std::uint8_t mode = in.Byte();
    // Any negative precision is the screen's trimmed mode.
    int precision = static_cast<int>(in.Half() % (kMaxPrecision + 1));
    if (mode & 1)
        precision = -1 - static_cast<int>(in.Word() & 0x7FFFFFFF);
    const int exponent = (mode & 2) ? static_cast<int>(in.Word() | 1) : 0;

    if (exponent == 0 && precision < 0) {
        CheckScreenMode(x);
        return 0;
    }
    const std::string text = FormatNumber(x, precision, exponent);
    if (!std::isfinite(x)) {
        FuzzCheck(text == ReferenceTenDecimals(x), "non-finite values in every mode", text);
        return 0;
    }
    const char* format = exponent ? "%.*E" : "%.*f";
    const std::string expected = Printf(format, precision < 0 ? 6 : precision, x);
    FuzzCheck(text == expected, "the other modes are printf's",
              Describe(x) + " -> '" + text + "', expected '" + expected + "'");
    return 0;
}
