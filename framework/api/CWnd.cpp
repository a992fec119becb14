#include "framework/api/CWnd.h"

#include "framework/backend/ControlPeer.h"

int CWnd::GetDlgCtrlID() const {
    return m_peer ? m_peer->Id() : 0;
}

std::string CWnd::GetWindowText() const {
    return m_peer ? m_peer->GetText() : std::string();
}

void CWnd::SetWindowText(const std::string& text) {
    if (m_peer)
        m_peer->SetText(text);
}
