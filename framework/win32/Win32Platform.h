#pragma once

// The native Win32 backend: dialogs on the real USER32 controls, message
// boxes through MessageBoxW, the program's own icons, and help as the HTML
// page beside the program, opened in the browser at the topic's anchor.

#include "framework/backend/Platform.h"
#include "framework/win32/native/NativeAccessibility.h"

#include <cstdint>
#include <string>
#include <vector>

class Win32Platform : public Platform {
public:
    Win32Platform();
    ~Win32Platform() override;
    Win32Platform(const Win32Platform&) = delete;
    Win32Platform& operator=(const Win32Platform&) = delete;

    std::unique_ptr<DialogHost> CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl,
                                                 CDialog* owner) override;
    bool OpenHelp(const std::string& page, const std::string& anchor) override;
    // The framework's own messages, owned by the program's active dialog.
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    // The icon resource at the system's big icon size, from the program
    // file; nullptr when it has none.
    HICON LoadIcon(int resourceId) const override;

    // The image of an icon from LoadIcon at size pixels, drawn at that size
    // where the resource has it; nullptr for an icon not loaded here.
    HICON IconImage(HICON icon, int size) const;

    // The Windows user's UI language (a LANGID), which decides the
    // program's language.
    static std::uint16_t UserUiLanguage();

    // The names for assistive technology, given on the dialogs' thread.
    NativeAccessibility& Accessibility() { return m_accessibility; }

protected:
    std::string RunningProgramPath() const override;

private:
    struct LoadedIcon {
        int resourceId;
        int size;
        HICON image;
    };
    HICON Loaded(int resourceId, int size) const;

    NativeAccessibility m_accessibility;
    mutable std::vector<LoadedIcon> m_icons;
};
