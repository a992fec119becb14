#pragma once

// The system clipboard's text, as CF_UNICODETEXT.

#include <windef.h>

#include <string>

class NativeClipboard {
public:
    static bool Write(HWND owner, const std::wstring& text);
    static std::wstring Read(HWND owner);
};
