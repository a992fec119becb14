#pragma once

// Input into a running dialog as a user gives it, and the control state as
// the user sees it: what scripts and the shared window tests drive. Each
// backend implements it on its own windows (synthesised key events and
// clicks on real widgets in a desktop backend).
//
// A backend must deliver every call exactly as the matching user action
// would arrive, including the dialog keys (see DialogHost) and the posted
// messages that follow, and return only when all of them have been handled.
// After the dialog has ended every input call does nothing.

#include <cstdint>
#include <string>
#include <utility>

struct KeyStroke {
    unsigned vk = 0;    // 0: no key-down, only the character (sent by a program)
    char32_t ch = 0;    // 0: the key yields no character
    bool shift = false; // held while the key goes down
    bool ctrl = false;
    unsigned repeat = 1; // repeat count of the character message
    // Alt is the window's (its menu, its mnemonics), never typing; the key
    // scripts never hold it.
    bool alt = false;
};

class DialogDriver {
public:
    virtual ~DialogDriver() = default;

    // One key press into the control with the focus.
    virtual void Type(const KeyStroke& key) = 0;
    // A mouse click on control id.
    virtual void Click(int id) = 0;
    // Selects characters start to end of edit id as the mouse does (the
    // control gets the focus; no key is involved).
    virtual void SelectWithMouse(int id, int start, int end) = 0;
    // A command of the system menu (the close box is SC_CLOSE).
    virtual void SysCommand(unsigned id) = 0;
    // The clipboard text.
    virtual void SetClipboardText(const std::string& text) = 0;
    // An answer for the next message box that has its button (IDOK,
    // IDCANCEL, ...); boxes before it without that button get their first
    // button, and the answer waits (framework/backend/MessageBoxAnswers.h).
    virtual void AnswerNextMessageBox(int answer) = 0;

    virtual std::string ControlText(int id) const = 0;
    virtual int ControlCheck(int id) const = 0;
    virtual std::pair<std::uint32_t, std::uint32_t> ControlSelection(int id) const = 0;
    virtual int FocusedControl() const = 0;
};
