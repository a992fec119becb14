#pragma once

#include "core/TimeFields.h"
#include "engine/CZeitelDocument.h"

#include <cstdint>
#include <string>
#include <vector>

// A window for the engine that records every call in order and keeps an
// input line of its own, handled the way the input line and the main window
// handle keys: a key stays only while the text still parses, the first
// accepted key after an operator clears the sign, 's' toggles the sign and
// 'a' the absolute mode, and a click on the sign button toggles the sign
// without a key. Public fields, since tests script and read them.
class FakeCalcWindow : public CalcWindow {
public:
    static constexpr char kShift = '^'; // a key that produces no character
    static constexpr char kEnter = '\r';
    static constexpr char kSignClick = '~'; // a click on the sign button, no key

    explicit FakeCalcWindow(CZeitelDocument& engine);

    // Types the keys one at a time, each passed on to the engine.
    void Type(const std::string& keys);

    CTimeValue GetInputValue() override;
    int ShowValue(const CTimeValue& value, int force) override;
    int SelectInput(int start, int end, int noScroll) override;
    int SetOperatorPending(int on) override;
    int SetOperatorText(const std::string& text) override;
    int SetMemoryText(const std::string& text) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::uint32_t LastKey() const override { return m_lastKey; }
    std::uint32_t LastChar() const override { return m_lastChar; }

    std::string m_input;
    bool m_selectedAll = false;
    int m_negative = 0;
    int m_operatorPending = 0;
    unsigned m_units = TV_SEC;
    bool m_abs = false;
    std::string m_operatorText;
    std::string m_memoryText;
    int m_messageBoxes = 0;
    std::vector<std::string> m_calls;
    std::uint32_t m_lastKey = 0;
    std::uint32_t m_lastChar = 0;

private:
    void Press(char key);
    void ClickSign();
    bool EditInput(char key);
    void HandleRefused();

    CZeitelDocument& m_engine;
};
