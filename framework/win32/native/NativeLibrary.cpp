#include "framework/win32/native/NativeLibrary.h"

#include <windows.h>

FARPROC NativeLibrary::Find(const wchar_t* module, const char* name) {
    HMODULE handle = LoadLibraryExW(module, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return handle ? GetProcAddress(handle, name) : nullptr;
}
