#include "FakeCalcWindow.h"

namespace {

std::uint32_t VirtualKeyOf(char key) {
    if (key == FakeCalcWindow::kEnter)
        return 13;
    if (key == FakeCalcWindow::kShift)
        return 16;
    if (key >= 'a' && key <= 'z')
        return static_cast<std::uint32_t>(key - 'a' + 'A');
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == ' ')
        return static_cast<std::uint32_t>(key);
    return 0xBA; // some punctuation key; only Enter's code matters to the engine
}

} // namespace

FakeCalcWindow::FakeCalcWindow(CZeitelDocument& engine) : m_engine(engine) {
    m_engine.SetWindow(this);
}

void FakeCalcWindow::Type(const std::string& keys) {
    for (char key : keys)
        Press(key);
}

void FakeCalcWindow::Press(char key) {
    if (key == kSignClick) {
        ClickSign();
        return;
    }
    m_lastKey = VirtualKeyOf(key);
    m_lastChar = key == kShift ? 0 : static_cast<unsigned char>(key);
    if (key == kShift || EditInput(key)) {
        if (m_operatorPending != 0) {
            m_negative = 0;
            m_operatorPending = 0;
        }
    } else {
        HandleRefused();
    }
    m_engine.ProcessKey();
}

// The last key and character stay those of the key before.
void FakeCalcWindow::ClickSign() {
    m_negative = m_negative == 0 ? 1 : 0;
    m_operatorPending = 0;
    m_engine.EnterInputValue();
}

bool FakeCalcWindow::EditInput(char key) {
    const std::string text = m_selectedAll ? std::string(1, key) : m_input + key;
    CTimeValue probe;
    if (probe.Parse(text) == 0)
        return false;
    m_input = text;
    m_selectedAll = false;
    return true;
}

void FakeCalcWindow::HandleRefused() {
    if (m_lastChar == 's' || m_lastChar == 'S') {
        m_negative = m_negative == 0 ? 1 : 0;
        m_operatorPending = 0;
    } else if (m_lastChar == 'a' || m_lastChar == 'A') {
        m_abs = !m_abs;
    }
}

CTimeValue FakeCalcWindow::GetInputValue() {
    m_calls.push_back("GetInputValue");
    CTimeValue value;
    value.Parse(m_input);
    value.ForceSign(m_negative);
    return value;
}

int FakeCalcWindow::ShowValue(const CTimeValue& value, int force) {
    const bool empty = value.IsEqual(0.0) != 0 && force == 0;
    m_input = empty ? std::string() : value.Format(m_abs ? TV_ABS : m_units);
    m_negative = value.Seconds() >= 0.0 ? 0 : 1; // NaN counts as negative
    m_selectedAll = true;
    m_calls.push_back("ShowValue(" + m_input + "," + std::to_string(force) + ")");
    return 1;
}

int FakeCalcWindow::SelectInput(int start, int end, int noScroll) {
    m_selectedAll = start == 0 && end == -1;
    m_calls.push_back("SelectInput(" + std::to_string(start) + "," + std::to_string(end) + "," +
                      std::to_string(noScroll) + ")");
    return 1;
}

int FakeCalcWindow::SetOperatorPending(int on) {
    m_operatorPending = on != 0 ? 1 : 0;
    m_calls.push_back("SetOperatorPending(" + std::to_string(on) + ")");
    return 1;
}

int FakeCalcWindow::SetOperatorText(const std::string& text) {
    m_operatorText = text;
    m_calls.push_back("SetOperatorText(" + text + ")");
    return 1;
}

int FakeCalcWindow::SetMemoryText(const std::string& text) {
    m_memoryText = text;
    m_calls.push_back("SetMemoryText(" + text + ")");
    return 1;
}

int FakeCalcWindow::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    ++m_messageBoxes;
    m_calls.push_back("MessageBox(" + text + "|" + caption + "|" + std::to_string(type) + ")");
    return 1; // OK
}
