#pragma once

// The window tests as data: key scripts (ui/KeyScript.h) with what the main
// window must show afterwards. Backend-neutral: any backend's suite runs the
// same table through RunWindowCase.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int kUnchecked = -100;
inline constexpr int kStillOpen = -1;

struct WindowCase {
    const char* name;
    const char* script;
    // After the last step; nullptr and kUnchecked leave a field unchecked.
    const char* input = nullptr;
    const char* result = nullptr;
    // One mark a step: 'y' accepted, 'n' refused, '.' no notification.
    const char* verdicts = nullptr;
    int selStart = kUnchecked;
    int selEnd = kUnchecked;
    // Both "－" marks shown and the window's sign set (1), or neither (0).
    int negative = kUnchecked;
    const char* op = nullptr;
    const char* memory = nullptr;
    int abs = kUnchecked;
    // kStillOpen, or the result the window ended with.
    int closed = kStillOpen;
    int messageBoxes = kUnchecked;
};

const std::vector<WindowCase>& WindowCases();

// So that a failing parameterised case names itself rather than its bytes.
inline void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name << ": " << c.script; }

// Makes the application and its main window on the current platform, plays
// the script and checks every expectation (GoogleTest failures).
void RunWindowCase(const WindowCase& c);

// A test name for case index (letters, digits and '_' only), for
// INSTANTIATE_TEST_SUITE_P over WindowCases().
std::string WindowCaseName(const WindowCase& c, std::size_t index);
