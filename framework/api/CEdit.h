#pragma once

// An edit control: its selection. Its key handlers are CWnd's (OnKeyDown,
// OnChar), whose base versions are the edit's standard processing.

#include "framework/api/CWnd.h"

#include <cstdint>

class EditPeer;

class CEdit : public CWnd {
public:
    // EM_GETSEL, EM_SETSEL, EM_SCROLLCARET.
    void GetSel(std::uint32_t& start, std::uint32_t& end) const;
    void SetSel(int start, int end, int noScroll = 0);
    void ScrollCaret();
    // Whether Shift (VK_SHIFT) or Ctrl (VK_CONTROL) is held for the key being
    // handled, as GetKeyState tells it; false between keys.
    bool IsKeyHeld(unsigned vk) const;

private:
    EditPeer* Edit() const;
};
