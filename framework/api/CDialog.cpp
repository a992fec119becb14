#include "framework/api/CDialog.h"

#include "framework/api/CDataExchange.h"
#include "framework/api/CWinApp.h"
#include "framework/api/FrameworkObserver.h"
#include "framework/backend/DialogHost.h"
#include "framework/backend/Platform.h"
#include "framework/types/ApplicationResources.h"

CDialog::CDialog(int templateId, CDialog* parent) : m_templateId(templateId), m_parent(parent) {}

CDialog::~CDialog() = default;

bool CDialog::MakeHost() {
    if (m_host)
        return true;
    Platform* platform = GetPlatform();
    const ApplicationResources* resources = AfxGetResources();
    const DialogTemplate* tmpl = resources ? resources->FindDialogTemplate(m_templateId) : nullptr;
    if (!platform || !tmpl)
        return false;
    m_host = platform->CreateDialogHost(*this, *tmpl, Owner());
    m_systemMenu = CMenu(m_host.get());
    return m_host != nullptr;
}

// A dialog made without a parent belongs to the main window, as the native
// framework gives it one.
CDialog* CDialog::Owner() const {
    CWinApp* app = AfxGetApp();
    CDialog* owner = m_parent ? m_parent : app ? app->m_pMainWnd : nullptr;
    return owner == this ? nullptr : owner;
}

LRESULT CDialog::DoModal() {
    if (!MakeHost())
        return -1;
    return m_host->RunModal();
}

int CDialog::Create() {
    if (!MakeHost())
        return 0;
    m_host->Create();
    return 1;
}

int CDialog::EndDialog(int result) {
    if (!m_host || m_host->IsEnded())
        return 0;
    m_modalResult = result;
    m_host->End(result);
    return 1;
}

bool CDialog::IsEnded() const {
    return m_host && m_host->IsEnded();
}

int CDialog::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    if (!m_host)
        return 0;
    const int answer = m_host->MessageBox(text, caption, type);
    if (FrameworkObserver* observer = GetFrameworkObserver())
        observer->OnMessageBox(text, caption, type, answer);
    return answer;
}

int CDialog::PostMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_host || m_host->IsEnded())
        return 0;
    m_host->Post(message, wParam, lParam);
    return 1;
}

CMenu* CDialog::GetSystemMenu() {
    return m_host ? &m_systemMenu : nullptr;
}

void CDialog::SetIcon(HICON icon, bool big) {
    if (m_host)
        m_host->SetIcon(icon, big);
}

int CDialog::WinHelp(std::uintptr_t data, unsigned command) {
    CWinApp* app = AfxGetApp();
    return app ? app->WinHelp(data, command) : 0;
}

DialogDriver* CDialog::Driver() const {
    return m_host ? &m_host->Driver() : nullptr;
}

int CDialog::HandleInitDialog() {
    return OnInitDialog();
}

void CDialog::HandleCommand(unsigned id, unsigned code) {
    if (!IsEnded())
        OnCommand(id, code);
}

void CDialog::HandleSysCommand(unsigned id, LPARAM lParam) {
    if (!IsEnded())
        OnSysCommand(id, lParam);
}

LRESULT CDialog::HandlePosted(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (IsEnded())
        return 0;
    if (FrameworkObserver* observer = GetFrameworkObserver())
        observer->OnPosted(*this, message, wParam, lParam);
    return OnMessage(message, wParam, lParam);
}

void CDialog::HandleHelp() {
    if (CWinApp* app = AfxGetApp())
        app->OnHelp(HID_BASE_RESOURCE + static_cast<std::uint32_t>(m_templateId));
}

void CDialog::HandleDestroy() {
    if (m_destroyed)
        return;
    m_destroyed = true;
    OnDestroy();
}

void CDialog::DoDataExchange(CDataExchange*) {}

int CDialog::OnInitDialog() {
    UpdateData(false);
    return 1;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(unsigned id, unsigned code) {
    if (code != BN_CLICKED)
        return false;
    if (id == static_cast<unsigned>(IDOK)) {
        OnOK();
        return true;
    }
    if (id == static_cast<unsigned>(IDCANCEL)) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnSysCommand(unsigned nID, LPARAM) {
    if ((nID & 0xFFF0u) == SC_CLOSE)
        OnCommand(static_cast<unsigned>(IDCANCEL), BN_CLICKED);
}

LRESULT CDialog::OnMessage(unsigned, WPARAM, LPARAM) {
    return 0;
}

void CDialog::OnDestroy() {}

int CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(&dx);
    return 1;
}
