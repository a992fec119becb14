#pragma once

// The application as the backend layer knows it. The backends sit below the
// application object (CWinApp) and never call it; the application object
// implements this interface and hands itself over while it lives, so a
// backend reaches the application's resources and its help-failed message
// through here alone.

class ApplicationResources;

class PlatformClient {
public:
    virtual ~PlatformClient() = default;

    // The application's templates, strings, icons and control names.
    virtual const ApplicationResources& Resources() const = 0;
    // The framework's message that help could not be started, for a failure
    // the help system reports late (Platform::HelpFailed).
    virtual void ReportHelpFailed() = 0;
};

// The application the backends serve, or nullptr before one is handed over
// and after it is gone.
void SetPlatformClient(PlatformClient* client);
PlatformClient* GetPlatformClient();

// The resources of the application served, or nullptr.
const ApplicationResources* ClientResources();
