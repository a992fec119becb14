#pragma once

// The backend as a whole: makes dialog windows and reaches the help system.
// One platform serves the process; the program's main sets it before any
// dialog is created (SetPlatform) and keeps it alive until the last dialog
// is gone.
//
// A backend must:
// - CreateDialogHost: make (not yet show) the window of dialog from its
//   template, modal to owner's window when it has an owner (its parent, or
//   else the application's main window);
// - OpenHelp: open the help page (a file path) at the anchor in the
//   desktop's help viewer; answer false when it could not, and the framework
//   shows its failure message. A backend that learns the verdict only later
//   answers true and reports a late failure through HelpFailed();
// - MessageBox: a modal box with no owner window (the framework's own
//   messages), answered by ScriptedAnswers() when the run is scripted;
// - LoadIcon: the icon resource for a window, or no icon; the base knows
//   the application's icons by their ids only (ApplicationResources), which
//   is all that backends without native icons need.
// It may:
// - QuitHelp: close a help window of its own (HELP_QUIT); the default does
//   nothing, since a browser's window is the user's;
// - RunningProgramPath: the running program's file, the default for
//   ModulePath().
//
// What every backend gets here: the program's path, the modal hook that
// scripts and tests play into each modal dialog, the scripted mode and the
// answers queued for message boxes (one rule: MessageBoxAnswers), and help
// asked for by topic, with the page and the anchor worked out once
// (HelpAddress).

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/types/WinDefs.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct DialogTemplate;
class CDialog;
class DialogDriver;
class DialogHost;

class Platform {
public:
    virtual ~Platform() = default;

    virtual std::unique_ptr<DialogHost>
    CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog* owner) = 0;
    virtual bool OpenHelp(const std::string& page, const std::string& anchor) = 0;
    virtual void QuitHelp() {}
    virtual int MessageBox(const std::string& text, const std::string& caption, unsigned type) = 0;
    virtual HICON LoadIcon(int resourceId) const;

    // The help system as the framework asks for it: HELP_CONTEXT opens the
    // page that stands for helpFile (the program's path with ".HLP") at
    // topic data, HELP_QUIT quits; 1, or 0 when help could not be started.
    int WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data);
    // A help page whose opening was answered true has failed after all: the
    // framework's failure message, as if OpenHelp had answered false.
    void HelpFailed();
    // Folders, relative to the program's, where an installed program's help
    // page lies when it is not beside the program.
    void SetHelpFolders(std::vector<std::string> folders) { m_helpFolders = std::move(folders); }

    // The program file's full path: the one set, else the running program's.
    std::string ModulePath() const;
    void SetModulePath(std::string path) { m_modulePath = std::move(path); }

    // Steps played into every modal dialog once it is up (scripts, tests); a
    // dialog still open afterwards ends with result 0.
    using ModalHook = std::function<void(CDialog& dialog, DialogDriver& driver)>;
    void SetModalHook(ModalHook hook) { m_modalHook = std::move(hook); }
    bool HasModalHook() const { return static_cast<bool>(m_modalHook); }
    // For a backend, once a dialog runs modally: the hook's steps, then the
    // end of a dialog they left open (result 0). False without a hook.
    bool PlayModalHook(CDialog& dialog, DialogDriver& driver, DialogHost& host);

    // A scripted run answers every message box from the queued answers; in
    // a run that is not, a person answers.
    void SetScripted(bool scripted) { m_scripted = scripted; }
    bool IsScripted() const { return m_scripted; }
    MessageBoxAnswers& Answers() { return m_answers; }
    const MessageBoxAnswers& Answers() const { return m_answers; }
    MessageBoxAnswers* ScriptedAnswers() { return m_scripted ? &m_answers : nullptr; }

protected:
    virtual std::string RunningProgramPath() const { return {}; }

private:
    std::string m_modulePath;
    std::vector<std::string> m_helpFolders;
    ModalHook m_modalHook;
    MessageBoxAnswers m_answers;
    bool m_scripted = false;
};

// The icon a backend without native icons stands for by its id (the base's
// LoadIcon); also what windows made before the platform is set get.
HICON ResourceIcon(int resourceId);

// The process's platform; nullptr until set.
void SetPlatform(Platform* platform);
Platform* GetPlatform();
