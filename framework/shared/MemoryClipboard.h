#pragma once

// The clipboard of a backend whose toolkit gives the program none it can
// read at any time: one text for the whole process, as the desktop's
// clipboard is one for all its windows. The headless backend has nothing
// else; a page may read the system's clipboard only inside a paste event,
// so the web backend keeps here what the last paste brought (set before the
// key that pastes is handled) or what the last copy or cut left.

#include <string>

class MemoryClipboard {
public:
    static const std::string& Text();
    static void SetText(const std::string& text);
};
