#pragma once

// MessageBoxW with the type exactly as given. In a scripted run every box is
// answered once it is up, by pressing the button the script's answers give
// (MessageBoxAnswers: OK, or the first button, unless an answer waits).

#include <windef.h>

#include <string>

class MessageBoxAnswers;

class NativeMessageBox {
public:
    // answers nullptr: a person answers.
    static int Show(HWND owner, const std::wstring& text, const std::wstring& caption,
                    unsigned type, MessageBoxAnswers* answers);
};
