#pragma once

// What the backend asks of the process once: the program file's path, and
// the common controls (version 6, as the manifest asks, the look of today's
// dialogs) made ready before the first dialog.

#include <string>

class NativeProcess {
public:
    static std::wstring ModulePath();
    static void InitControls();
};
