#pragma once

// One dialog window of the standard dialog class, made from an in-memory
// template (CreateDialogIndirectParamW) and run by our own loop
// (NativeModalLoop). Its dialog procedure turns the window's messages into
// NativeDialogEvents; every edit control is subclassed (NativeInputEdit) and
// every button gives the focus back after a mouse click (NativeButtonFocus);
// both report WM_GETOBJECT, as the dialog's own window does.

#include "framework/win32/native/NativeDialogEvents.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class NativeDialog {
public:
    explicit NativeDialog(NativeDialogEvents& events);
    ~NativeDialog();
    NativeDialog(const NativeDialog&) = delete;
    NativeDialog& operator=(const NativeDialog&) = delete;

    // Makes the window (hidden unless the template says WS_VISIBLE), owned
    // by owner; false when the dialog manager refused the template.
    bool Create(const void* tmpl, HWND owner);
    HWND Window() const { return m_window; }
    HWND Control(int id) const;
    void Show();

    // Queues the message and posts a token for it, so that it is delivered
    // from the message queue after the current handler has returned.
    void Post(unsigned message, WPARAM wParam, LPARAM lParam);
    void DropPosted() { m_posted.clear(); }
    // Posts the token that starts a scripted run's steps.
    void PostModalStart();
    // Destroys the window once the current handler has returned.
    void DestroyLater();
    // Destroys it now; with report false no event follows.
    void DestroyNow(bool report);

    void AppendSystemMenu(unsigned flags, unsigned id, const std::wstring& text);
    void SetIcon(HICON icon, bool big);

    NativeDialogEvents* Events() const { return m_events; }
    // The dialog whose window is hwnd or holds it, or nullptr.
    static NativeDialog* Holding(HWND hwnd);
    // The window of the thread's active dialog, or nullptr.
    static HWND ActiveWindow();
    // WM_GETOBJECT reached window, the dialog's or one of its controls'.
    static void ReportAccessibilityAsked(HWND window);

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    bool Init();
    void DeliverPosted();

    struct Posted {
        unsigned message;
        WPARAM wParam;
        LPARAM lParam;
    };

    NativeDialogEvents* m_events;
    HWND m_window = nullptr;
    // Its controls, as the dialog manager made them from the template.
    std::vector<HWND> m_controls;
    std::deque<Posted> m_posted;
    HICON m_bigIcon = nullptr;
};
