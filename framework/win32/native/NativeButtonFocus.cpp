#include "framework/win32/native/NativeButtonFocus.h"

#include "framework/win32/native/NativeDialog.h"
#include "framework/win32/native/NativeSubclass.h"

namespace {

struct ButtonState {
    WNDPROC original = nullptr;
    HWND focusBefore = nullptr;
};

ButtonState* StateOf(HWND button) {
    return NativeWindowTable<ButtonState>::Find(button);
}

bool SameDialog(HWND a, HWND b) {
    return GetAncestor(a, GA_ROOT) == GetAncestor(b, GA_ROOT);
}

LRESULT ReleaseClick(HWND button, ButtonState& state, WPARAM wParam, LPARAM lParam) {
    HWND before = state.focusBefore;
    state.focusBefore = nullptr;
    const LRESULT result = CallWindowProcW(state.original, button, WM_LBUTTONUP, wParam, lParam);
    // The click's handler may have ended the dialog with the button in it.
    if (before && before != button && IsWindow(button) && IsWindow(before) &&
        GetFocus() == button && SameDialog(before, button))
        SetFocus(before);
    return result;
}

LRESULT CALLBACK Procedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState* state = StateOf(button);
    if (!state)
        return DefWindowProcW(button, message, wParam, lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        state->focusBefore = GetFocus();
        break;
    case WM_LBUTTONUP:
        return ReleaseClick(button, *state, wParam, lParam);
    case WM_GETOBJECT:
        NativeDialog::ReportAccessibilityAsked(button);
        break;
    case WM_NCDESTROY:
        return EndSubclass(button, state, message, wParam, lParam);
    default:
        break;
    }
    return CallWindowProcW(state->original, button, message, wParam, lParam);
}

} // namespace

void SubclassButtonFocus(HWND button) {
    SubclassWindow<ButtonState>(button, &Procedure);
}
