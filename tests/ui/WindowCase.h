#pragma once

// The window tests as data: key scripts (ui/KeyScript.h) with what the main
// window must show afterwards. Backend-neutral: any backend's suite runs the
// same table through RunWindowCase, every case in Japanese and the cases
// that show message boxes in English as well, each with its own texts.

#include "resources/Language.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

inline constexpr int kUnchecked = -100;
inline constexpr int kStillOpen = -1;

// The message boxes of the main window, each with its caption, text and
// type in the language of the run.
enum class Box { ArithmeticError, ExitQuestion };

struct ShownBox {
    Box box;
    // The answer the box got (IDOK, IDCANCEL).
    int answer;
};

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
    // How many message boxes came; with boxes, which ones, in order.
    int messageBoxes = kUnchecked;
    std::vector<ShownBox> boxes = {};
};

const std::vector<WindowCase>& WindowCases();

// One case in one language.
struct WindowCaseRun {
    const WindowCase* windowCase;
    Language language;
};

// Every case in Japanese, then those that name their boxes in English.
std::vector<WindowCaseRun> WindowCaseRuns();

// So that a failing parameterised case names itself rather than its bytes.
inline void PrintTo(const WindowCaseRun& run, std::ostream* os) {
    *os << run.windowCase->name << (run.language == Language::English ? " (English)" : "") << ": "
        << run.windowCase->script;
}

// Makes the application and its main window on the current platform in the
// run's language, plays the script and checks every expectation
// (GoogleTest failures).
void RunWindowCase(const WindowCaseRun& run);

// A test name for run index (letters, digits and '_' only), for
// INSTANTIATE_TEST_SUITE_P over WindowCaseRuns().
std::string WindowCaseName(const WindowCaseRun& run, std::size_t index);
