#include "framework/shared/DialogDriverBase.h"

#include "framework/backend/ControlPeer.h"
#include "framework/backend/MessageBoxAnswers.h"

void DialogDriverBase::AnswerNextMessageBox(int answer) {
    m_answers.Queue(answer);
}

std::string DialogDriverBase::ControlText(int id) const {
    const ControlPeer* peer = PeerOf(id);
    return peer ? peer->GetText() : std::string();
}

int DialogDriverBase::ControlCheck(int id) const {
    ControlPeer* peer = PeerOf(id);
    ButtonPeer* button = peer ? peer->AsButton() : nullptr;
    return button ? button->GetCheck() : 0;
}

std::pair<std::uint32_t, std::uint32_t> DialogDriverBase::ControlSelection(int id) const {
    ControlPeer* peer = PeerOf(id);
    EditPeer* edit = peer ? peer->AsEdit() : nullptr;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    if (edit)
        edit->GetSel(start, end);
    return {start, end};
}
