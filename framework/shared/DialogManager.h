#pragma once

// The dialog manager for a backend whose toolkit has none of the native
// kind, one for each dialog: its controls in template order with their peers
// and the CWnd bound to each, the keyboard focus, and the messages posted to
// the dialog. It decides what input does, as the native dialog manager does:
//
// - Focus: the tab stops (WS_TABSTOP) in template order. When OnInitDialog
//   answers 1 the first of them has the focus; Tab and Shift+Tab move along
//   them (Ctrl changes nothing), and an edit they (or a mnemonic) move it to
//   has its whole text selected; a click leaves the focus where it is; an
//   edit selected with the mouse takes it.
// - The dialog's keys, never a control's: Escape gives IDCANCEL; Enter gives
//   IDOK unless the focused edit is multi-line with ES_WANTRETURN; F1
//   without Shift or Ctrl asks for help (CDialog::HandleHelp); Space on a
//   focused button clicks it. Keys with Alt (and without Ctrl, which would
//   be AltGr) are the window's: Alt+Space opens the system menu, Alt+F4
//   closes, Alt with a letter or digit is a mnemonic (a button's or check
//   box's '&' letter clicks it, a tab stop taking the focus first; a label's
//   moves the focus to the next tab stop after it), any other does nothing.
//   The Menu key and Shift+F10 open the focused edit's own menu, else the
//   system menu, where the backend has them (otherwise they are keys like
//   any other).
// - Every other key goes to the control it was given to: an edit gets it as
//   the bound CWnd's OnKeyDown and OnChar (unbound, as the edit's standard
//   processing), with the modifiers held for it; other controls ignore it.
// - A command of an edit's own context menu goes to the bound CWnd's
//   OnEditCommand (unbound, to the edit's standard processing).
// - After each handler it ran, the messages that handler posted
//   (CDialog::HandlePosted), in order; once the dialog has ended, nothing.
//
// A backend builds its controls, adds them here in template order (Add,
// AddEdit), calls Init once they are there, and shows what the manager
// decides through its DialogView. It feeds the input in: Key (to the control
// with the focus) or KeyTo (to the control its toolkit delivered the key
// to), EditCommand (an edit's context menu), Click (a click the manager carries out: an automatic
// check box flips through its peer) or Command (the command of a button the toolkit has clicked and
// toggled itself, or of the toolkit's own ways to end a dialog), SelectWithMouse, SysCommand, and
// NoteFocus when the toolkit moved the focus by itself.

#include "framework/api/DialogDriver.h"
#include "framework/shared/PostedQueue.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class CDialog;
class CWnd;
class ControlPeer;
class StandardEdit;
struct ControlTemplate;

// What the manager asks of the backend's window.
class DialogView {
public:
    enum class FocusReason { Initial, Tab, Backtab, Mnemonic, Mouse };

    virtual ~DialogView() = default;

    // The focus is now on control index: show it there.
    virtual void ShowFocus(std::size_t index, FocusReason reason) = 0;
    // A message was posted: a backend with an event loop of its own has it
    // call DeliverPosted soon (a handler the manager runs delivers it
    // itself); without one, the next input delivers it.
    virtual void PostedLater() {}
    // The system menu, or control index's own menu (at its caret); false
    // where the backend has none.
    virtual bool ShowSystemMenu() { return false; }
    virtual bool ShowControlMenu(std::size_t index) {
        (void)index;
        return false;
    }
};

class DialogManager {
public:
    using FocusReason = DialogView::FocusReason;

    DialogManager(CDialog& dialog, DialogView& view);

    // The key of a text's mnemonic: the first '&' that is not "&&" (a '&' of
    // the text) marks it, and only a letter or digit is one (upper case);
    // 0 for none. A toolkit that shows the mark underlines only that.
    static unsigned MnemonicKey(std::string_view text);

    // The template's controls in its order, each with its peer; an edit's
    // peer is a StandardEdit, whose standard processing the manager runs.
    void Add(const ControlTemplate& control, ControlPeer& peer);
    void AddEdit(const ControlTemplate& control, StandardEdit& edit);
    // Runs CDialog::HandleInitDialog and puts the focus on the first tab stop
    // when it answers 1; input before is ignored.
    void Init();
    // The dialog has ended: no more input, and what is posted is dropped.
    void End();
    bool IsEnded() const { return m_ended; }

    // Routes control id's keys to wnd; its peer, or nullptr for an id the
    // template lacks.
    ControlPeer* Bind(int id, CWnd& wnd);
    ControlPeer* Peer(int id) const;
    std::size_t Count() const { return m_controls.size(); }
    std::optional<std::size_t> IndexOf(int id) const;

    void Post(unsigned message, WPARAM wParam, LPARAM lParam);
    void DeliverPosted();

    // The id of the control with the focus, 0 for none.
    int FocusedId() const;
    std::optional<std::size_t> FocusIndex() const { return m_focus; }
    void NoteFocus(std::size_t index);

    void Key(const KeyStroke& key);
    // target: the control the key was given to; none, the dialog itself.
    void KeyTo(std::optional<std::size_t> target, const KeyStroke& key);
    // A command of edit index's own context menu (see CWnd::OnEditCommand).
    void EditCommand(std::size_t index, unsigned message);
    // Text without keys, as an input method commits it: its VK_PROCESSKEY
    // key-down, then every character as if typed, the edit (or the CWnd
    // bound to it) taking runs of them at once where it can (CWnd::OnChars),
    // so that a long text costs in proportion to its length.
    void TypeText(std::optional<std::size_t> target, std::u32string_view text);
    void Click(int id);
    void Command(int id);
    void SelectWithMouse(int id, int start, int end);
    void SysCommand(unsigned id);

private:
    struct Control {
        const ControlTemplate* tmpl = nullptr;
        ControlPeer* peer = nullptr;
        StandardEdit* edit = nullptr;
        CWnd* bound = nullptr;
    };

    bool Live() const { return m_initialised && !m_ended; }
    Control* Find(int id);
    const Control* Find(int id) const;
    Control* At(std::optional<std::size_t> index);
    std::size_t IndexOf(const Control& control) const;
    bool WindowKey(Control* target, const KeyStroke& key);
    void AltKey(const KeyStroke& key);
    bool OpenMenu(Control* target);
    void TypeInto(Control& control, const KeyStroke& key);
    std::size_t TypeRun(Control* target, std::u32string_view text);
    void Mnemonic(Control& control);
    Control* WithMnemonic(unsigned vk);
    void Press(Control& control);
    void Focus(std::size_t index, FocusReason reason);
    void FocusFirstTabStop();
    void MoveFocus(bool backwards);

    CDialog& m_dialog;
    DialogView& m_view;
    std::vector<Control> m_controls;
    std::optional<std::size_t> m_focus;
    PostedQueue m_posted;
    bool m_initialised = false;
    bool m_ended = false;
};
