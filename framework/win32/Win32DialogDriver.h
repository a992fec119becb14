#pragma once

// Scripted input into a Win32 dialog, as the keyboard and the mouse give it
// (NativeInput): a key press is what the keyboard puts in the queue, and the
// message loop makes its character; a character without a key is a posted
// WM_CHAR; VK_PROCESSKEY with a character is what an input method gives; a
// click is a click on the control. Every call returns once the queue is
// empty again.

#include "framework/shared/DialogDriverBase.h"

class Win32DialogHost;
class Win32Platform;

class Win32DialogDriver : public DialogDriverBase {
public:
    Win32DialogDriver(Win32DialogHost& host, Win32Platform& platform);

    void Type(const KeyStroke& key) override;
    void Click(int id) override;
    void SelectWithMouse(int id, int start, int end) override;
    void SysCommand(unsigned id) override;
    void SetClipboardText(const std::string& text) override;
    int FocusedControl() const override;

protected:
    ControlPeer* PeerOf(int id) const override;

private:
    bool Live() const;
    void PressKey(const KeyStroke& key);

    Win32DialogHost& m_host;
};
