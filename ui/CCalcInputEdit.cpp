#include "ui/CCalcInputEdit.h"

#include "core/CTimeValue.h"
#include "framework/api/CDialog.h"
#include "framework/types/KeyCodes.h"

namespace {

// The edit messages that change the text; Copy and Select All do not.
bool ChangesText(unsigned message) {
    return message == WM_UNDO || message == EM_UNDO || message == WM_CUT || message == WM_PASTE ||
           message == WM_CLEAR;
}

} // namespace

// A modifier pressed on its own, and a copy, leave the line as it is and
// mean nothing to the calculation: were they keystrokes, the first after a
// result or an operator would take the value on show as the operand and
// clear its sign, so that a result would hang on whether the '+' needed
// Shift on this keyboard, or whether the user copied the value first.
bool CCalcInputEdit::IsSilentKey(unsigned nChar) const {
    if (IsModifierKey(nChar))
        return true;
    if (!IsKeyHeld(VK_CONTROL))
        return false;
    return nChar == 'C' || (nChar == VK_INSERT && !IsKeyHeld(VK_SHIFT));
}

void CCalcInputEdit::OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    // Saved at every key-down, a silent one too, so that a character that
    // follows is put back onto the text it met, not an older one.
    m_prevText = GetWindowText();
    GetSel(m_prevSelStart, m_prevSelEnd);
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (IsSilentKey(nChar))
        return;
    if (nChar == m_lastKey) {
        ++m_lastKeyCount;
    } else {
        m_lastKeyCount = 0;
        m_lastKey = nChar;
    }
    // A key with a character is checked when its character arrives.
    if (MapVirtualKeyA(nChar, MAPVK_VK_TO_CHAR) != 0)
        return;
    // The rest are checked on the text they leave, as a character is:
    // Delete, Shift+Delete and Shift+Insert change it, and must not leave
    // what the window would read as 0 while the line shows something else;
    // the arrows, Home, End and the others leave the text, so the text from
    // before them decides, faulty or not.
    m_newText = GetWindowText();
    m_lastChar = 0;
    m_lastCharCount = 0;
    Validate();
}

void CCalcInputEdit::OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    if (nChar == CH_CTRL_C)
        return;
    m_newText = GetWindowText();
    if (nChar == m_lastChar) {
        ++m_lastCharCount;
    } else {
        m_lastCharCount = 0;
        m_lastChar = nChar;
    }
    if (nRepCnt != 0)
        Validate();
}

// The context menu's edits are checked as a key's are; being no key, they
// leave no key or character for the window and the engine to act on again
// (a Paste after '+' chooses no operator, one after Enter repeats nothing):
// the line is only taken as the operand.
void CCalcInputEdit::OnEditCommand(unsigned message) {
    if (!ChangesText(message)) {
        CEdit::OnEditCommand(message);
        return;
    }
    m_prevText = GetWindowText();
    GetSel(m_prevSelStart, m_prevSelEnd);
    CEdit::OnEditCommand(message);
    m_newText = GetWindowText();
    m_lastKey = 0;
    m_lastKeyCount = 0;
    m_lastChar = 0;
    m_lastCharCount = 0;
    Validate();
}

int CCalcInputEdit::Validate() {
    CTimeValue value;
    WPARAM accepted = 1;
    if (value.Parse(m_newText) == 0) {
        SetWindowText(m_prevText);
        SetSel(static_cast<int>(m_prevSelStart), static_cast<int>(m_prevSelEnd), 1);
        ScrollCaret();
        accepted = 0;
    }
    if (CDialog* parent = GetParent())
        parent->PostMessage(WM_CALC_INPUT, accepted, 0);
    return 1;
}
