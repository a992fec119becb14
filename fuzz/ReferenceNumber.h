#pragma once

#include <string>

// An independent rendering of the screen's number rule, to hold FormatNumber
// against: the value rounded to 17 significant digits (printf's %.16e), then
// rounded half up at the tenth decimal by integer arithmetic on those digits,
// trailing zeros and point removed, zero without sign. Non-finite values are
// "∞", "-∞" and "NaN".
std::string ReferenceTenDecimals(double value);
