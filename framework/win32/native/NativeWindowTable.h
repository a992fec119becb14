#pragma once

// What the program keeps for each of its dialogs and subclassed controls,
// found by the window. A window property would do, but under Wine every
// GetPropW and SetPropW is a round trip to the wineserver, and a subclassed
// control looks its state up for every message it gets: a dialog's start
// alone sends its controls some hundreds. Windows belong to the thread that
// made them and their messages come on it, so each thread keeps its own
// table; a dialog has a dozen controls, so a list is the quickest.

#include <windef.h>

#include <algorithm>
#include <utility>
#include <vector>

template <typename T>
class NativeWindowTable {
public:
    static T* Find(HWND window) {
        for (const auto& [key, value] : Entries())
            if (key == window)
                return value;
        return nullptr;
    }
    static void Add(HWND window, T* value) { Entries().emplace_back(window, value); }
    static void Remove(HWND window) {
        std::erase_if(Entries(), [window](const auto& entry) { return entry.first == window; });
    }

private:
    static std::vector<std::pair<HWND, T*>>& Entries() {
        thread_local std::vector<std::pair<HWND, T*>> entries;
        return entries;
    }
};
