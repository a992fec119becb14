#pragma once

// The message loop of a modal dialog, as the framework runs one: the owner
// disabled, GetMessageW, then for every message F1 (without Shift or Ctrl)
// to the dialog that holds the focus, and everything else through
// IsDialogMessageW, which translates and dispatches. A dialog opened from a
// handler runs a loop of its own inside.

#include <windef.h>

#include <functional>

class NativeModalLoop {
public:
    // Runs until done() is true; false when WM_QUIT ended it first (the
    // quit is posted again for the loop outside).
    static bool Run(HWND dialog, const std::function<bool()>& done);
    // Handles every message waiting in the queue as the loop would, and
    // returns once it is empty.
    static void Pump();
};
