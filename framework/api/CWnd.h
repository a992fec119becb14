#pragma once

// A control as the window logic sees it: a thin handle onto the control a
// backend built, attached by DDX_Control. Calls before attachment do
// nothing and read as empty.

#include <cstddef>
#include <string>
#include <string_view>

class CDialog;
class ControlPeer;

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    void Attach(ControlPeer* peer, CDialog* parent = nullptr) {
        m_peer = peer;
        m_parent = parent;
    }
    ControlPeer* Peer() const { return m_peer; }
    // The dialog the control stands in, or nullptr.
    CDialog* GetParent() const { return m_parent; }

    int GetDlgCtrlID() const;
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);

    // The control's handlers of a key-down and a character: a backend calls
    // them for every key that reaches the control. The base versions are the
    // control's standard processing (an edit's, see EditPeer; the other
    // controls have none for these keys), so a class deriving from CEdit
    // calls them to let the control do its usual work.
    virtual void OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual void OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    // An edit made on a command, not a key: the control's own context menu
    // sends it WM_UNDO (EM_UNDO), WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR or, for
    // Select All, EM_SETSEL; a backend calls this for each such message that
    // does not come from the control's own handling of a key. The base
    // version is the control's standard processing of the message.
    virtual void OnEditCommand(unsigned message);

    // Characters that come in a row without keys of their own (an input
    // method's commit, after its VK_PROCESSKEY key-down). A control may take
    // a run of them from the first on at once where that does exactly what
    // OnChar would do for each in turn, and answers how many it took; the
    // backend gives the next one to OnChar, then offers the rest again. The
    // base takes none, so a class that checks OnChar sees every character.
    virtual std::size_t OnChars(std::u32string_view chars);

protected:
    // The standard processing of such a run (EditPeer::DefaultChars): how
    // many characters it took, none for a control that is no edit.
    std::size_t DefaultChars(std::u32string_view chars);

private:
    ControlPeer* m_peer = nullptr;
    CDialog* m_parent = nullptr;
};
