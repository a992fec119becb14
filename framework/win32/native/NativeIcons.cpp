#include "framework/win32/native/NativeIcons.h"

#include <windows.h>

HICON NativeIcons::Load(int resourceId, int size) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId),
                                         IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

void NativeIcons::Destroy(HICON icon) {
    if (icon)
        DestroyIcon(icon);
}

int NativeIcons::SizeFor(HWND window, bool big) {
    const UINT dpi = window ? GetDpiForWindow(window) : 0;
    const int metric = big ? SM_CXICON : SM_CXSMICON;
    return dpi != 0 ? GetSystemMetricsForDpi(metric, dpi) : GetSystemMetrics(metric);
}
