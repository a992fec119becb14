// Parse on any bytes. Checks the verdict against an independent reading of
// the text form, that a refused or five-field text leaves the value alone,
// that a duration is never negative (and is the sum that strtod's field
// values give), and that an absolute text reads as a moment of the calendar.
#include "core/CTimeValue.h"
#include "core/Calendar.h"
#include "core/FloatConversion.h"
#include "fuzz/FuzzCheck.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A value no text can give: negative.
constexpr double kUntouched = -1234.5;

// The fields left to right, or false when the text is no time text.
bool SplitFields(const std::string& text, std::vector<std::string>& fields) {
    fields.assign(1, std::string());
    for (const char c : text) {
        if (c == ':') {
            fields.emplace_back();
        } else if ((c >= '0' && c <= '9') || c == '.') {
            fields.back() += c;
        } else {
            return false;
        }
    }
    for (const std::string& f : fields)
        if (f.find('.') != f.rfind('.'))
            return false;
    return fields.size() <= 6;
}

// Too many fields is a refusal even when a later byte is bad, so count first.
bool TooManyFields(const std::string& text) {
    int colons = 0;
    for (const char c : text)
        colons += c == ':';
    return colons > 5;
}

double StrtodField(const std::string& field) {
    return std::strtod(field.c_str(), nullptr);
}

void CheckDuration(const std::vector<std::string>& fields, double value, const std::string& text) {
    FuzzCheck(value >= 0.0, "a duration is not negative", text + " -> " + Describe(value));
    double unit[4] = {0, 0, 0, 0}; // sec, min, hour, day
    for (std::size_t i = 0; i < fields.size(); ++i)
        unit[i] = StrtodField(fields[fields.size() - 1 - i]);
    const double expected = ((unit[2] * 3600.0 + unit[3] * 86400.0) + unit[1] * 60.0) + unit[0];
    FuzzCheck(BitCast<std::uint64_t>(value) == BitCast<std::uint64_t>(expected),
              "a duration is the sum of its fields",
              text + " -> " + Describe(value) + ", strtod gives " + Describe(expected));
}

void CheckMoment(double value, const std::string& text) {
    FuzzCheck(value == 0.0 || IsCalendarMoment(value), "an absolute text reads as a moment",
              text + " -> " + Describe(value));
    if (value == 0.0)
        return;
    // A date that was read must name itself again when written.
    CTimeValue back;
    FuzzCheck(back.Parse(CTimeValue().SetRaw(value).Format(TV_ABS)) == 1,
              "a moment read is written as an absolute text", text);
    FuzzCheck(std::fabs(back.Seconds() - value) <= 1e-10 * 1.01 + 8 * Ulp(value),
              "a moment read comes back from its text",
              text + " -> " + Describe(value) + " -> " + Describe(back.Seconds()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CTimeValue value;
    value.SetRaw(kUntouched);
    const int accepted = value.Parse(text);

    std::vector<std::string> fields;
    const bool timeText = !TooManyFields(text) && SplitFields(text, fields);
    FuzzCheck(accepted == (timeText ? 1 : 0), "Parse accepts exactly the time texts", text);
    if (!accepted || fields.size() == 5) {
        FuzzCheck(value.Seconds() == kUntouched, "a refused or five-field text leaves the value",
                  text + " -> " + Describe(value.Seconds()));
        return 0;
    }
    if (text.empty())
        FuzzCheck(value.Seconds() == 0.0, "the empty text is zero");
    else if (fields.size() <= 4)
        CheckDuration(fields, value.Seconds(), text);
    else
        CheckMoment(value.Seconds(), text);
    return 0;
}
