#include "framework/backend/Platform.h"

#include "framework/backend/DialogHost.h"
#include "framework/backend/HelpAddress.h"
#include "framework/backend/PlatformClient.h"
#include "framework/types/ApplicationResources.h"

namespace {
Platform* g_platform = nullptr;
}

void SetPlatform(Platform* platform) {
    g_platform = platform;
}

Platform* GetPlatform() {
    return g_platform;
}

HICON Platform::LoadIcon(int resourceId) const {
    return ResourceIcon(resourceId);
}

std::string Platform::ModulePath() const {
    return m_modulePath.empty() ? RunningProgramPath() : m_modulePath;
}

bool Platform::PlayModalHook(CDialog& dialog, DialogDriver& driver, DialogHost& host) {
    if (!m_modalHook)
        return false;
    // The steps may set another hook for the dialogs they open.
    const ModalHook hook = m_modalHook;
    hook(dialog, driver);
    if (!host.IsEnded())
        host.End(0);
    return true;
}

int Platform::WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data) {
    if (command == HELP_QUIT) {
        QuitHelp();
        return 1;
    }
    if (command != HELP_CONTEXT)
        return 0;
    const std::string page = HelpPageFor(helpFile, m_helpFolders);
    return OpenHelp(page, HelpTopicAnchor(static_cast<std::uint32_t>(data))) ? 1 : 0;
}

void Platform::HelpFailed() {
    if (PlatformClient* client = GetPlatformClient())
        client->ReportHelpFailed();
}

HICON ResourceIcon(int resourceId) {
#ifdef _WIN32
    // An icon handle is the system's; only a backend on USER32 has one.
    (void)resourceId;
    return nullptr;
#else
    const ApplicationResources* resources = ClientResources();
    const bool has = resources && !resources->IconPictures(resourceId).empty();
    return has ? HICON{resourceId} : HICON{};
#endif
}
