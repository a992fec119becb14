#include "framework/api/CWinApp.h"

#include "framework/api/FrameworkObserver.h"
#include "framework/backend/Platform.h"
#include "framework/types/ApplicationResources.h"

namespace {

CWinApp* g_app = nullptr;

std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string WithoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

CWinApp::CWinApp(const ApplicationResources& resources) : m_resources(resources) {
    if (!g_app) {
        g_app = this;
        SetPlatformClient(this);
    }
}

CWinApp::~CWinApp() {
    if (g_app == this) {
        g_app = nullptr;
        SetPlatformClient(nullptr);
    }
}

CWinApp* AfxGetApp() {
    return g_app;
}

const ApplicationResources* AfxGetResources() {
    return g_app ? &g_app->Resources() : nullptr;
}

bool CWinApp::InitInstance() {
    return true;
}

void CWinApp::InitApplication() {
    const Platform* platform = GetPlatform();
    const std::string path = platform ? platform->ModulePath() : std::string();
    const std::string name = FileName(path);
    m_appName = WithoutExtension(name);
    const std::string folder = path.substr(0, path.size() - name.size());
    m_pszHelpFilePath = folder + WithoutExtension(name) + ".HLP";
}

int CWinApp::Run() {
    InitApplication();
    InitInstance();
    return 0;
}

HICON CWinApp::LoadIcon(int resourceId) const {
    const Platform* platform = GetPlatform();
    return platform ? platform->LoadIcon(resourceId) : ResourceIcon(resourceId);
}

std::string CWinApp::LoadString(int resourceId) const {
    return m_resources.LoadString(resourceId);
}

int CWinApp::WinHelp(std::uintptr_t data, unsigned command) {
    Platform* platform = GetPlatform();
    return platform ? platform->WinHelp(m_pszHelpFilePath, command, data) : 0;
}

void CWinApp::OnHelp(std::uint32_t topic) {
    if (WinHelp(topic, HELP_CONTEXT) == 0)
        ReportHelpFailed();
}

void CWinApp::ReportHelpFailed() {
    Platform* platform = GetPlatform();
    if (!platform)
        return;
    const unsigned type = MB_OK | MB_ICONEXCLAMATION;
    const std::string text(m_resources.Text(FrameworkText::HelpFailed));
    const int answer = platform->MessageBox(text, m_appName, type);
    if (FrameworkObserver* observer = GetFrameworkObserver())
        observer->OnMessageBox(text, m_appName, type, answer);
}
