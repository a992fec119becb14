#pragma once

// One dialog of the headless backend: its controls in memory, in template
// order, under the shared dialog manager, and the scripted input
// (DialogDriver) handed to it as the keys and clicks a user gives.

#include "framework/shared/ManagedDialogHost.h"

#include <string_view>

class CDialog;
class HeadlessPlatform;
struct DialogTemplate;

class HeadlessDialogHost : public ManagedDialogHost {
public:
    HeadlessDialogHost(HeadlessPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl);
    ~HeadlessDialogHost() override;

    // DialogHost
    int RunModal() override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    void SetIcon(HICON icon, bool big) override;

    // A command of edit id's context menu (WM_PASTE, ...), as a toolkit's
    // menu gives it.
    void EditCommand(int id, unsigned message);
    // Text an input method commits at once, to the control with the focus.
    void TypeText(std::u32string_view text);

    // What the window set up, for tests.
    HICON BigIcon() const { return m_bigIcon; }
    HICON SmallIcon() const { return m_smallIcon; }

private:
    // DialogView: nothing to show in memory.
    void ShowFocus(std::size_t, FocusReason) override {}
    // ManagedDialogHost: the controls in memory.
    void BuildWindow() override;

    HeadlessPlatform& m_platform;
    HICON m_bigIcon{};
    HICON m_smallIcon{};
};
