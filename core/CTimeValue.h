#pragma once

#include "core/TimeFields.h"

#include <string>

// A signed number of seconds: a duration or an absolute moment alike. Any
// double may be stored, infinities and NaN included; nothing here checks.
class CTimeValue {
public:
    CTimeValue() = default;

    CTimeValue& Assign(const CTimeValue& other);
    CTimeValue& SetRaw(double seconds);

    CTimeValue& Add(const CTimeValue& other);
    CTimeValue& Subtract(const CTimeValue& other);
    CTimeValue& Multiply(const CTimeValue& other);
    CTimeValue& Divide(const CTimeValue& other);

    // Exact comparisons; a NaN on either side counts as equal.
    int IsEqual(double d) const;
    int IsNotEqual(double d) const;

    // negative == 0: make the value non-negative; otherwise non-positive.
    int ForceSign(int negative);

    // Breaks the magnitude down by the unit flags (or into calendar fields).
    int Split(unsigned flags, TimeFields& out) const;

    // Reads a colon text. 1 accepted, 0 refused; see the .cpp for the forms.
    // Every beginning of an accepted text is accepted too.
    int Parse(const std::string& text);

    // The colon text of the magnitude under the unit flags.
    std::string Format(unsigned flags) const;

    double Seconds() const { return m_seconds; }

private:
    double m_seconds = 0.0;
};
