#pragma once

// A control as the window logic sees it: a thin handle onto the control a
// backend built, attached by DDX_Control. Calls before attachment do
// nothing and read as empty.

#include <string>

class ControlPeer;

class CWnd {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    void Attach(ControlPeer* peer) { m_peer = peer; }
    ControlPeer* Peer() const { return m_peer; }

    int GetDlgCtrlID() const;
    std::string GetWindowText() const;
    void SetWindowText(const std::string& text);

private:
    ControlPeer* m_peer = nullptr;
};
