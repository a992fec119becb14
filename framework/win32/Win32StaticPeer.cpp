#include "framework/win32/Win32StaticPeer.h"

#include "framework/shared/Utf16.h"
#include "framework/win32/native/NativeControl.h"

std::string Win32StaticPeer::GetText() const {
    return FromUtf16(NativeControl::Text(m_control));
}

void Win32StaticPeer::SetText(const std::string& text) {
    NativeControl::SetText(m_control, ToUtf16(text));
}
