#pragma once

// The application object: one per process, registered as the current one
// while it lives. Its start-up operation (InitInstance) is the program's
// whole run; it answers false to say there is no message loop to enter.
// It is the backends' PlatformClient: they know it by that interface only.

#include "framework/backend/PlatformClient.h"
#include "framework/types/WinDefs.h"

#include <string>

class ApplicationResources;
class CDialog;

class CWinApp : public PlatformClient {
public:
    // The application's resources, which the framework reads while the
    // application object lives (AfxGetResources).
    explicit CWinApp(const ApplicationResources& resources);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    ~CWinApp() override;

    virtual bool InitInstance();
    // The framework's start-up before InitInstance: derives the application
    // name and help path from the platform's program path.
    void InitApplication();
    // InitApplication, then InitInstance; the exit code.
    int Run();

    HICON LoadIcon(int resourceId) const;
    std::string LoadString(int resourceId) const;
    const ApplicationResources& Resources() const override { return m_resources; }

    // The framework's Help handler: the help file at a dialog's topic; on
    // failure the framework's own message, captioned with the app name.
    virtual void OnHelp(std::uint32_t topic);
    int WinHelp(std::uintptr_t data, unsigned command);
    // The framework's message that help could not be started, captioned
    // with the app name; also for a failure that the help system reports
    // late (Platform::HelpFailed).
    void ReportHelpFailed() override;

    CDialog* m_pMainWnd = nullptr;
    // The program file's name without folder and extension.
    std::string m_appName;
    // The program's path with its extension replaced by ".HLP".
    std::string m_pszHelpFilePath;

private:
    const ApplicationResources& m_resources;
};

// The current application object, or nullptr.
CWinApp* AfxGetApp();
// The resources of the current application object, or nullptr.
const ApplicationResources* AfxGetResources();
