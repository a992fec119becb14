#pragma once

// The standard processing of an edit control (see EditPeer), written once,
// as the native control does it: which key-down or character moves, deletes,
// copies, pastes, undoes or inserts, and how each edit changes the text, the
// selection and the undo record (EditUndo). A backend's edit derives from
// this and supplies the state it shows and the clipboard; whoever routes a
// key to it says which modifiers are held for it (HoldModifiers).
//
// The native control also refuses an insertion that leaves more lines than a
// multi-line control without ES_AUTOVSCROLL shows (its height in lines of
// 8 dialog units, the font's height), and text wider than a control without
// ES_AUTOHSCROLL shows. Every backend therefore creates an editable
// multi-line edit with both (CreationStyle): the input line takes a line
// break and text of any width, as the window logic expects, and the logic
// judges the text. What is not imitated: moves by word (Ctrl+Left,
// Ctrl+Right).

#include "framework/backend/ControlPeer.h"
#include "framework/shared/EditUndo.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class StandardEdit : public EditPeer {
public:
    // The standard control's default limit on the characters user input may
    // leave in the text (text set from code is not cut).
    static constexpr std::size_t kMaxLength = 32767;

    void DefaultKeyDown(unsigned vk, unsigned repCnt, unsigned flags) final;
    void DefaultChar(unsigned ch, unsigned repCnt, unsigned flags) final;
    void DefaultCommand(unsigned message) final;
    bool IsKeyHeld(unsigned vk) const final;
    std::size_t DefaultChars(std::u32string_view chars) final;

    // What the control's own context menu does.
    void Undo();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
    void SelectAll();
    bool CanUndo() const { return m_undo.CanUndo(); }

    // The modifier keys held for the key being handled, as the native control
    // reads them from the keyboard; none between keys.
    void HoldModifiers(bool shift, bool ctrl) {
        m_shift = shift;
        m_ctrl = ctrl;
    }
    // A multi-line control with ES_WANTRETURN takes Enter for itself.
    bool WantsReturn() const;

    // The lines a multi-line control of this style and template height shows.
    static int LinesShown(std::uint32_t style, int heightInDialogUnits);
    // The style a backend creates an edit of this template style with: an
    // editable multi-line edit scrolls both ways, so that its room never
    // refuses what the user types.
    static std::uint32_t CreationStyle(std::uint32_t templateStyle);

protected:
    // The selection is an anchor and a caret (EM_SETSEL's start and end).
    struct Content {
        std::u32string text;
        std::size_t anchor = 0;
        std::size_t caret = 0;
    };

    virtual Content Current() const = 0;
    virtual void Show(const Content& content) = 0;
    virtual std::uint32_t Style() const = 0;
    virtual int HeightInDialogUnits() const = 0;
    // The clipboard's text; empty when it holds none.
    virtual std::u32string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::u32string& text) = 0;

    // Text set from code leaves nothing to undo.
    void ForgetUndo() { m_undo.Forget(); }

    bool ShiftHeld() const { return m_shift; }
    bool CtrlHeld() const { return m_ctrl; }

private:
    bool Is(std::uint32_t style) const { return (Style() & style) != 0; }
    void Delete(bool shift, bool ctrl);
    void Backspace();
    void Return(bool wantsReturn);
    void MoveBackward(Content& c, bool extend) const;
    void MoveForward(Content& c, bool extend) const;
    void MoveLine(Content& c, int lines, bool extend) const;
    void Move(void (StandardEdit::*move)(Content&, bool) const, bool extend);
    void Home(bool extend, bool ctrl);
    void End(bool extend, bool ctrl);
    // EM_REPLACESEL as user input makes it: undoable, within the limits.
    void ReplaceSelection(Content& c, const std::u32string& with);

    EditUndo m_undo;
    bool m_shift = false;
    bool m_ctrl = false;
};
