#include "framework/win32/native/NativeModalLoop.h"

#include "framework/win32/native/NativeDialog.h"

#include <windows.h>

namespace {

bool Held(int vk) {
    return (GetKeyState(vk) & 0x8000) != 0;
}

bool IsHelpKey(const MSG& msg) {
    return msg.message == WM_KEYDOWN && msg.wParam == VK_F1 && !Held(VK_SHIFT) && !Held(VK_CONTROL);
}

void Route(MSG& msg) {
    if (IsHelpKey(msg)) {
        NativeDialog* dialog = NativeDialog::Holding(GetFocus());
        if (!dialog)
            dialog = NativeDialog::Holding(msg.hwnd);
        if (dialog && dialog->Events()) {
            dialog->Events()->OnHelpKey();
            return;
        }
    }
    if (const NativeDialog* dialog = NativeDialog::Holding(msg.hwnd)) {
        HWND window = dialog->Window();
        if (window && IsDialogMessageW(window, &msg))
            return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

// Disables the owner for as long as it lives, and gives it back its input
// before the dialog goes, so that the activation returns to it.
class DisabledOwner {
public:
    explicit DisabledOwner(HWND dialog) : m_owner(GetWindow(dialog, GW_OWNER)) {
        m_wasEnabled = m_owner && IsWindowEnabled(m_owner);
        if (m_wasEnabled)
            EnableWindow(m_owner, FALSE);
    }
    ~DisabledOwner() {
        if (m_wasEnabled)
            EnableWindow(m_owner, TRUE);
    }
    DisabledOwner(const DisabledOwner&) = delete;
    DisabledOwner& operator=(const DisabledOwner&) = delete;

private:
    HWND m_owner;
    bool m_wasEnabled = false;
};

} // namespace

bool NativeModalLoop::Run(HWND dialog, const std::function<bool()>& done) {
    DisabledOwner owner(dialog);
    MSG msg;
    while (!done()) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        if (got == -1)
            return false;
        Route(msg);
    }
    return true;
}

void NativeModalLoop::Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        Route(msg);
    }
}
