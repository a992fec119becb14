#pragma once

// The native Win32 backend: dialogs on the real USER32 controls, message
// boxes through MessageBoxW, the program's own icons, and help as the HTML
// page beside the program, opened in the browser at the topic's anchor.

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/backend/Platform.h"
#include "framework/win32/native/NativeAccessibility.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class DialogDriver;

class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    std::unique_ptr<DialogHost> CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl,
                                                 CDialog* parent) override;
    int WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data) override;
    // The framework's own messages, owned by the program's active dialog.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::string ModulePath() const override;
    // The icon resource at the system's big icon size, from the program
    // file; nullptr when it has none.
    HICON LoadIcon(int resourceId) const override;

    // The image of an icon from LoadIcon at size pixels, drawn at that size
    // where the resource has it; nullptr for an icon not loaded here.
    HICON IconImage(HICON icon, int size) const;

    // The Windows user's UI language (a LANGID), which decides the
    // program's language.
    static std::uint16_t UserUiLanguage();

    // The program path the help page and the application name come from;
    // the running program's unless set.
    void SetModulePath(std::string path);

    // Steps played into every modal dialog once it is up (scripts, tests); a
    // dialog still open afterwards ends with result 0.
    using ModalHook = std::function<void(CDialog& dialog, DialogDriver& driver)>;
    void SetModalHook(ModalHook hook) { m_modalHook = std::move(hook); }
    const ModalHook& GetModalHook() const { return m_modalHook; }

    // Scripted runs answer every message box by the queued answers.
    void SetScripted(bool scripted) { m_scripted = scripted; }
    MessageBoxAnswers& Answers() { return m_answers; }
    MessageBoxAnswers* ScriptedAnswers() { return m_scripted ? &m_answers : nullptr; }

    // The names for assistive technology, given on the dialogs' thread.
    NativeAccessibility& Accessibility() { return m_accessibility; }

private:
    struct LoadedIcon {
        int resourceId;
        int size;
        HICON image;
    };
    HICON Loaded(int resourceId, int size) const;

    NativeAccessibility m_accessibility;
    std::string m_modulePath;
    ModalHook m_modalHook;
    MessageBoxAnswers m_answers;
    bool m_scripted = false;
    mutable std::vector<LoadedIcon> m_icons;
};
