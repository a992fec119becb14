#pragma once

#include "core/CTimeValue.h"

#include <cstdint>
#include <string>

// What the calculator engine needs of the window it works through. The main
// window implements it; tests use a recording fake.
class CalcWindow {
public:
    virtual ~CalcWindow() = default;

    // The input line read as a value, with the window's sign applied.
    virtual CTimeValue GetInputValue() = 0;
    // Writes value into the input line (emptied for a zero unless force),
    // takes over its sign, redraws the result line, selects the whole input.
    virtual int ShowValue(const CTimeValue& value, int force) = 0;
    virtual int SelectInput(int start, int end, int noScroll) = 0;
    virtual int SetOperatorPending(int on) = 0;
    virtual int SetOperatorText(const std::string& text) = 0;
    virtual int SetMemoryText(const std::string& text) = 0;
    // A modal message box owned by the window; returns the button pressed.
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;

    // The input line's last virtual-key code and last character (0 after a
    // key that produced none).
    virtual std::uint32_t LastKey() const = 0;
    virtual std::uint32_t LastChar() const = 0;
};
