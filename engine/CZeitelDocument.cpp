#include "engine/CZeitelDocument.h"

#include "core/FloatConversion.h"
#include "resources/Texts.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::uint32_t kSpace = 32;
constexpr std::uint32_t kEnterKey = 13;
constexpr unsigned kExclamationOk = 48;

// The one set of operator characters; every test of a pending, last or typed
// operator goes through here.
constexpr bool IsOperator(std::int64_t c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// Only A to Z: the command letters must not depend on the user's locale.
constexpr std::uint32_t ToLowerAscii(std::uint32_t c) {
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// All exponent bits set means infinity or NaN; no floating-point comparison,
// so no flag or trap can interfere.
bool IsFinite(double x) {
    constexpr std::uint64_t kExponentMask = 0x7FF0000000000000ULL;
    return (BitCast<std::uint64_t>(x) & kExponentMask) != kExponentMask;
}

std::string OperatorSymbol(std::int32_t op) {
    switch (op) {
    case '+':
        return "＋";
    case '-':
        return "－";
    case '*':
        return "×";
    case '/':
        return "÷";
    default:
        return std::string();
    }
}

} // namespace

int CZeitelDocument::SetWindow(CalcWindow* window) {
    m_pWindow = window;
    return 1;
}

int CZeitelDocument::ProcessKey() {
    if (m_pWindow == nullptr)
        return 0;
    const std::uint32_t ch = m_pWindow->LastChar();
    if (ch == kSpace) {
        ClearAll();
        ShowCurrent(0);
        ShowOperator();
        return 1;
    }
    if (m_pWindow->LastKey() == kEnterKey || IsOperator(ch))
        return HandleOperatorKey();
    switch (ToLowerAscii(ch)) {
    case 'm':
        m_memory.Add(m_pWindow->GetInputValue());
        UpdateMemoryIndicator();
        break;
    case 'r':
        // A memory that overflowed cannot be written as a time text: the
        // input line would show what it reads back as 0. Recalling it is
        // the arithmetic error it is.
        if (!IsFinite(m_memory.Seconds())) {
            ReportNonFinite();
            break;
        }
        EnterOperand(m_memory);
        ShowCurrent(1);
        break;
    case 'c':
        m_memory.SetRaw(0.0);
        UpdateMemoryIndicator();
        break;
    default:
        EnterInputValue();
        break;
    }
    return 1;
}

int CZeitelDocument::EnterInputValue() {
    if (m_pWindow == nullptr)
        return 0;
    return EnterOperand(m_pWindow->GetInputValue());
}

int CZeitelDocument::EnterOperand(const CTimeValue& value) {
    if (m_hasOperand == 0 && !IsOperator(m_op)) {
        m_value.Assign(value);
    } else {
        m_hasOperand = 1;
        m_operand.Assign(value);
    }
    return 1;
}

int CZeitelDocument::ApplyOperator() {
    switch (m_op) {
    case '+':
        m_value.Add(m_operand);
        break;
    case '-':
        m_value.Subtract(m_operand);
        break;
    case '*':
        m_value.Multiply(m_operand);
        break;
    case '/':
        m_value.Divide(m_operand);
        break;
    default:
        return 0;
    }
    m_lastOp = m_op;
    m_hasOperand = 0;
    m_op = 0;
    return IsFinite(m_value.Seconds()) ? 1 : 0;
}

int CZeitelDocument::ClearAll() {
    m_hasOperand = 0;
    m_op = 0;
    m_lastOp = 0;
    m_value.SetRaw(0.0);
    m_operand.SetRaw(0.0);
    return 1;
}

int CZeitelDocument::ShowCurrent(int force) {
    if (m_pWindow == nullptr)
        return 0;
    return m_pWindow->ShowValue(m_hasOperand != 0 ? m_operand : m_value, force);
}

int CZeitelDocument::ShowOperator() {
    if (m_pWindow == nullptr)
        return 0;
    return m_pWindow->SetOperatorText(OperatorSymbol(m_op));
}

int CZeitelDocument::UpdateMemoryIndicator() {
    if (m_pWindow == nullptr)
        return 0;
    return m_pWindow->SetMemoryText(m_memory.IsNotEqual(0.0) ? "M" : "");
}

int CZeitelDocument::HandleOperatorKey() {
    if (m_pWindow == nullptr)
        return 0;
    const std::uint32_t typed = m_pWindow->LastChar();
    const bool byOperator = IsOperator(typed);
    bool apply = false;
    if (IsOperator(m_op)) {
        // Enter on a bare operator uses the accumulator as its own operand.
        if (!byOperator && m_hasOperand == 0)
            m_operand.Assign(m_value);
        apply = !byOperator || m_hasOperand != 0;
    } else if (!byOperator && IsOperator(m_lastOp)) {
        // Enter after a result repeats the last operation with the kept operand.
        m_op = m_lastOp;
        apply = true;
    }
    if (apply)
        ApplyAndShow();
    if (byOperator) {
        m_op = static_cast<std::int32_t>(typed);
        m_pWindow->SetOperatorPending(1);
        ShowOperator();
        m_pWindow->SelectInput(0, -1, 0);
    }
    return 1;
}

int CZeitelDocument::ApplyAndShow() {
    if (ApplyOperator() == 0)
        return ReportNonFinite();
    ShowCurrent(1);
    m_pWindow->SetOperatorPending(1);
    ShowOperator();
    return 1;
}

int CZeitelDocument::ReportNonFinite() {
    m_pWindow->MessageBox(std::string(LoadText(TextId::ArithmeticError)),
                          std::string(LoadText(TextId::ArithmeticErrorCaption)), kExclamationOk);
    // Only after the box is closed: the user sees the failed state until then.
    ClearAll();
    ShowCurrent(0);
    m_pWindow->SetOperatorPending(1);
    ShowOperator();
    return 1;
}
