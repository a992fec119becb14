#pragma once

// The system DLLs that only some of the program's work needs (the shell for
// help, COM and oleacc for the names assistive technology reads) are loaded
// when that work is first asked for, not with the program: loaded at start,
// every start would pay for their loading, their initialisation and their
// pages. From the system folder only, whatever lies beside the program.

#include <windef.h>

class NativeLibrary {
public:
    // The function of the system DLL, which is loaded the first time and
    // stays; nullptr when either is missing.
    template <typename Fn>
    static Fn Function(const wchar_t* module, const char* name) {
        return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(Find(module, name)));
    }

private:
    static FARPROC Find(const wchar_t* module, const char* name);
};
