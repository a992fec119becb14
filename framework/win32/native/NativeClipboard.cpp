#include "framework/win32/native/NativeClipboard.h"

#include <windows.h>

#include <cstring>

namespace {

// Another program may hold the clipboard for a moment.
bool OpenWithRetries(HWND owner) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

bool NativeClipboard::Write(HWND owner, const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    void* target = GlobalLock(memory);
    if (!target) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenWithRetries(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool written = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!written)
        GlobalFree(memory);
    return written;
}

std::wstring NativeClipboard::Read(HWND owner) {
    if (!OpenWithRetries(owner))
        return {};
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}
