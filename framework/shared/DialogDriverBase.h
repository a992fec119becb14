#pragma once

// The part of a DialogDriver that every backend shares: the control state
// read back from the controls' peers, and answers for message boxes queued
// on the platform (MessageBoxAnswers). A backend's driver gives the input
// (keys, clicks, selections, system commands, the clipboard), the focus,
// and the peer of each control.

#include "framework/api/DialogDriver.h"

class ControlPeer;
class MessageBoxAnswers;

class DialogDriverBase : public DialogDriver {
public:
    explicit DialogDriverBase(MessageBoxAnswers& answers) : m_answers(answers) {}

    void AnswerNextMessageBox(int answer) override;
    std::string ControlText(int id) const override;
    int ControlCheck(int id) const override;
    std::pair<std::uint32_t, std::uint32_t> ControlSelection(int id) const override;

protected:
    // The peer of control id, or nullptr when the dialog has none by that id.
    virtual ControlPeer* PeerOf(int id) const = 0;

private:
    MessageBoxAnswers& m_answers;
};
