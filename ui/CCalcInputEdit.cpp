#include "ui/CCalcInputEdit.h"

#include "core/CTimeValue.h"
#include "framework/api/CDialog.h"
#include "framework/types/KeyCodes.h"

void CCalcInputEdit::OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    m_prevText = GetWindowText();
    GetSel(m_prevSelStart, m_prevSelEnd);
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (nChar == m_lastKey) {
        ++m_lastKeyCount;
    } else {
        m_lastKeyCount = 0;
        m_lastKey = nChar;
    }
    // A key with a character is checked when its character arrives.
    if (MapVirtualKeyA(nChar, MAPVK_VK_TO_CHAR) != 0)
        return;
    m_newText = m_prevText;
    m_lastChar = 0;
    m_lastCharCount = 0;
    Validate();
}

void CCalcInputEdit::OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    CEdit::OnChar(nChar, nRepCnt, nFlags);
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
