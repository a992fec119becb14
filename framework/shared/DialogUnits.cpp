#include "framework/shared/DialogUnits.h"

#include <cstdint>
#include <limits>

DialogUnits::DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

DialogUnits DialogUnits::FromMetrics(int latinWidth, int fontHeight) {
    // The average over 52 letters, rounded to the nearest pixel in the same
    // integer steps the native dialog manager takes.
    return DialogUnits((latinWidth / 26 + 1) / 2, fontHeight);
}

int DialogUnits::ToPixelsX(int dialogUnits) const {
    return MulDiv(dialogUnits, m_baseX, 4);
}

int DialogUnits::ToPixelsY(int dialogUnits) const {
    return MulDiv(dialogUnits, m_baseY, 8);
}

DialogUnits::Rect DialogUnits::ToPixels(const Rect& dialogRect) const {
    return {ToPixelsX(dialogRect.x), ToPixelsY(dialogRect.y), ToPixelsX(dialogRect.width),
            ToPixelsY(dialogRect.height)};
}

int DialogUnits::MulDiv(int a, int b, int c) {
    if (c == 0) {
        return 0;
    }
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    const std::int64_t result = (product < 0) != (c < 0) ? -quotient : quotient;
    if (result > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (result < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(result);
}
