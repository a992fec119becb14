#include "framework/qt/QtPlatform.h"

#include "framework/api/CDialog.h"
#include "framework/qt/QtDialogHost.h"
#include "framework/qt/QtDialogWindow.h"
#include "framework/qt/QtMessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>

QtPlatform::QtPlatform() : m_launcher(HelpOpener::DesktopLauncher()) {}

std::unique_ptr<DialogHost>
QtPlatform::CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog* owner) {
    auto* ownerHost = owner ? dynamic_cast<QtDialogHost*>(owner->Host()) : nullptr;
    return std::make_unique<QtDialogHost>(*this, dialog, tmpl,
                                          ownerHost ? ownerHost->Window() : nullptr);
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
