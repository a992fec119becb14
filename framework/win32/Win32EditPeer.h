#pragma once

// An edit control of a Win32 dialog. Its standard processing is the
// control's own window procedure; selection positions are converted between
// the framework's code points and the control's UTF-16 units.

#include "framework/backend/ControlPeer.h"

#include <windef.h>

class Win32EditPeer : public EditPeer {
public:
    Win32EditPeer(int id, HWND edit) : m_id(id), m_edit(edit) {}

    int Id() const override { return m_id; }
    std::string GetText() const override;
    void SetText(const std::string& text) override;
    EditPeer* AsEdit() override { return this; }

    void GetSel(std::uint32_t& start, std::uint32_t& end) const override;
    void SetSel(int start, int end) override;
    void ScrollCaret() override;
    void DefaultKeyDown(unsigned vk, unsigned repCnt, unsigned flags) override;
    void DefaultChar(unsigned ch, unsigned repCnt, unsigned flags) override;
    void DefaultCommand(unsigned message) override;
    bool IsKeyHeld(unsigned vk) const override;

    HWND Window() const { return m_edit; }

private:
    int m_id;
    HWND m_edit;
};
