#include "framework/shared/DialogManager.h"

#include "framework/api/CDialog.h"
#include "framework/api/CWnd.h"
#include "framework/backend/ControlPeer.h"
#include "framework/shared/ControlKind.h"
#include "framework/shared/StandardEdit.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"

namespace {

bool IsTabStop(const ControlTemplate& t) {
    return (t.style & WS_TABSTOP) != 0;
}

// A push button or check box: what Space and a click act on.
bool IsButton(const ControlTemplate& t) {
    const ControlKind kind = KindOf(t);
    return kind == ControlKind::Button || kind == ControlKind::Check;
}

// A text whose mnemonic is the next tab stop's: a label or a frame.
bool IsLabel(const ControlTemplate& t) {
    const ControlKind kind = KindOf(t);
    return (kind == ControlKind::Static && (t.style & SS_NOPREFIX) == 0) ||
           kind == ControlKind::Frame;
}

} // namespace

DialogManager::DialogManager(CDialog& dialog, DialogView& view) : m_dialog(dialog), m_view(view) {}

unsigned DialogManager::MnemonicKey(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        const auto marked = static_cast<unsigned char>(text[i + 1]);
        if (marked == '&') {
            ++i;
            continue;
        }
        if (marked >= 'a' && marked <= 'z')
            return marked - 'a' + 'A';
        const bool key = (marked >= 'A' && marked <= 'Z') || (marked >= '0' && marked <= '9');
        return key ? marked : 0;
    }
    return 0;
}

void DialogManager::Add(const ControlTemplate& control, ControlPeer& peer) {
    m_controls.push_back({&control, &peer, nullptr, nullptr});
}

void DialogManager::AddEdit(const ControlTemplate& control, StandardEdit& edit) {
    m_controls.push_back({&control, &edit, &edit, nullptr});
}

void DialogManager::Init() {
    if (m_initialised)
        return;
    m_initialised = true;
    if (m_dialog.HandleInitDialog() != 0)
        FocusFirstTabStop();
    DeliverPosted();
}

void DialogManager::End() {
    m_ended = true;
    m_posted.Clear();
}

DialogManager::Control* DialogManager::Find(int id) {
    for (Control& control : m_controls)
        if (control.tmpl->id == id && id != IDC_STATIC)
            return &control;
    return nullptr;
}

const DialogManager::Control* DialogManager::Find(int id) const {
    return const_cast<DialogManager*>(this)->Find(id);
}

DialogManager::Control* DialogManager::At(std::optional<std::size_t> index) {
    return index && *index < m_controls.size() ? &m_controls[*index] : nullptr;
}

std::size_t DialogManager::IndexOf(const Control& control) const {
    return static_cast<std::size_t>(&control - m_controls.data());
}

std::optional<std::size_t> DialogManager::IndexOf(int id) const {
    const Control* control = Find(id);
    return control ? std::optional<std::size_t>(IndexOf(*control)) : std::nullopt;
}

ControlPeer* DialogManager::Bind(int id, CWnd& wnd) {
    Control* control = Find(id);
    if (!control)
        return nullptr;
    control->bound = &wnd;
    return control->peer;
}

ControlPeer* DialogManager::Peer(int id) const {
    const Control* control = Find(id);
    return control ? control->peer : nullptr;
}

void DialogManager::Post(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (m_ended)
        return;
    m_posted.Post(message, wParam, lParam);
    m_view.PostedLater();
}

void DialogManager::DeliverPosted() {
    while (!m_posted.Empty() && !m_ended) {
        const PostedQueue::Message posted = m_posted.Take();
        m_dialog.HandlePosted(posted.message, posted.wParam, posted.lParam);
    }
}

int DialogManager::FocusedId() const {
    return m_focus ? m_controls[*m_focus].tmpl->id : 0;
}

void DialogManager::NoteFocus(std::size_t index) {
    if (index < m_controls.size())
        m_focus = index;
}

void DialogManager::Focus(std::size_t index, FocusReason reason) {
    // An edit that the keyboard moves the focus to has all its text
    // selected, as the native dialog manager selects it (DLGC_HASSETSEL).
    const bool byKeyboard = reason == FocusReason::Tab || reason == FocusReason::Backtab ||
                            reason == FocusReason::Mnemonic;
    if (byKeyboard && m_controls[index].edit)
        m_controls[index].edit->SetSel(0, -1);
    m_focus = index;
    m_view.ShowFocus(index, reason);
}

void DialogManager::FocusFirstTabStop() {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (IsTabStop(*m_controls[i].tmpl)) {
            Focus(i, FocusReason::Initial);
            return;
        }
    }
}

void DialogManager::MoveFocus(bool backwards) {
    if (!m_focus) {
        FocusFirstTabStop();
        return;
    }
    const std::size_t n = m_controls.size();
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = backwards ? (*m_focus + n - step) % n : (*m_focus + step) % n;
        if (IsTabStop(*m_controls[i].tmpl)) {
            Focus(i, backwards ? FocusReason::Backtab : FocusReason::Tab);
            return;
        }
    }
}

void DialogManager::Key(const KeyStroke& key) {
    KeyTo(m_focus, key);
}

void DialogManager::KeyTo(std::optional<std::size_t> index, const KeyStroke& key) {
    if (!Live())
        return;
    Control* target = At(index);
    if (WindowKey(target, key))
        return;
    if (target && target->edit && (key.vk != VK_RETURN || target->edit->WantsReturn())) {
        TypeInto(*target, key);
    } else if (key.vk == VK_RETURN) {
        Command(IDOK);
    } else if (key.vk == VK_SPACE && target && IsButton(*target->tmpl)) {
        Press(*target);
    }
}

// The keys that are the dialog's wherever the focus is; true when key was
// one of them.
bool DialogManager::WindowKey(Control* target, const KeyStroke& key) {
    if (key.alt && !key.ctrl) {
        AltKey(key);
        return true;
    }
    if (key.vk == VK_F1 && !key.shift && !key.ctrl) {
        m_dialog.HandleHelp();
        DeliverPosted();
        return true;
    }
    const bool menuKey = key.vk == VK_APPS || (key.vk == VK_F10 && key.shift && !key.ctrl);
    if (menuKey && OpenMenu(target))
        return true;
    if (key.vk == VK_ESCAPE) {
        Command(IDCANCEL);
        return true;
    }
    if (key.vk == VK_TAB) {
        MoveFocus(key.shift);
        return true;
    }
    return false;
}

void DialogManager::AltKey(const KeyStroke& key) {
    if (key.vk == VK_SPACE) {
        m_view.ShowSystemMenu();
    } else if (key.vk == VK_F4) {
        SysCommand(SC_CLOSE);
    } else if (Control* control = WithMnemonic(key.vk)) {
        Mnemonic(*control);
    }
}

bool DialogManager::OpenMenu(Control* target) {
    if (target && target->edit && m_view.ShowControlMenu(IndexOf(*target)))
        return true;
    return m_view.ShowSystemMenu();
}

void DialogManager::TypeInto(Control& control, const KeyStroke& key) {
    StandardEdit& edit = *control.edit;
    edit.HoldModifiers(key.shift, key.ctrl);
    if (key.vk != 0) {
        if (control.bound)
            control.bound->OnKeyDown(key.vk, 1, 0);
        else
            edit.DefaultKeyDown(key.vk, 1, 0);
        DeliverPosted();
    }
    if (key.ch != 0 && !m_ended) {
        if (control.bound)
            control.bound->OnChar(key.ch, key.repeat, 0);
        else
            edit.DefaultChar(key.ch, key.repeat, 0);
        DeliverPosted();
    }
    edit.HoldModifiers(false, false);
}

void DialogManager::EditCommand(std::size_t index, unsigned message) {
    Control* control = Live() ? At(index) : nullptr;
    if (!control || !control->edit)
        return;
    if (control->bound)
        control->bound->OnEditCommand(message);
    else
        control->edit->DefaultCommand(message);
    DeliverPosted();
}

void DialogManager::TypeText(std::optional<std::size_t> index, std::u32string_view text) {
    KeyTo(index, {.vk = VK_PROCESSKEY});
    while (!text.empty() && Live()) {
        std::size_t taken = TypeRun(At(index), text);
        if (taken == 0) {
            KeyTo(index, {.vk = 0, .ch = text.front()});
            taken = 1;
        }
        text.remove_prefix(std::min(taken, text.size()));
    }
}

// The run of characters the edit took at once (none: the next one is typed
// alone), with what its handler posted.
std::size_t DialogManager::TypeRun(Control* target, std::u32string_view text) {
    if (!target || !target->edit)
        return 0;
    const std::size_t taken =
        target->bound ? target->bound->OnChars(text) : target->edit->DefaultChars(text);
    if (taken != 0)
        DeliverPosted();
    return taken;
}

// The control after the focus (in template order, round to the start) whose
// mnemonic vk is.
DialogManager::Control* DialogManager::WithMnemonic(unsigned vk) {
    const std::size_t n = m_controls.size();
    const std::size_t start = m_focus ? *m_focus + 1 : 0;
    for (std::size_t step = 0; vk != 0 && step < n; ++step) {
        Control& control = m_controls[(start + step) % n];
        const bool marks = IsButton(*control.tmpl) || IsLabel(*control.tmpl);
        if (marks && MnemonicKey(control.peer->GetText()) == vk)
            return &control;
    }
    return nullptr;
}

void DialogManager::Mnemonic(Control& control) {
    const std::size_t index = IndexOf(control);
    if (IsButton(*control.tmpl)) {
        if (IsTabStop(*control.tmpl))
            Focus(index, FocusReason::Mnemonic);
        Press(control);
        return;
    }
    for (std::size_t i = index + 1; i < m_controls.size(); ++i) {
        if (IsTabStop(*m_controls[i].tmpl)) {
            Focus(i, FocusReason::Mnemonic);
            return;
        }
    }
}

void DialogManager::Click(int id) {
    Control* control = Live() ? Find(id) : nullptr;
    if (control && IsButton(*control->tmpl))
        Press(*control);
}

// A click on a button: an automatic check box flips, then the command.
void DialogManager::Press(Control& control) {
    if (KindOf(*control.tmpl) == ControlKind::Check) {
        if (ButtonPeer* button = control.peer->AsButton())
            button->SetCheck(button->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    }
    Command(control.tmpl->id);
}

void DialogManager::Command(int id) {
    if (!Live())
        return;
    m_dialog.HandleCommand(static_cast<unsigned>(id), BN_CLICKED);
    DeliverPosted();
}

void DialogManager::SelectWithMouse(int id, int start, int end) {
    Control* control = Live() ? Find(id) : nullptr;
    EditPeer* edit = control ? control->peer->AsEdit() : nullptr;
    if (!edit)
        return;
    Focus(IndexOf(*control), FocusReason::Mouse);
    edit->SetSel(start, end);
}

void DialogManager::SysCommand(unsigned id) {
    if (!Live())
        return;
    m_dialog.HandleSysCommand(id, 0);
    DeliverPosted();
}
