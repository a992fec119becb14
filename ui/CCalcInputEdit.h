#pragma once

// The input line of the main window. Every key, and every edit of the
// control's own context menu, is let through the standard edit processing
// and then checked: when the text left is not a time text, the text and
// selection from before the key come back. Either way the main window is
// told afterwards (posted, so it acts once both handlers of the key have
// returned) and reads the key and character recorded here. A modifier key
// pressed alone and a copy are no keystrokes of the line: they go through
// the standard processing, unchecked, with no key or character recorded and
// nobody told.

#include "framework/api/CEdit.h"
#include "framework/types/WinDefs.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// wParam 1: the key was accepted; 0: refused and put back. lParam 0.
inline constexpr unsigned WM_CALC_INPUT = WM_USER + 1;

class CCalcInputEdit : public CEdit {
public:
    static constexpr const char* kClassName = "CCalcInputEdit";

    CCalcInputEdit() = default;
    ~CCalcInputEdit() override = default;

    void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    void OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) override;
    void OnEditCommand(unsigned message) override;
    // Text without keys: a run of the time text's own characters at the end
    // of the line, all of which the check would accept, taken at once.
    std::size_t OnChars(std::u32string_view chars) override;
    int Validate();

    // Read by the main window and the engine.
    std::string m_prevText;
    std::string m_newText;
    std::uint32_t m_prevSelStart = 0;
    std::uint32_t m_prevSelEnd = 0;
    std::uint32_t m_lastKey = 0;
    std::int32_t m_lastKeyCount = 0;
    std::uint32_t m_lastChar = 0;
    std::int32_t m_lastCharCount = 0;

private:
    bool IsSilentKey(unsigned nChar) const;
};
