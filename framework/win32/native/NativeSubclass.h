#pragma once

// A control's window procedure replaced by one of ours, with the control's
// own kept in its state (a State with a WNDPROC `original`), found again
// through NativeWindowTable. For the native sources only: it needs
// <windows.h>.

#include "framework/win32/native/NativeWindowTable.h"

#include <windows.h>

// Once per control: a second call leaves the first in place.
template <typename State>
void SubclassWindow(HWND window, WNDPROC procedure) {
    if (NativeWindowTable<State>::Find(window))
        return;
    auto* state = new State;
    NativeWindowTable<State>::Add(window, state);
    state->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

// For WM_NCDESTROY, the control's last message: its own procedure back, the
// state gone, and the message to the control's procedure.
template <typename State>
LRESULT EndSubclass(HWND window, State* state, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = state->original;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    NativeWindowTable<State>::Remove(window);
    delete state;
    return CallWindowProcW(original, window, message, wParam, lParam);
}
