#pragma once

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/backend/Platform.h"
#include "framework/qt/HelpOpener.h"

#include <functional>
#include <string>

class DialogDriver;
class QWidget;

// The Qt 6 Widgets backend: dialogs as real windows, message boxes as
// QMessageBox, help as the help page in the desktop's browser. A
// QApplication must exist while it is in use.
class QtPlatform : public Platform {
public:
    QtPlatform();

    std::unique_ptr<DialogHost> CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl,
                                                 CDialog* parent) override;
    int WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::string ModulePath() const override;

    // What opens the help page; the desktop's browser unless replaced.
    void SetHelpLauncher(HelpOpener::Launcher launcher);
    // The program path the help page and the application name come from;
    // the running program's unless set.
    void SetModulePath(std::string path);

    // Steps played into every modal dialog once it is up (scripts, tests); a
    // dialog still open afterwards ends with result 0.
    using ModalHook = std::function<void(CDialog& dialog, DialogDriver& driver)>;
    void SetModalHook(ModalHook hook) { m_modalHook = std::move(hook); }
    const ModalHook& GetModalHook() const { return m_modalHook; }

    // The answers scripts give to the message boxes still to come.
    MessageBoxAnswers& Answers() { return m_answers; }

    // The help page for the help file the framework names.
    static QString HelpPageFor(const std::string& helpFile);

private:
    QWidget* OwnerFor(CDialog& dialog, CDialog* parent) const;

    HelpOpener::Launcher m_launcher;
    std::string m_modulePath;
    ModalHook m_modalHook;
    MessageBoxAnswers m_answers;
};
