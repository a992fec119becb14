#include "framework/win32/Win32Platform.h"

#include "framework/api/CDialog.h"
#include "framework/shared/Utf16.h"
#include "framework/win32/Win32DialogHost.h"
#include "framework/win32/native/NativeDialog.h"
#include "framework/win32/native/NativeHelp.h"
#include "framework/win32/native/NativeIcons.h"
#include "framework/win32/native/NativeMessageBox.h"
#include "framework/win32/native/NativeProcess.h"

Win32Platform::Win32Platform() {
    NativeProcess::InitControls();
}

Win32Platform::~Win32Platform() {
    for (const LoadedIcon& icon : m_icons)
        NativeIcons::Destroy(icon.image);
}

std::unique_ptr<DialogHost>
Win32Platform::CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog* owner) {
    auto* ownerHost = owner ? dynamic_cast<Win32DialogHost*>(owner->Host()) : nullptr;
    return std::make_unique<Win32DialogHost>(*this, dialog, tmpl,
                                             ownerHost ? ownerHost->Window() : nullptr);
}

bool Win32Platform::OpenHelp(const std::string& page, const std::string& anchor) {
    return NativeHelp::Open(ToUtf16(page), anchor);
}

int Win32Platform::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return NativeMessageBox::Show(NativeDialog::ActiveWindow(), ToUtf16(text), ToUtf16(caption),
                                  type, ScriptedAnswers());
}

std::string Win32Platform::RunningProgramPath() const {
    return FromUtf16(NativeProcess::ModulePath());
}

std::uint16_t Win32Platform::UserUiLanguage() {
    return NativeProcess::UiLanguage();
}

HICON Win32Platform::Loaded(int resourceId, int size) const {
    for (const LoadedIcon& icon : m_icons)
        if (icon.resourceId == resourceId && icon.size == size)
            return icon.image;
    HICON image = NativeIcons::Load(resourceId, size);
    if (image)
        m_icons.push_back({resourceId, size, image});
    return image;
}

HICON Win32Platform::LoadIcon(int resourceId) const {
    return Loaded(resourceId, NativeIcons::SizeFor(nullptr, true));
}

HICON Win32Platform::IconImage(HICON icon, int size) const {
    for (const LoadedIcon& loaded : m_icons) {
        if (loaded.image == icon) {
            const int resourceId = loaded.resourceId;
            return Loaded(resourceId, size);
        }
    }
    return nullptr;
}
