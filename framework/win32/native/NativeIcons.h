#pragma once

// The program's icon resources, each size drawn as its own image (16 and 32
// pixels), never one stretched from the other.

#include <windef.h>

class NativeIcons {
public:
    // The image of icon resource id nearest size pixels, from the program
    // file's resources; nullptr when there is none. The caller destroys it.
    static HICON Load(int resourceId, int size);
    static void Destroy(HICON icon);
    // The size of the window's big or small icon at the window's DPI.
    static int SizeFor(HWND window, bool big);
};
