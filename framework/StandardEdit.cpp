#include "framework/StandardEdit.h"

#include "framework/KeyCodes.h"

void StandardEdit::DefaultKeyDown(unsigned vk, unsigned, unsigned) {
    switch (vk) {
    case VK_LEFT:
        return MoveHorizontally(false);
    case VK_RIGHT:
        return MoveHorizontally(true);
    case VK_HOME:
        return MoveToStart();
    case VK_END:
        return MoveToEnd();
    case VK_DELETE:
        return ShiftHeld() ? CutSelection() : DeleteForward();
    case VK_INSERT:
        if (ShiftHeld())
            PasteClipboard();
        else if (CtrlHeld())
            CopySelection();
        return;
    default:
        return;
    }
}

void StandardEdit::DefaultChar(unsigned ch, unsigned, unsigned) {
    switch (ch) {
    case CH_BACKSPACE:
        return Backspace();
    case CH_CTRL_C:
        return CopySelection();
    case CH_CTRL_X:
        return CutSelection();
    case CH_CTRL_V:
        return PasteClipboard();
    case CH_CTRL_Z:
        return UndoLast();
    case CH_RETURN:
    case CH_LINEFEED:
        if (IsMultiLine())
            InsertCharacters(U"\r\n");
        return;
    default:
        break;
    }
    // Other control characters, and codes that are no Unicode scalar value,
    // change nothing.
    const bool control = ch < 0x20 || ch == CH_DELETE;
    const bool scalar = ch <= 0x10FFFF && !(ch >= 0xD800 && ch <= 0xDFFF);
    if (!control && scalar)
        InsertCharacters(std::u32string(1, static_cast<char32_t>(ch)));
}
