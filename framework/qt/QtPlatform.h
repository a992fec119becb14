#pragma once

#include "framework/backend/Platform.h"
#include "framework/qt/HelpOpener.h"

#include <memory>
#include <string>

class QWidget;

// The Qt 6 Widgets backend: dialogs as real windows, message boxes as
// QMessageBox, help as the help page in the desktop's browser, opened without
// waiting for the browser (a failure reported later still gets the
// framework's message). A QApplication must exist while it is in use.
class QtPlatform : public Platform {
public:
    QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    std::unique_ptr<DialogHost> CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl,
                                                 CDialog* owner) override;
    bool OpenHelp(const std::string& page, const std::string& anchor) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;

    // What opens the help page; the desktop's browser unless replaced.
    void SetHelpLauncher(HelpOpener::Launcher launcher);

protected:
    std::string RunningProgramPath() const override;

private:
    HelpOpener::Launcher m_launcher;
    // Held by verdicts still to come, which count only while it lives.
    std::shared_ptr<QtPlatform*> m_self = std::make_shared<QtPlatform*>(this);
};
