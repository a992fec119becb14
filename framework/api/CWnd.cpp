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

void CWnd::OnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    if (EditPeer* edit = m_peer ? m_peer->AsEdit() : nullptr)
        edit->DefaultKeyDown(nChar, nRepCnt, nFlags);
}

void CWnd::OnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags) {
    if (EditPeer* edit = m_peer ? m_peer->AsEdit() : nullptr)
        edit->DefaultChar(nChar, nRepCnt, nFlags);
}

void CWnd::OnEditCommand(unsigned message) {
    if (EditPeer* edit = m_peer ? m_peer->AsEdit() : nullptr)
        edit->DefaultCommand(message);
}

std::size_t CWnd::OnChars(std::u32string_view) {
    return 0;
}

std::size_t CWnd::DefaultChars(std::u32string_view chars) {
    EditPeer* edit = m_peer ? m_peer->AsEdit() : nullptr;
    return edit ? edit->DefaultChars(chars) : 0;
}
