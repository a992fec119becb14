#pragma once

// Names for assistive technology, on the control's window without touching
// its text (Dynamic Annotation: IAccPropServices::SetHwndPropStr), for the
// controls whose text does not say what they are.
//
// Nobody needs them before an assistive technology asks, so nothing of COM
// or oleacc is loaded with the program: a dialog gives its names when one of
// its windows is first asked for its accessible object (WM_GETOBJECT), and
// the first name joins the thread to COM and loads the annotation service.
// A start that no screen reader watches pays nothing for them.

#include <windef.h>

#include <string>

struct IAccPropServices;

class NativeAccessibility {
public:
    NativeAccessibility() = default;
    // Lets go of the service, and of COM on the thread that joined it.
    ~NativeAccessibility();
    NativeAccessibility(const NativeAccessibility&) = delete;
    NativeAccessibility& operator=(const NativeAccessibility&) = delete;

    // On the dialogs' thread. False when the system keeps no such names (the
    // control is then read by its text, as before).
    bool Name(HWND control, const std::wstring& name);
    // The name assistive technology reads for the control (IAccessible), on
    // a thread that takes part in COM.
    static std::wstring ReadName(HWND control);

private:
    IAccPropServices* Services();

    bool m_tried = false;
    bool m_joinedCom = false;
    IAccPropServices* m_services = nullptr;
};
