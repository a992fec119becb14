#include "framework/win32/native/NativeControl.h"

#include <windows.h>

std::wstring NativeControl::Text(HWND control) {
    const auto length = static_cast<int>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = static_cast<int>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

void NativeControl::SetText(HWND control, const std::wstring& text) {
    SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void NativeControl::Selection(HWND edit, std::uint32_t& start, std::uint32_t& end) {
    DWORD first = 0;
    DWORD last = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&first),
                 reinterpret_cast<LPARAM>(&last));
    start = first;
    end = last;
}

void NativeControl::Select(HWND edit, int start, int end) {
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void NativeControl::ScrollCaret(HWND edit) {
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void NativeControl::LimitText(HWND edit, std::size_t units) {
    SendMessageW(edit, EM_SETLIMITTEXT, static_cast<WPARAM>(units), 0);
}

int NativeControl::Check(HWND button) {
    return static_cast<int>(SendMessageW(button, BM_GETCHECK, 0, 0));
}

void NativeControl::SetCheck(HWND button, int state) {
    SendMessageW(button, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

std::uint32_t NativeControl::Style(HWND control) {
    return static_cast<std::uint32_t>(GetWindowLongW(control, GWL_STYLE));
}

std::uint32_t NativeControl::ExStyle(HWND control) {
    return static_cast<std::uint32_t>(GetWindowLongW(control, GWL_EXSTYLE));
}

int NativeControl::Id(HWND control) {
    return GetDlgCtrlID(control);
}
