#pragma once

// What a native dialog window reports to the backend. The header names only
// windef.h types and nothing <winuser.h> turns into a macro, so the backend's
// classes, which implement the framework's interfaces, can include it.

#include <windef.h>

class NativeDialogEvents {
public:
    virtual ~NativeDialogEvents() = default;

    // WM_INITDIALOG: the window and its controls exist. True asks for the
    // dialog manager's default focus (the first tab stop).
    virtual bool OnInit(HWND dialog) = 0;
    // A click (BN_CLICKED) or a command of the dialog manager (IDOK, IDCANCEL).
    virtual void OnCommand(int id) = 0;
    // True when the window logic took the system command; otherwise it gets
    // the default processing.
    virtual bool OnSysCommand(unsigned id, LPARAM lParam) = 0;
    // A message posted through the dialog, in the order posted.
    virtual void OnPosted(unsigned message, WPARAM wParam, LPARAM lParam) = 0;
    // F1 without Shift or Ctrl while this dialog holds the focus.
    virtual void OnHelpKey() = 0;
    virtual void OnDestroyed() = 0;
    // A key-down or character that reached the edit control; the handler
    // decides whether the control's own processing runs.
    virtual void OnEditKeyDown(HWND edit, unsigned vk, unsigned repCnt, unsigned flags) = 0;
    virtual void OnEditChar(HWND edit, char32_t ch, unsigned repCnt, unsigned flags) = 0;
    // An edit message (WM_PASTE, WM_CUT, WM_CLEAR, WM_UNDO, EM_UNDO) that
    // reached the edit control from its context menu or another program,
    // not from its own handling of a key.
    virtual void OnEditCommand(HWND edit, unsigned message) = 0;
    // Steps a scripted run plays once the dialog runs modally.
    virtual void OnModalStart() = 0;
    // The window moved to a monitor of another DPI; the dialog manager
    // scales the dialog and its font itself.
    virtual void OnDpiChanged() = 0;
    // An assistive technology asks the dialog or one of its controls for its
    // accessible object (WM_GETOBJECT), which is answered once this returns.
    virtual void OnAccessibilityAsked() = 0;
};
