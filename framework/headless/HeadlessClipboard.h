#pragma once

// The clipboard of the headless backend: one text for the whole process, as
// the desktop's clipboard is one for all its windows.

#include <string>

class HeadlessClipboard {
public:
    static const std::string& Text();
    static void SetText(const std::string& text);
};
