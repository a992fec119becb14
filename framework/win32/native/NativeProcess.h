#pragma once

// What the backend asks of the process once: the program file's path, the
// user's UI language, and the common controls (version 6, as the manifest asks, the look of today's
// dialogs) made ready before the first dialog.

#include <cstdint>
#include <string>

class NativeProcess {
public:
    static std::wstring ModulePath();
    static void InitControls();
    // The user's UI language, a LANGID.
    static std::uint16_t UiLanguage();
};
