#include "framework/api/CEdit.h"

#include "framework/backend/ControlPeer.h"

EditPeer* CEdit::Edit() const {
    return Peer() ? Peer()->AsEdit() : nullptr;
}

void CEdit::GetSel(std::uint32_t& start, std::uint32_t& end) const {
    start = 0;
    end = 0;
    if (EditPeer* edit = Edit())
        edit->GetSel(start, end);
}

void CEdit::SetSel(int start, int end, int noScroll) {
    EditPeer* edit = Edit();
    if (!edit)
        return;
    edit->SetSel(start, end);
    if (noScroll == 0)
        edit->ScrollCaret();
}

void CEdit::ScrollCaret() {
    if (EditPeer* edit = Edit())
        edit->ScrollCaret();
}

bool CEdit::IsKeyHeld(unsigned vk) const {
    const EditPeer* edit = Edit();
    return edit && edit->IsKeyHeld(vk);
}
