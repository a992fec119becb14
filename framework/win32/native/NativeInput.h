#pragma once

// Input as the keyboard and the mouse would put it in the thread's queue,
// for scripted runs. Keys: the modifiers' state set in the thread's keyboard
// state (SetKeyboardState), WM_KEYDOWN and WM_KEYUP with a proper lParam
// (repeat count, scan code, extended-key flag, previous state, transition);
// the message loop's TranslateMessage makes the WM_CHAR from them, as from a
// real key. Clicks: WM_LBUTTONDOWN and WM_LBUTTONUP at the control's centre.

#include <windef.h>

class NativeInput {
public:
    // The window with the keyboard focus; when the program is not active,
    // the dialog is activated first, which gives the focus back to the
    // control that had it.
    static HWND FocusIn(HWND dialog);
    static void Focus(HWND control);
    // The control of dialog with the focus, or nullptr.
    static HWND FocusedChild(HWND dialog);

    static void HoldModifiers(bool shift, bool ctrl);
    // Whether key vk is down for the message being handled (GetKeyState).
    static bool IsHeld(unsigned vk);
    static void ReleaseModifiers();
    static void PostKeyDown(HWND target, unsigned vk, unsigned repeat);
    static void PostKeyUp(HWND target, unsigned vk);
    // A character without a key, as a program or an input method sends it;
    // one outside the basic plane as its two UTF-16 units.
    static void PostCharacter(HWND target, char32_t ch, unsigned repeat);
    static void PostClick(HWND control);
    static void PostSysCommand(HWND dialog, unsigned id);
};
