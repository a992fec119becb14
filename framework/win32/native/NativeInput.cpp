#include "framework/win32/native/NativeInput.h"

#include "framework/shared/Utf16.h"

#include <windows.h>

namespace {

// The keys whose key messages carry the extended-key flag: the grey
// navigation block and the numeric pad's divide key.
bool IsExtended(unsigned vk) {
    switch (vk) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_DIVIDE:
        return true;
    default:
        return false;
    }
}

LPARAM KeyLParam(unsigned vk, unsigned repeat, bool up) {
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC) & 0xFF;
    DWORD value = (repeat & 0xFFFF) | (scan << 16);
    if (IsExtended(vk))
        value |= 1u << 24;
    if (up)
        value |= (1u << 30) | (1u << 31);
    return static_cast<LPARAM>(value);
}

void SetKey(BYTE* state, int vk, bool down) {
    state[vk] = down ? 0x80 : 0;
}

void SetPressed(unsigned vk, bool down) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    SetKey(state, static_cast<int>(vk & 0xFF), down);
    SetKeyboardState(state);
}

} // namespace

HWND NativeInput::FocusIn(HWND dialog) {
    HWND focus = GetFocus();
    if (!focus || GetAncestor(focus, GA_ROOT) != GetAncestor(dialog, GA_ROOT)) {
        // The dialog manager restores the control that had the focus when
        // its dialog becomes active again.
        SetActiveWindow(GetAncestor(dialog, GA_ROOT));
        focus = GetFocus();
    }
    return focus ? focus : dialog;
}

HWND NativeInput::FocusedChild(HWND dialog) {
    HWND focus = GetFocus();
    return dialog && focus && IsChild(dialog, focus) ? focus : nullptr;
}

void NativeInput::Focus(HWND control) {
    SetFocus(control);
}

void NativeInput::HoldModifiers(bool shift, bool ctrl) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    SetKey(state, VK_SHIFT, shift);
    SetKey(state, VK_LSHIFT, shift);
    SetKey(state, VK_CONTROL, ctrl);
    SetKey(state, VK_LCONTROL, ctrl);
    SetKey(state, VK_MENU, false);
    SetKey(state, VK_LMENU, false);
    SetKeyboardState(state);
}

bool NativeInput::IsHeld(unsigned vk) {
    return (GetKeyState(static_cast<int>(vk)) & 0x8000) != 0;
}

void NativeInput::ReleaseModifiers() {
    HoldModifiers(false, false);
}

void NativeInput::PostKeyDown(HWND target, unsigned vk, unsigned repeat) {
    SetPressed(vk, true);
    PostMessageW(target, WM_KEYDOWN, vk, KeyLParam(vk, repeat, false));
}

void NativeInput::PostKeyUp(HWND target, unsigned vk) {
    SetPressed(vk, false);
    PostMessageW(target, WM_KEYUP, vk, KeyLParam(vk, 1, true));
}

void NativeInput::PostCharacter(HWND target, char32_t ch, unsigned repeat) {
    for (const wchar_t unit : Utf16Units(ch))
        PostMessageW(target, WM_CHAR, unit, static_cast<LPARAM>(repeat & 0xFFFF));
}

void NativeInput::PostClick(HWND control) {
    RECT client = {};
    GetClientRect(control, &client);
    const LPARAM centre =
        MAKELPARAM((client.right - client.left) / 2, (client.bottom - client.top) / 2);
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageW(control, WM_LBUTTONUP, 0, centre);
}

void NativeInput::PostSysCommand(HWND dialog, unsigned id) {
    PostMessageW(dialog, WM_SYSCOMMAND, id, 0);
}
