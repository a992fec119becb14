#pragma once

// The dialog's edit controls, subclassed: WM_KEYDOWN and WM_CHAR reach the
// window logic first (NativeDialogEvents::OnEditKeyDown / OnChar), and the
// control's own window procedure is their standard processing, run only
// when the logic asks for it (EditDefaultKeyDown / EditDefaultChar).
//
// - A character outside the basic plane, typed as a surrogate pair in two
//   WM_CHAR, reaches the logic as one character.
// - Characters an input method commits arrive as WM_IME_CHAR and take the
//   same road, so they are checked like typed ones.
// - The edits of the control's own context menu, which sends the control
//   WM_UNDO, WM_CUT, WM_PASTE and WM_CLEAR (as another program may), take
//   the same road (OnEditCommand; EditDefaultCommand is their standard
//   processing); the same messages the control sends itself while it handles
//   a key (Ctrl+V sends WM_PASTE) belong to that key. Copy and Select All
//   change no text and are left to the control.
// - WM_GETDLGCODE leaves Escape and Tab to the dialog manager, and Enter too
//   unless the control wants it (ES_WANTRETURN); a multi-line edit would
//   otherwise take every key.

#include <windef.h>

void SubclassInputEdit(HWND edit);

// The control's own processing of the key-down or character being handled;
// repCnt and flags are the message's lParam, as the handler received it.
void EditDefaultKeyDown(HWND edit, unsigned vk, unsigned repCnt, unsigned flags);
void EditDefaultChar(HWND edit, char32_t ch, unsigned repCnt, unsigned flags);
void EditDefaultCommand(HWND edit, unsigned message);
