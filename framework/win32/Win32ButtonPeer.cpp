#include "framework/win32/Win32ButtonPeer.h"

#include "framework/shared/Utf16.h"
#include "framework/win32/native/NativeControl.h"

std::string Win32ButtonPeer::GetText() const {
    return FromUtf16(NativeControl::Text(m_button));
}

void Win32ButtonPeer::SetText(const std::string& text) {
    NativeControl::SetText(m_button, ToUtf16(text));
}

int Win32ButtonPeer::GetCheck() const {
    return NativeControl::Check(m_button);
}

void Win32ButtonPeer::SetCheck(int state) {
    NativeControl::SetCheck(m_button, state);
}
