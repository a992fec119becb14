#pragma once

#include <string>

// A property that failed: prints what was expected and what was found, then
// aborts so that libFuzzer keeps the input as a crash.
[[noreturn]] void FuzzFail(const char* property, const std::string& detail);

inline void FuzzCheck(bool holds, const char* property, const std::string& detail = {}) {
    if (!holds)
        FuzzFail(property, detail);
}

// A double written with all its digits and its bit pattern, for the reports.
std::string Describe(double x);

// The gap from |x| to the next larger double.
double Ulp(double x);
