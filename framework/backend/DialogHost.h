#pragma once

// The window a backend builds for one CDialog. CDialog owns it and forwards
// to it; the window logic never sees it.
//
// A backend must:
// - Create: build the dialog and its controls from the template (caption,
//   font, positions in dialog units, styles, tab order), then call
//   CDialog::HandleInitDialog exactly once; if that answers non-zero, put
//   the focus on the first WS_TABSTOP control.
// - Route input: a key-down and its character reach the window bound to an
//   edit as its OnKeyDown / OnChar (unbound edits get the standard
//   processing); a click on a button flips an automatic check box, then
//   calls CDialog::HandleCommand(id, BN_CLICKED). Dialog keys are the
//   dialog's, never the input line's: Escape and the close box give
//   IDCANCEL, Tab and Shift+Tab move the focus along the tab stops (an edit
//   they reach has its text selected), Enter outside an ES_WANTRETURN edit
//   gives IDOK (there is no default push button here), Space on a focused
//   check box clicks it, F1 without Shift or Ctrl calls CDialog::HandleHelp.
//   A click does not move the focus. A toolkit without a dialog manager of
//   its own gets all of this from framework/shared/DialogManager, and the
//   rest of a host from framework/shared/ManagedDialogHost.
// - Post: queue the message and deliver it through CDialog::HandlePosted
//   after the handler that posted it has returned, before further input.
// - Driver: answer the dialog's DialogDriver, and do nothing else.
// - MessageBox: modal, owned by this dialog; answer IDOK, IDCANCEL, ...
// - End: the dialog ends with that result once the current handler returns;
//   call CDialog::HandleDestroy once, drop queued messages, take no input.

#include "framework/types/WinDefs.h"

#include <string>

class CWnd;
class ControlPeer;
class DialogDriver;

class DialogHost {
public:
    virtual ~DialogHost() = default;

    virtual void Create() = 0;
    // Creates the window if need be and runs it until End; the result.
    virtual int RunModal() = 0;
    virtual void End(int result) = 0;
    virtual bool IsEnded() const = 0;

    // Routes control id's messages to wnd and answers its peer (nullptr for
    // an id the template lacks).
    virtual ControlPeer* Bind(int id, CWnd& wnd) = 0;

    virtual void Post(unsigned message, WPARAM wParam, LPARAM lParam) = 0;
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;

    virtual void AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) = 0;
    virtual void SetIcon(HICON icon, bool big) = 0;

    // Scripted input into this dialog, as a user would give it.
    virtual DialogDriver& Driver() = 0;
};
