#include "framework/win32/Win32EditPeer.h"

#include "framework/shared/Utf16.h"
#include "framework/win32/native/NativeControl.h"
#include "framework/win32/native/NativeInput.h"
#include "framework/win32/native/NativeInputEdit.h"

std::string Win32EditPeer::GetText() const {
    return FromUtf16(NativeControl::Text(m_edit));
}

void Win32EditPeer::SetText(const std::string& text) {
    NativeControl::SetText(m_edit, ToUtf16(text));
}

void Win32EditPeer::GetSel(std::uint32_t& start, std::uint32_t& end) const {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    NativeControl::Selection(m_edit, first, last);
    const std::wstring text = NativeControl::Text(m_edit);
    start = static_cast<std::uint32_t>(CodePointIndex(text, first));
    end = static_cast<std::uint32_t>(CodePointIndex(text, last));
}

void Win32EditPeer::SetSel(int start, int end) {
    const std::wstring text = NativeControl::Text(m_edit);
    auto units = [&text](int position) {
        return position < 0
                   ? -1
                   : static_cast<int>(Utf16Index(text, static_cast<std::size_t>(position)));
    };
    NativeControl::Select(m_edit, units(start), units(end));
}

void Win32EditPeer::ScrollCaret() {
    NativeControl::ScrollCaret(m_edit);
}

void Win32EditPeer::DefaultKeyDown(unsigned vk, unsigned repCnt, unsigned flags) {
    EditDefaultKeyDown(m_edit, vk, repCnt, flags);
}

void Win32EditPeer::DefaultChar(unsigned ch, unsigned repCnt, unsigned flags) {
    EditDefaultChar(m_edit, static_cast<char32_t>(ch), repCnt, flags);
}

void Win32EditPeer::DefaultCommand(unsigned message) {
    EditDefaultCommand(m_edit, message);
}

bool Win32EditPeer::IsKeyHeld(unsigned vk) const {
    return NativeInput::IsHeld(vk);
}
