#pragma once

// The standard processing of a single-line edit (see EditPeer), written once:
// which key-down or character does what. A backend's edit derives from this
// and supplies the editing operations on its own text and selection.

#include "framework/ControlPeer.h"

#include <string>

class StandardEdit : public EditPeer {
public:
    void DefaultKeyDown(unsigned vk, unsigned repCnt, unsigned flags) final;
    void DefaultChar(unsigned ch, unsigned repCnt, unsigned flags) final;

protected:
    // The modifier keys held for the key being handled.
    virtual bool ShiftHeld() const = 0;
    virtual bool CtrlHeld() const = 0;
    virtual bool IsMultiLine() const = 0;

    // Each as the native control does it; Shift extends the selection for
    // the moves, and a read-only control only copies and moves.
    virtual void MoveHorizontally(bool right) = 0;
    virtual void MoveToStart() = 0;
    virtual void MoveToEnd() = 0;
    virtual void DeleteForward() = 0;
    virtual void Backspace() = 0;
    virtual void CopySelection() = 0;
    virtual void CutSelection() = 0;
    virtual void PasteClipboard() = 0;
    virtual void UndoLast() = 0;
    virtual void InsertCharacters(const std::u32string& text) = 0;
};
