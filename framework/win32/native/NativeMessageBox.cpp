#include "framework/win32/native/NativeMessageBox.h"

#include "framework/backend/MessageBoxAnswers.h"

#include <windows.h>

#include <cwchar>

namespace {

// The box being answered on this thread. A box is modal, so there is one at
// a time; a box opened from another box's owner is not ours to answer.
struct PendingBox {
    HHOOK hook = nullptr;
    int button = 0;
    bool pressed = false;
};
thread_local PendingBox* g_pending = nullptr;

bool IsDialogWindow(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wcscmp(name, L"#32770") == 0;
}

// Presses the answer's button once the box is activated, that is up and
// taking input; the press arrives through the box's own message loop.
LRESULT CALLBACK WatchActivation(int code, WPARAM wParam, LPARAM lParam) {
    PendingBox* pending = g_pending;
    if (code == HCBT_ACTIVATE && pending && !pending->pressed) {
        auto box = reinterpret_cast<HWND>(wParam);
        HWND button = IsDialogWindow(box) ? GetDlgItem(box, pending->button) : nullptr;
        if (button) {
            pending->pressed = true;
            PostMessageW(button, BM_CLICK, 0, 0);
        }
    }
    return CallNextHookEx(pending ? pending->hook : nullptr, code, wParam, lParam);
}

} // namespace

int NativeMessageBox::Show(HWND owner, const std::wstring& text, const std::wstring& caption,
                           unsigned type, MessageBoxAnswers* answers) {
    if (!answers || g_pending)
        return MessageBoxW(owner, text.c_str(), caption.c_str(), type);
    PendingBox pending;
    pending.button = answers->Take(type);
    pending.hook = SetWindowsHookExW(WH_CBT, &WatchActivation, nullptr, GetCurrentThreadId());
    g_pending = &pending;
    const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), type);
    g_pending = nullptr;
    if (pending.hook)
        UnhookWindowsHookEx(pending.hook);
    return answer;
}
