#pragma once

// A static text of a Win32 dialog.

#include "framework/backend/ControlPeer.h"

#include <windef.h>

class Win32StaticPeer : public ControlPeer {
public:
    Win32StaticPeer(int id, HWND control) : m_id(id), m_control(control) {}

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;

private:
    int m_id;
    HWND m_control;
};
