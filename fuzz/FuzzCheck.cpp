#include "fuzz/FuzzCheck.h"

#include "core/FloatConversion.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>

void FuzzFail(const char* property, const std::string& detail) {
    std::fprintf(stderr, "\n*** property violated: %s\n*** %s\n", property, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string Describe(double x) {
    char text[96];
    std::snprintf(text, sizeof text, "%.17g (0x%016" PRIx64 ")", x, BitCast<std::uint64_t>(x));
    return text;
}

double Ulp(double x) {
    const double m = std::fabs(x);
    return std::nextafter(m, HUGE_VAL) - m;
}
