#pragma once

#include "core/CTimeValue.h"
#include "engine/CalcWindow.h"

#include <cstdint>

// The calculator's arithmetic state: accumulator, second operand, memory
// register, pending and last operator. Keystrokes arrive through ProcessKey;
// everything the user sees goes out through the window, which the engine
// does not own and which must outlive every call.
class CZeitelDocument {
public:
    int SetWindow(CalcWindow* window);
    int ProcessKey();
    // The value on show changed without a key (the sign button): it becomes
    // the accumulator or operand exactly as after an operand keystroke.
    // Reads no key, so an operator or Enter typed before is not run again.
    int EnterInputValue();

    int EnterOperand(const CTimeValue& value);
    // 1 when the result is finite; 0 when it is not or nothing was pending.
    int ApplyOperator();
    int ClearAll();
    int ShowCurrent(int force);
    int ShowOperator();
    int UpdateMemoryIndicator();
    int HandleOperatorKey();

    const CalcWindow* Window() const { return m_pWindow; }
    std::int32_t HasOperand() const { return m_hasOperand; }
    std::int32_t Op() const { return m_op; }
    std::int32_t LastOp() const { return m_lastOp; }
    const CTimeValue& Value() const { return m_value; }
    const CTimeValue& Operand() const { return m_operand; }
    const CTimeValue& Memory() const { return m_memory; }

private:
    int ApplyAndShow();
    // The error box for a value that is not finite, then a clear.
    int ReportNonFinite();

    CalcWindow* m_pWindow = nullptr;
    // Set only while m_op holds an operator; the two are cleared together.
    std::int32_t m_hasOperand = 0;
    std::int32_t m_op = 0;
    std::int32_t m_lastOp = 0;
    CTimeValue m_value;
    // Kept after an application so that Enter can repeat the operation.
    CTimeValue m_operand;
    CTimeValue m_memory;
};
