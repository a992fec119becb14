#pragma once

// An edit control. OnKeyDown and OnChar are the control's handlers of a
// key-down and a character: a backend calls them for every key that reaches
// the control; the base versions are the standard processing, so a class
// deriving from CEdit calls them to let the control do its usual work.

#include "framework/api/CWnd.h"

#include <cstdint>

class EditPeer;

class CEdit : public CWnd {
public:
    virtual void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual void OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags);

    // EM_GETSEL, EM_SETSEL, EM_SCROLLCARET.
    void GetSel(std::uint32_t& start, std::uint32_t& end) const;
    void SetSel(int start, int end, int noScroll = 0);
    void ScrollCaret();

private:
    EditPeer* Edit() const;
};
