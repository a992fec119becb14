#include "framework/qt/QtPlatform.h"

#include "framework/api/CDialog.h"
#include "framework/api/CWinApp.h"
#include "framework/qt/QtDialogHost.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtMessageBox.h"

#include <QCoreApplication>

QtPlatform::QtPlatform() : m_launcher(HelpOpener::DesktopLauncher()) {}

QWidget* QtPlatform::OwnerFor(CDialog& dialog, CDialog* parent) const {
    // A dialog made without a parent belongs to the main window, as the
    // native framework gives it one.
    CDialog* owner = parent;
    if (!owner) {
        CWinApp* app = AfxGetApp();
        owner = app ? app->m_pMainWnd : nullptr;
    }
    if (!owner || owner == &dialog) {
        return nullptr;
    }
    auto* host = dynamic_cast<QtDialogHost*>(owner->Host());
    return host ? host->Window() : nullptr;
}

std::unique_ptr<DialogHost>
QtPlatform::CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog* parent) {
    return std::make_unique<QtDialogHost>(*this, dialog, tmpl, OwnerFor(dialog, parent));
}

QString QtPlatform::HelpPageFor(const std::string& helpFile) {
    return HelpOpener::HelpFileFor(QString::fromStdString(helpFile));
}

int QtPlatform::WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data) {
    if (command == HELP_QUIT) {
        // The browser is the user's own window; there is nothing to close.
        return 1;
    }
    if (command != HELP_CONTEXT) {
        return 0;
    }
    const HelpOpener opener(HelpPageFor(helpFile), m_launcher);
    return opener.Open(static_cast<std::uint32_t>(data)) ? 1 : 0;
}

int QtPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return QtMessageBox::Show(nullptr, text, caption, type, m_answers);
}

std::string QtPlatform::ModulePath() const {
    if (!m_modulePath.empty()) {
        return m_modulePath;
    }
    return QCoreApplication::applicationFilePath().toStdString();
}

void QtPlatform::SetHelpLauncher(HelpOpener::Launcher launcher) {
    m_launcher = std::move(launcher);
}

void QtPlatform::SetModulePath(std::string path) {
    m_modulePath = std::move(path);
}
