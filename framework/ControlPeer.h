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

#include <cstdint>
#include <string>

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
// Standard processing, as the input line relies on it:
// - DefaultKeyDown: Left, Right, Home, End move the caret (with Shift they
//   extend the selection from the anchor; without Shift, Left and Right on a
//   selection collapse it to its start or end); Delete deletes the selection
//   or the character after the caret; Shift+Delete cuts; Shift+Insert pastes;
//   Ctrl+Insert copies; every other key changes nothing.
// - DefaultChar: a printable character replaces the selection or is inserted
//   at the caret; Backspace (8) deletes the selection or the character
//   before the caret; Ctrl+C (3) copies, Ctrl+X (0x18) cuts, Ctrl+V (0x16)
//   pastes the clipboard text, Ctrl+Z (0x1A) undoes the last edit (text and
//   selection back as before it; a second Ctrl+Z redoes it); Enter (13)
//   inserts a line break "\r\n" in a multi-line control; other control
//   characters change nothing. A read-only control only copies and moves.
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
};

// A push button, check box or group box.
class ButtonPeer : public ControlPeer {
public:
    virtual int GetCheck() const = 0;
    virtual void SetCheck(int state) = 0;
};
