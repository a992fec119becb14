#pragma once

// A control's state as the peers read and set it: text (WM_GETTEXT,
// WM_SETTEXT), the edit's selection in UTF-16 units (EM_GETSEL, EM_SETSEL,
// EM_SCROLLCARET), the edit's limit on user input (EM_SETLIMITTEXT, in
// UTF-16 units) and a button's check (BM_GETCHECK, BM_SETCHECK).

#include <windef.h>

#include <cstddef>
#include <cstdint>
#include <string>

class NativeControl {
public:
    static std::wstring Text(HWND control);
    static void SetText(HWND control, const std::wstring& text);

    static void Selection(HWND edit, std::uint32_t& start, std::uint32_t& end);
    static void Select(HWND edit, int start, int end);
    static void ScrollCaret(HWND edit);
    static void LimitText(HWND edit, std::size_t units);

    static int Check(HWND button);
    static void SetCheck(HWND button, int state);

    static std::uint32_t Style(HWND control);
    static std::uint32_t ExStyle(HWND control);
    static int Id(HWND control);
};
