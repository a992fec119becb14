#pragma once

// What a backend provides for each control of a dialog it built from a
// template. The framework's control classes (CWnd, CEdit, CButton) forward
// to these once DDX_Control has bound them.
//
// A backend must:
// - keep texts as UTF-8; count selection positions in characters (code
//   points), not bytes;
// - change nothing and notify nobody when a text, selection or check is set
//   from code (SetText, SetSel, SetCheck): only user input notifies;
// - give an edit control the standard processing of a single-line edit for
//   DefaultKeyDown / DefaultChar (see EditPeer) reading the modifier keys
//   held for the key being handled, as the native control reads them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class EditPeer;
class ButtonPeer;

class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    virtual int Id() const = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& text) = 0;

    virtual EditPeer* AsEdit() { return nullptr; }
    virtual ButtonPeer* AsButton() { return nullptr; }
};

// An edit control. The selection is an anchor and a caret; GetSel answers
// them in order (start <= end).
//
// Standard processing, as the native control does it (StandardEdit holds the
// rules; tests/win32 holds them to the native control key by key):
// - DefaultKeyDown: Left and Right move the caret a character from where it
//   is, Home and End to the start and end of its line, Up and Down a line
//   (staying on a text of one line); with Shift the selection extends from
//   the anchor, without it the selection collapses to the caret. Delete
//   deletes the selection or the character after the caret (with Ctrl, the
//   rest of the line); Shift+Delete cuts a selection, or without one deletes
//   the character before the caret; Shift+Insert pastes; Ctrl+Insert copies;
//   Ctrl+A selects everything; every other key changes nothing.
// - DefaultChar: a printable character replaces the selection or is inserted
//   at the caret; Backspace (8) deletes the selection or the character
//   before the caret; Ctrl+C (3) copies, Ctrl+X (0x18) cuts, Ctrl+V (0x16)
//   pastes the clipboard text, Ctrl+Z (0x1A) undoes the last run of edits
//   (typing on from where the last insertion ended, or Backspace or Delete
//   again and again, is one run) and selects what it put back, and a second
//   Ctrl+Z redoes; Enter (13) in a multi-line control that wants it, and
//   Ctrl+Enter (10) in any multi-line control, insert a line break "\r\n";
//   other control characters change nothing. An insertion that would leave
//   more lines than a multi-line control without ES_AUTOVSCROLL shows is
//   refused whole; the backends make editable multi-line edits with it
//   (StandardEdit::CreationStyle), so the input line takes Enter's line
//   break. A read-only control only copies and moves.
// - DefaultCommand: the edit messages of the control's own context menu:
//   WM_UNDO and EM_UNDO as Ctrl+Z, WM_CUT, WM_COPY, WM_PASTE and WM_CLEAR
//   as Ctrl+X, Ctrl+C, Ctrl+V and Delete of a selection, EM_SETSEL as
//   Select All; any other changes nothing.
// - SetText empties the undo record.
class EditPeer : public ControlPeer {
public:
    virtual void GetSel(std::uint32_t& start, std::uint32_t& end) const = 0;
    // As EM_SETSEL: anchor at start, caret at end; end -1 (or beyond the
    // text) means the end of the text; start -1 removes the selection and
    // leaves the caret where it is.
    virtual void SetSel(int start, int end) = 0;
    virtual void ScrollCaret() = 0;
    virtual void DefaultKeyDown(unsigned vk, unsigned repCnt, unsigned flags) = 0;
    virtual void DefaultChar(unsigned ch, unsigned repCnt, unsigned flags) = 0;
    virtual void DefaultCommand(unsigned message) = 0;
    // Shift (VK_SHIFT) or Ctrl (VK_CONTROL) held for the key being handled.
    virtual bool IsKeyHeld(unsigned vk) const = 0;
    // Characters typed in a row (an input method's commit): the standard
    // processing of as many of them from the first on as the edit can take at
    // once, leaving text, selection and undo record as DefaultChar would for
    // each in turn; answers how many it took (none: type them one by one).
    virtual std::size_t DefaultChars(std::u32string_view) { return 0; }
};

// A push button, check box or group box.
class ButtonPeer : public ControlPeer {
public:
    virtual int GetCheck() const = 0;
    virtual void SetCheck(int state) = 0;
};
