#include "framework/api/CButton.h"

#include "framework/backend/ControlPeer.h"

int CButton::GetCheck() const {
    ButtonPeer* button = Peer() ? Peer()->AsButton() : nullptr;
    return button ? button->GetCheck() : 0;
}

void CButton::SetCheck(int state) {
    if (ButtonPeer* button = Peer() ? Peer()->AsButton() : nullptr)
        button->SetCheck(state);
}
