#include "framework/headless/HeadlessDialogHost.h"

#include "framework/api/CDialog.h"
#include "framework/api/DialogTemplate.h"
#include "framework/headless/HeadlessClipboard.h"
#include "framework/headless/HeadlessControls.h"
#include "framework/headless/HeadlessEdit.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/shared/StandardEdit.h"

HeadlessDialogHost::HeadlessDialogHost(HeadlessPlatform& platform, CDialog& dialog,
                                       const DialogTemplate& tmpl)
    : DialogDriverBase(platform.Answers()), m_platform(platform), m_dialog(dialog),
      m_template(tmpl), m_manager(dialog, *this) {}

HeadlessDialogHost::~HeadlessDialogHost() = default;

void HeadlessDialogHost::Create() {
    if (m_created)
        return;
    m_created = true;
    for (const ControlTemplate& t : m_template.controls) {
        const std::string text(t.text);
        if (t.controlClass == ControlClass::Edit) {
            auto edit = std::make_unique<HeadlessEdit>(t.id, StandardEdit::CreationStyle(t.style),
                                                       text, t.cy);
            m_manager.AddEdit(t, *edit);
            m_peers.push_back(std::move(edit));
            continue;
        }
        if (t.controlClass == ControlClass::Button)
            m_peers.push_back(std::make_unique<HeadlessButton>(t.id, text));
        else
            m_peers.push_back(std::make_unique<HeadlessStatic>(t.id, text));
        m_manager.Add(t, *m_peers.back());
    }
    m_manager.Init();
}

int HeadlessDialogHost::RunModal() {
    Create();
    if (!IsEnded())
        m_platform.PlayModalHook(m_dialog, *this, *this);
    if (!IsEnded())
        End(0);
    return m_result;
}

void HeadlessDialogHost::End(int result) {
    if (IsEnded())
        return;
    m_manager.End();
    m_result = result;
    m_dialog.HandleDestroy();
}

ControlPeer* HeadlessDialogHost::Bind(int id, CWnd& wnd) {
    return m_manager.Bind(id, wnd);
}

void HeadlessDialogHost::Post(unsigned message, WPARAM wParam, LPARAM lParam) {
    m_manager.Post(message, wParam, lParam);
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

void HeadlessDialogHost::Type(const KeyStroke& key) {
    m_manager.Key(key);
}

void HeadlessDialogHost::TypeText(std::u32string_view text) {
    m_manager.TypeText(m_manager.FocusIndex(), text);
}

void HeadlessDialogHost::Click(int id) {
    m_manager.Click(id);
}

void HeadlessDialogHost::SelectWithMouse(int id, int start, int end) {
    m_manager.SelectWithMouse(id, start, end);
}

void HeadlessDialogHost::SysCommand(unsigned id) {
    m_manager.SysCommand(id);
}

void HeadlessDialogHost::SetClipboardText(const std::string& text) {
    HeadlessClipboard::SetText(text);
}

ControlPeer* HeadlessDialogHost::PeerOf(int id) const {
    return m_manager.Peer(id);
}

int HeadlessDialogHost::FocusedControl() const {
    return m_manager.FocusedId();
}
