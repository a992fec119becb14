#include "framework/headless/HeadlessDialogHost.h"

#include "framework/api/CDialog.h"
#include "framework/api/CEdit.h"
#include "framework/api/DialogTemplate.h"
#include "framework/api/KeyCodes.h"
#include "framework/headless/HeadlessClipboard.h"
#include "framework/headless/HeadlessControls.h"
#include "framework/headless/HeadlessEdit.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/shared/StandardEdit.h"

namespace {

std::unique_ptr<ControlPeer> MakePeer(const ControlTemplate& t) {
    const std::string text(t.text);
    switch (t.controlClass) {
    case ControlClass::Edit:
        return std::make_unique<HeadlessEdit>(t.id, StandardEdit::CreationStyle(t.style), text,
                                              t.cy);
    case ControlClass::Button:
        return std::make_unique<HeadlessButton>(t.id, t.style, text);
    case ControlClass::Static:
        break;
    }
    return std::make_unique<HeadlessStatic>(t.id, text);
}

} // namespace

HeadlessDialogHost::HeadlessDialogHost(HeadlessPlatform& platform, CDialog& dialog,
                                       const DialogTemplate& tmpl)
    : DialogDriverBase(platform.Answers()), m_platform(platform), m_dialog(dialog),
      m_template(tmpl) {}

HeadlessDialogHost::~HeadlessDialogHost() = default;

void HeadlessDialogHost::Create() {
    if (m_created)
        return;
    m_created = true;
    for (const ControlTemplate& t : m_template.controls)
        m_controls.push_back({&t, MakePeer(t), nullptr});
    if (m_dialog.HandleInitDialog() != 0)
        FocusFirstTabStop();
    DeliverPosted();
}

int HeadlessDialogHost::RunModal() {
    Create();
    if (!m_ended && m_platform.GetModalHook())
        m_platform.GetModalHook()(m_dialog, *this);
    if (!m_ended)
        End(0);
    return m_result;
}

void HeadlessDialogHost::End(int result) {
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
    m_posted.Clear();
    m_dialog.HandleDestroy();
}

HeadlessDialogHost::Control* HeadlessDialogHost::Find(int id) {
    for (Control& control : m_controls)
        if (control.tmpl->id == id && id != IDC_STATIC)
            return &control;
    return nullptr;
}

const HeadlessDialogHost::Control* HeadlessDialogHost::Find(int id) const {
    return const_cast<HeadlessDialogHost*>(this)->Find(id);
}

ControlPeer* HeadlessDialogHost::Bind(int id, CWnd& wnd) {
    Control* control = Find(id);
    if (!control)
        return nullptr;
    control->bound = &wnd;
    return control->peer.get();
}

void HeadlessDialogHost::Post(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_ended)
        m_posted.Post(message, wParam, lParam);
}

void HeadlessDialogHost::DeliverPosted() {
    while (!m_posted.Empty() && !m_ended) {
        const PostedQueue::Message posted = m_posted.Take();
        m_dialog.HandlePosted(posted.message, posted.wParam, posted.lParam);
    }
}

int HeadlessDialogHost::MessageBox(const std::string& text, const std::string& caption,
                                   unsigned type) {
    return m_platform.Answer(text, caption, type);
}

void HeadlessDialogHost::AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) {
    m_systemMenu.push_back({flags, id, text});
}

void HeadlessDialogHost::SetIcon(HICON icon, bool big) {
    (big ? m_bigIcon : m_smallIcon) = icon;
}

bool HeadlessDialogHost::IsTabStop(const Control& control) const {
    return (control.tmpl->style & WS_TABSTOP) != 0;
}

void HeadlessDialogHost::FocusFirstTabStop() {
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (IsTabStop(m_controls[i])) {
            m_focus = i;
            m_hasFocus = true;
            return;
        }
    }
}

void HeadlessDialogHost::MoveFocus(bool backwards) {
    const std::size_t n = m_controls.size();
    for (std::size_t step = 1; m_hasFocus && step <= n; ++step) {
        const std::size_t i = backwards ? (m_focus + n - step) % n : (m_focus + step) % n;
        if (IsTabStop(m_controls[i])) {
            m_focus = i;
            return;
        }
    }
}

HeadlessDialogHost::Control* HeadlessDialogHost::Focused() {
    return m_hasFocus ? &m_controls[m_focus] : nullptr;
}

// The dialog manager's keys; true when the key was one of them.
bool HeadlessDialogHost::DialogKey(const KeyStroke& key) {
    if (key.vk == VK_F1 && !key.shift && !key.ctrl) {
        m_dialog.HandleHelp();
    } else if (key.vk == VK_ESCAPE) {
        m_dialog.HandleCommand(IDCANCEL, BN_CLICKED);
    } else if (key.vk == VK_TAB) {
        MoveFocus(key.shift);
    } else {
        return false;
    }
    DeliverPosted();
    return true;
}

void HeadlessDialogHost::TypeIntoEdit(Control& control, HeadlessEdit& edit, const KeyStroke& key) {
    edit.SetModifiers(key.shift, key.ctrl);
    auto* cedit = dynamic_cast<CEdit*>(control.bound);
    if (key.vk != 0) {
        if (cedit)
            cedit->OnKeyDown(key.vk, 1, 0);
        else
            edit.DefaultKeyDown(key.vk, 1, 0);
        DeliverPosted();
    }
    if (key.ch != 0 && !m_ended) {
        if (cedit)
            cedit->OnChar(key.ch, key.repeat, 0);
        else
            edit.DefaultChar(key.ch, key.repeat, 0);
        DeliverPosted();
    }
    edit.SetModifiers(false, false);
}

void HeadlessDialogHost::Type(const KeyStroke& key) {
    if (m_ended || !m_created || DialogKey(key))
        return;
    Control* focused = Focused();
    HeadlessEdit* edit = focused ? dynamic_cast<HeadlessEdit*>(focused->peer.get()) : nullptr;
    const bool enterForEdit = edit && edit->WantsReturn();
    if (edit && (key.vk != VK_RETURN || enterForEdit)) {
        TypeIntoEdit(*focused, *edit, key);
        return;
    }
    if (key.vk == VK_RETURN) {
        m_dialog.HandleCommand(IDOK, BN_CLICKED);
        DeliverPosted();
    } else if (key.vk == VK_SPACE && focused && focused->peer->AsButton()) {
        Click(focused->tmpl->id);
    }
}

void HeadlessDialogHost::Click(int id) {
    Control* control = m_ended ? nullptr : Find(id);
    auto* button = control ? dynamic_cast<HeadlessButton*>(control->peer.get()) : nullptr;
    if (!button || button->IsGroupBox())
        return;
    if (button->IsAutoCheckBox())
        button->SetCheck(button->GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    m_dialog.HandleCommand(static_cast<unsigned>(id), BN_CLICKED);
    DeliverPosted();
}

void HeadlessDialogHost::SelectWithMouse(int id, int start, int end) {
    Control* control = m_ended ? nullptr : Find(id);
    EditPeer* edit = control ? control->peer->AsEdit() : nullptr;
    if (!edit)
        return;
    edit->SetSel(start, end);
    m_focus = static_cast<std::size_t>(control - m_controls.data());
    m_hasFocus = true;
}

void HeadlessDialogHost::SysCommand(unsigned id) {
    if (m_ended)
        return;
    m_dialog.HandleSysCommand(id, 0);
    DeliverPosted();
}

void HeadlessDialogHost::SetClipboardText(const std::string& text) {
    HeadlessClipboard::SetText(text);
}

ControlPeer* HeadlessDialogHost::PeerOf(int id) const {
    const Control* control = Find(id);
    return control ? control->peer.get() : nullptr;
}

int HeadlessDialogHost::FocusedControl() const {
    return m_hasFocus ? m_controls[m_focus].tmpl->id : 0;
}
