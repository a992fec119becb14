#pragma once

// One dialog of the headless backend: its controls in template order, the
// keyboard focus, the queue of posted messages, and the scripted input
// (DialogDriver) with the dialog manager's keys.

#include "framework/backend/DialogHost.h"
#include "framework/shared/DialogDriverBase.h"
#include "framework/shared/PostedQueue.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CDialog;
class CEdit;
class HeadlessButton;
class HeadlessEdit;
class HeadlessPlatform;
struct ControlTemplate;
struct DialogTemplate;

class HeadlessDialogHost : public DialogHost, public DialogDriverBase {
public:
    HeadlessDialogHost(HeadlessPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl);
    ~HeadlessDialogHost() override;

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
    DialogDriver& Driver() override { return *this; }

    // DialogDriver
    void Type(const KeyStroke& key) override;
    void Click(int id) override;
    void SelectWithMouse(int id, int start, int end) override;
    void SysCommand(unsigned id) override;
    void SetClipboardText(const std::string& text) override;
    int FocusedControl() const override;

    // What the window set up, for tests.
    int Result() const { return m_result; }
    struct MenuItem {
        unsigned flags = 0;
        unsigned id = 0;
        std::string text;
    };
    const std::vector<MenuItem>& SystemMenu() const { return m_systemMenu; }
    HICON BigIcon() const { return m_bigIcon; }
    HICON SmallIcon() const { return m_smallIcon; }
    const DialogTemplate& Template() const { return m_template; }

protected:
    ControlPeer* PeerOf(int id) const override;

private:
    struct Control {
        const ControlTemplate* tmpl = nullptr;
        std::unique_ptr<ControlPeer> peer;
        CWnd* bound = nullptr;
    };

    Control* Find(int id);
    const Control* Find(int id) const;
    Control* Focused();
    void MoveFocus(bool backwards);
    void FocusFirstTabStop();
    bool IsTabStop(const Control& control) const;
    void TypeIntoEdit(Control& control, HeadlessEdit& edit, const KeyStroke& key);
    bool DialogKey(const KeyStroke& key);
    void DeliverPosted();

    HeadlessPlatform& m_platform;
    CDialog& m_dialog;
    const DialogTemplate& m_template;
    std::vector<Control> m_controls;
    std::size_t m_focus = 0;
    bool m_hasFocus = false;
    bool m_created = false;
    bool m_ended = false;
    int m_result = 0;
    PostedQueue m_posted;
    std::vector<MenuItem> m_systemMenu;
    HICON m_bigIcon{};
    HICON m_smallIcon{};
};
