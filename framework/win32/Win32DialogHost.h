#pragma once

// One dialog of the Win32 backend: the standard dialog window made from the
// template (DialogTemplateBlob, in the face NativeFonts picks), its controls'
// peers, the dialog's messages turned into the framework's entry points, and
// a modal run in our own message loop.

#include "framework/backend/DialogHost.h"
#include "framework/win32/native/NativeDialog.h"
#include "framework/win32/native/NativeDialogEvents.h"

#include <memory>
#include <string>
#include <vector>

class CDialog;
class Win32DialogDriver;
class Win32Platform;
struct ControlTemplate;
struct DialogTemplate;

class Win32DialogHost : public DialogHost, private NativeDialogEvents {
public:
    Win32DialogHost(Win32Platform& platform, CDialog& dialog, const DialogTemplate& tmpl,
                    HWND owner);
    ~Win32DialogHost() override;

    // DialogHost
    void Create() override;
    int RunModal() override;
    void End(int result) override;
    bool IsEnded() const override { return m_ended; }
    ControlPeer* Bind(int id, CWnd& wnd) override;
    void Post(unsigned message, WPARAM wParam, LPARAM lParam) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    void AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) override;
    void SetIcon(HICON icon, bool big) override;
    DialogDriver& Driver() override;

    HWND Window() const { return m_native.Window(); }
    // The peer of control id, or nullptr; its window.
    ControlPeer* Peer(int id) const;
    HWND ControlWindow(int id) const;
    const DialogTemplate& Template() const { return m_template; }
    // The face the dialog is drawn in.
    const std::wstring& Face() const { return m_face; }
    int Result() const { return m_result; }

private:
    struct Control {
        const ControlTemplate* tmpl = nullptr;
        HWND window = nullptr;
        std::unique_ptr<ControlPeer> peer;
        CWnd* bound = nullptr;
    };

    // NativeDialogEvents
    bool OnInit(HWND dialog) override;
    void OnCommand(int id) override;
    bool OnSysCommand(unsigned id, LPARAM lParam) override;
    void OnPosted(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnHelpKey() override;
    void OnDestroyed() override;
    void OnEditKeyDown(HWND edit, unsigned vk, unsigned repCnt, unsigned flags) override;
    void OnEditChar(HWND edit, char32_t ch, unsigned repCnt, unsigned flags) override;
    void OnEditCommand(HWND edit, unsigned message) override;
    void OnModalStart() override;
    void OnDpiChanged() override;
    void OnAccessibilityAsked() override;

    bool EnsureCreated();
    void MakePeers();
    void ShowIcon(HICON icon, bool big);
    void ShowIcons();
    const Control* Find(int id) const;
    const Control* FindByWindow(HWND window) const;
    bool IsAppendedCommand(unsigned command) const;

    Win32Platform& m_platform;
    CDialog& m_dialog;
    const DialogTemplate& m_template;
    HWND m_owner;
    std::wstring m_face;
    NativeDialog m_native;
    std::unique_ptr<Win32DialogDriver> m_driver;
    std::vector<Control> m_controls;
    std::vector<unsigned> m_appendedCommands;
    // The icons the logic set, drawn again at a new DPI's sizes.
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    bool m_named = false;
    // In the logic's OnInitDialog, whose icons go on together at its end.
    bool m_initialising = false;
    bool m_created = false;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
};
