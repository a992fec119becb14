#pragma once

// Stands in for the system's annotation service (CLSID_AccPropServices) on
// the thread that makes it, while it lives: whoever asks COM there for the
// service gets this one, which keeps every name it is given. A test sees
// which names a dialog gives its controls, and when, on a system whose own
// service keeps none (Wine's) as on Windows. <windows.h> stays in the .cpp.

#include <windef.h>

#include <string>
#include <vector>

class AnnotationRecorder {
public:
    AnnotationRecorder();
    ~AnnotationRecorder();
    AnnotationRecorder(const AnnotationRecorder&) = delete;
    AnnotationRecorder& operator=(const AnnotationRecorder&) = delete;

    // Whether COM took the stand-in.
    bool Registered() const;

    struct Name {
        HWND window = nullptr;
        std::wstring text;
    };
    // The names given to windows' own client objects, in their order.
    const std::vector<Name>& Names() const;
    // Any other annotation asked for (another object, child or property).
    int Others() const;

    struct Service;

private:
    unsigned long m_cookie = 0;
    bool m_joinedCom = false;
};
