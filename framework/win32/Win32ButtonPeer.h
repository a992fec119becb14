#pragma once

// A push button, check box or group box of a Win32 dialog.

#include "framework/backend/ControlPeer.h"

#include <windef.h>

class Win32ButtonPeer : public ButtonPeer {
public:
    Win32ButtonPeer(int id, HWND button) : m_id(id), m_button(button) {}

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    ButtonPeer* AsButton() override { return this; }

    int GetCheck() const override;
    void SetCheck(int state) override;

    HWND Window() const { return m_button; }

private:
    int m_id;
    HWND m_button;
};
