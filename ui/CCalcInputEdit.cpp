#include "ui/CCalcInputEdit.h"

#include "core/CTimeValue.h"
#include "framework/api/CDialog.h"
#include "framework/types/KeyCodes.h"

#include <algorithm>
#include <cstdint>

namespace {

// The edit messages that change the text; Copy and Select All do not.
bool ChangesText(unsigned message) {
    return message == WM_UNDO || message == EM_UNDO || message == WM_CUT || message == WM_PASTE ||
           message == WM_CLEAR;
}

// A digit, point or colon changes nothing but the text it leaves: the main
// window and the engine read the line after it as after any other accepted
// character, and a run of them leaves what its last one would.
bool IsTimeTextChar(char32_t ch) {
    return (ch >= U'0' && ch <= U'9') || ch == U'.' || ch == U':';
}

bool Accepts(const std::string& text) {
    CTimeValue value;
    return value.Parse(text) != 0;
}

// How many of run the line before (ASCII) can take with every step
// accepted. Parse accepts every beginning of a text it accepts, so the
// steps are accepted up to the first refused one, which halving finds.
std::size_t AcceptedRun(const std::string& before, std::u32string_view run) {
    auto typed = [&](std::size_t count) {
        std::string text = before;
        for (const char32_t ch : run.substr(0, count))
            text.push_back(static_cast<char>(ch));
        return text;
    };
    if (Accepts(typed(run.size())))
        return run.size();
    std::size_t accepted = 0;
    std::size_t refused = run.size();
    while (refused - accepted > 1) {
        const std::size_t middle = accepted + (refused - accepted) / 2;
        (Accepts(typed(middle)) ? accepted : refused) = middle;
    }
    return accepted;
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

// Typed one by one, each character of the run would be inserted at the end,
// accepted and announced; the window and the engine would read the line
// after each, and what the last one leaves is all that stays. So the run
// goes in at once, the repeat count as if typed, and one check announces it.
// Anything else (a command letter, a refused character, the caret inside the
// text) is left to OnChar.
std::size_t CCalcInputEdit::OnChars(std::u32string_view chars) {
    std::size_t run = 0;
    while (run < chars.size() && IsTimeTextChar(chars[run]))
        ++run;
    if (run < 2)
        return 0;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    GetSel(start, end);
    const std::string text = GetWindowText();
    // Only an ASCII text counts characters in bytes; no other is a time text.
    const bool ascii = std::none_of(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0x80) != 0;
    });
    if (!ascii || end != text.size() || start > end)
        return 0;
    const std::size_t taken =
        DefaultChars(chars.substr(0, AcceptedRun(text.substr(0, start), chars.substr(0, run))));
    if (taken == 0)
        return 0;
    m_newText = GetWindowText();
    for (const char32_t ch : chars.substr(0, taken)) {
        if (ch == m_lastChar) {
            ++m_lastCharCount;
        } else {
            m_lastCharCount = 0;
            m_lastChar = ch;
        }
    }
    Validate();
    return taken;
}
