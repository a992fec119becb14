#pragma once

// Names for assistive technology, on the control's window without touching
// its text (Dynamic Annotation: IAccPropServices::SetHwndPropStr), for the
// controls whose text does not say what they are. The thread takes part in
// COM for as long as a ScopedCom lives.

#include <windef.h>

#include <string>

class NativeAccessibility {
public:
    // False when the system keeps no such names (the control is then read
    // by its text, as before).
    static bool Name(HWND control, const std::wstring& name);
    // The name assistive technology reads for the control (IAccessible).
    static std::wstring ReadName(HWND control);
};

class ScopedCom {
public:
    ScopedCom();
    ~ScopedCom();
    ScopedCom(const ScopedCom&) = delete;
    ScopedCom& operator=(const ScopedCom&) = delete;

private:
    bool m_initialised;
};
