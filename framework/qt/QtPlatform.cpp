#include "framework/qt/QtPlatform.h"

#include "framework/api/CDialog.h"
#include "framework/api/CWinApp.h"
#include "framework/qt/QtDialogHost.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtMessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>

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

bool QtPlatform::OpenHelp(const std::string& page, const std::string& anchor) {
    const QString file = QString::fromStdString(page);
    if (!m_launcher || !QFileInfo(file).isFile()) {
        return false;
    }
    const std::weak_ptr<QtPlatform*> platform = m_self;
    m_launcher(HelpOpener::TopicUrl(file, QString::fromStdString(anchor)), [platform](bool opened) {
        const std::shared_ptr<QtPlatform*> alive = platform.lock();
        if (alive && !opened) {
            (*alive)->HelpFailed();
        }
    });
    return true;
}

int QtPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return QtMessageBox::Show(nullptr, text, caption, type, ScriptedAnswers());
}

std::string QtPlatform::RunningProgramPath() const {
    return QCoreApplication::applicationFilePath().toStdString();
}

void QtPlatform::SetHelpLauncher(HelpOpener::Launcher launcher) {
    m_launcher = std::move(launcher);
}
