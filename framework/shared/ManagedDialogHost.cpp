#include "framework/shared/ManagedDialogHost.h"

#include "framework/api/CDialog.h"
#include "framework/backend/Platform.h"
#include "framework/backend/PlatformClient.h"
#include "framework/shared/MemoryClipboard.h"
#include "framework/shared/StandardEdit.h"
#include "framework/types/ApplicationResources.h"

ManagedDialogHost::ManagedDialogHost(Platform& platform, CDialog& dialog,
                                     const DialogTemplate& tmpl)
    : DialogDriverBase(platform.Answers()), m_dialog(dialog), m_template(tmpl),
      m_manager(dialog, *this) {}

ManagedDialogHost::~ManagedDialogHost() = default;

void ManagedDialogHost::Create() {
    EnsureBuilt();
    if (!IsEnded())
        ShowWindow();
}

void ManagedDialogHost::EnsureBuilt() {
    if (m_built)
        return;
    m_built = true;
    BuildWindow();
    m_manager.Init();
}

void ManagedDialogHost::End(int result) {
    if (IsEnded())
        return;
    m_manager.End();
    m_result = result;
    CloseWindow();
    m_dialog.HandleDestroy();
}

ControlPeer* ManagedDialogHost::Bind(int id, CWnd& wnd) {
    return m_manager.Bind(id, wnd);
}

void ManagedDialogHost::Post(unsigned message, WPARAM wParam, LPARAM lParam) {
    m_manager.Post(message, wParam, lParam);
}

void ManagedDialogHost::AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) {
    m_systemMenu.push_back({flags, id, text});
}

std::vector<ManagedDialogHost::MenuItem> ManagedDialogHost::ShownSystemMenu() const {
    const ApplicationResources* resources = ClientResources();
    const std::string_view close =
        resources ? resources->Text(FrameworkText::CloseMenuItem) : std::string_view();
    std::vector<MenuItem> shown{{0, static_cast<unsigned>(SC_CLOSE), std::string(close)}};
    shown.insert(shown.end(), m_systemMenu.begin(), m_systemMenu.end());
    return shown;
}

void ManagedDialogHost::Type(const KeyStroke& key) {
    m_manager.Key(key);
}

void ManagedDialogHost::Click(int id) {
    m_manager.Click(id);
}

void ManagedDialogHost::SelectWithMouse(int id, int start, int end) {
    m_manager.SelectWithMouse(id, start, end);
}

void ManagedDialogHost::SysCommand(unsigned id) {
    m_manager.SysCommand(id);
}

void ManagedDialogHost::SetClipboardText(const std::string& text) {
    MemoryClipboard::SetText(text);
}

int ManagedDialogHost::FocusedControl() const {
    return m_manager.FocusedId();
}

ControlPeer* ManagedDialogHost::PeerOf(int id) const {
    return m_manager.Peer(id);
}

void ManagedDialogHost::AddControl(const ControlTemplate& control,
                                   std::unique_ptr<ControlPeer> peer) {
    m_manager.Add(control, *peer);
    m_peers.push_back(std::move(peer));
}

void ManagedDialogHost::AddEdit(const ControlTemplate& control,
                                std::unique_ptr<StandardEdit> edit) {
    m_manager.AddEdit(control, *edit);
    m_peers.push_back(std::move(edit));
}

void ManagedDialogHost::AddEdit(const ControlTemplate& control, StandardEdit& edit) {
    m_manager.AddEdit(control, edit);
}
