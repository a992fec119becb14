#pragma once

// One dialog of the headless backend: its controls in memory, in template
// order, under the shared dialog manager, and the scripted input
// (DialogDriver) handed to it as the keys and clicks a user gives.

#include "framework/backend/DialogHost.h"
#include "framework/shared/DialogDriverBase.h"
#include "framework/shared/DialogManager.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDialog;
class HeadlessPlatform;
struct DialogTemplate;

class HeadlessDialogHost : public DialogHost, public DialogDriverBase, private DialogView {
public:
    HeadlessDialogHost(HeadlessPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl);
    ~HeadlessDialogHost() override;

    // DialogHost
    void Create() override;
    int RunModal() override;
    void End(int result) override;
    bool IsEnded() const override { return m_manager.IsEnded(); }
    ControlPeer* Bind(int id, CWnd& wnd) override;
    void Post(unsigned message, WPARAM wParam, LPARAM lParam) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    void AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) override;
    void SetIcon(HICON icon, bool big) override;
    DialogDriver& Driver() override { return *this; }

    // DialogDriver
    void Type(const KeyStroke& key) override;
    // Text an input method commits at once, to the control with the focus.
    void TypeText(std::u32string_view text);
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
    // DialogView: nothing to show in memory.
    void ShowFocus(std::size_t, FocusReason) override {}

    HeadlessPlatform& m_platform;
    CDialog& m_dialog;
    const DialogTemplate& m_template;
    DialogManager m_manager;
    std::vector<std::unique_ptr<ControlPeer>> m_peers;
    bool m_created = false;
    int m_result = 0;
    std::vector<MenuItem> m_systemMenu;
    HICON m_bigIcon{};
    HICON m_smallIcon{};
};
