#pragma once

#include <string>

// Field index of a separated text, counted from the end (fromEnd non-zero) or
// from the start. Out-of-range indexes give the empty text.
std::string ExtractField(const std::string& text, int index, char separator, int fromEnd);

// The short decimal form of a number. With precision -1 and exponent 0 (the
// form everything on screen uses): ten decimals, trailing zeros and a
// trailing point removed, on the value rounded to 17 significant digits.
// precision >= 0 gives that many decimals untrimmed; a non-zero exponent gives
// scientific notation. Non-finite values are written "inf", "-inf", "nan".
std::string FormatNumber(double value, int precision, int exponent);
