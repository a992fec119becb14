#include "framework/win32/Win32DialogDriver.h"

#include "framework/backend/ControlPeer.h"
#include "framework/shared/Utf16.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"
#include "framework/win32/Win32DialogHost.h"
#include "framework/win32/Win32Platform.h"
#include "framework/win32/native/NativeClipboard.h"
#include "framework/win32/native/NativeControl.h"
#include "framework/win32/native/NativeInput.h"
#include "framework/win32/native/NativeModalLoop.h"

Win32DialogDriver::Win32DialogDriver(Win32DialogHost& host, Win32Platform& platform)
    : DialogDriverBase(platform.Answers()), m_host(host) {}

bool Win32DialogDriver::Live() const {
    return !m_host.IsEnded() && m_host.Window() != nullptr;
}

void Win32DialogDriver::PressKey(const KeyStroke& key) {
    NativeInput::HoldModifiers(key.shift, key.ctrl);
    HWND target = NativeInput::FocusIn(m_host.Window());
    NativeInput::PostKeyDown(target, key.vk, key.repeat);
    NativeModalLoop::Pump();
    if (key.vk == VK_PROCESSKEY && key.ch != 0 && Live()) {
        // The input method's key is followed by the character it commits.
        NativeInput::PostCharacter(NativeInput::FocusIn(m_host.Window()), key.ch, 1);
        NativeModalLoop::Pump();
    }
    if (Live()) {
        NativeInput::PostKeyUp(NativeInput::FocusIn(m_host.Window()), key.vk);
        NativeModalLoop::Pump();
    }
    NativeInput::ReleaseModifiers();
}

void Win32DialogDriver::Type(const KeyStroke& key) {
    if (!Live())
        return;
    if (key.vk != 0) {
        PressKey(key);
    } else if (key.ch != 0) {
        NativeInput::PostCharacter(NativeInput::FocusIn(m_host.Window()), key.ch, key.repeat);
        NativeModalLoop::Pump();
    }
}

void Win32DialogDriver::Click(int id) {
    if (!Live())
        return;
    HWND control = m_host.ControlWindow(id);
    const ControlTemplate* t = m_host.Template().FindControl(id);
    if (!control || !t || t->controlClass != ControlClass::Button ||
        (t->style & BS_TYPEMASK) == BS_GROUPBOX)
        return;
    NativeInput::PostClick(control);
    NativeModalLoop::Pump();
}

void Win32DialogDriver::SelectWithMouse(int id, int start, int end) {
    ControlPeer* peer = Live() ? m_host.Peer(id) : nullptr;
    EditPeer* edit = peer ? peer->AsEdit() : nullptr;
    if (!edit)
        return;
    NativeInput::Focus(m_host.ControlWindow(id));
    edit->SetSel(start, end);
    NativeModalLoop::Pump();
}

void Win32DialogDriver::SysCommand(unsigned id) {
    if (!Live())
        return;
    NativeInput::PostSysCommand(m_host.Window(), id);
    NativeModalLoop::Pump();
}

void Win32DialogDriver::SetClipboardText(const std::string& text) {
    NativeClipboard::Write(m_host.Window(), ToUtf16(text));
}

ControlPeer* Win32DialogDriver::PeerOf(int id) const {
    return m_host.Peer(id);
}

int Win32DialogDriver::FocusedControl() const {
    HWND focus = NativeInput::FocusedChild(m_host.Window());
    return focus ? NativeControl::Id(focus) : 0;
}
