#pragma once

// The part of a dialog host that every backend on the shared dialog manager
// writes the same: the manager itself and the peers it keeps, binding and
// posting, the scripted input handed to the manager, the system menu the
// window adds to (its own Close item first), and the end of the dialog. A
// backend derives from it and writes only its toolkit's part: building the
// window and its widgets once (BuildWindow, adding each control through
// AddControl / AddEdit in template order), showing it, the focus and the
// menus, its modal loop, its message boxes and icons, and taking down its
// window when the dialog ends (CloseWindow).

#include "framework/backend/DialogHost.h"
#include "framework/shared/DialogDriverBase.h"
#include "framework/shared/DialogManager.h"

#include <memory>
#include <string>
#include <vector>

class CDialog;
class Platform;
class StandardEdit;
struct ControlTemplate;
struct DialogTemplate;

class ManagedDialogHost : public DialogHost, public DialogDriverBase, protected DialogView {
public:
    ManagedDialogHost(Platform& platform, CDialog& dialog, const DialogTemplate& tmpl);
    ~ManagedDialogHost() override;

    // DialogHost
    void Create() final;
    void End(int result) final;
    bool IsEnded() const final { return m_manager.IsEnded(); }
    ControlPeer* Bind(int id, CWnd& wnd) final;
    void Post(unsigned message, WPARAM wParam, LPARAM lParam) final;
    void AppendSystemMenu(unsigned flags, unsigned id, const std::string& text) final;
    DialogDriver& Driver() final { return *this; }

    // DialogDriver: the input straight into the manager; a backend whose
    // scripted input goes through its toolkit's events overrides these.
    void Type(const KeyStroke& key) override;
    void Click(int id) override;
    void SelectWithMouse(int id, int start, int end) override;
    void SysCommand(unsigned id) override;
    void SetClipboardText(const std::string& text) override;
    int FocusedControl() const final;

    struct MenuItem {
        unsigned flags = 0;
        unsigned id = 0;
        std::string text;
    };
    // The items the window added, in order.
    const std::vector<MenuItem>& SystemMenu() const { return m_systemMenu; }
    // The menu as it shows: the system's own Close (SC_CLOSE, in the
    // program's language), then the window's items.
    std::vector<MenuItem> ShownSystemMenu() const;

    const DialogTemplate& Template() const { return m_template; }
    int Result() const { return m_result; }

protected:
    ControlPeer* PeerOf(int id) const final;

    // Builds the window once (BuildWindow), then runs the dialog's
    // initialisation (CDialog::HandleInitDialog, the first focus).
    void EnsureBuilt();
    // Built and not yet ended: the window takes input.
    bool IsLive() const { return m_built && !IsEnded(); }

    // The window and its controls, each added in template order.
    virtual void BuildWindow() = 0;
    // Create's showing of a window built and not ended (a modal run shows
    // it in its own way).
    virtual void ShowWindow() {}

    // A control of the template that is not an edit, with its peer, which
    // the host keeps; the next in template order.
    void AddControl(const ControlTemplate& control, std::unique_ptr<ControlPeer> peer);
    // An edit whose peer the host keeps, or one the toolkit's widget is
    // (owned by the widget: edit only).
    void AddEdit(const ControlTemplate& control, std::unique_ptr<StandardEdit> edit);
    void AddEdit(const ControlTemplate& control, StandardEdit& edit);

    // Once the dialog has ended (no more input, nothing posted delivered) and
    // before CDialog::HandleDestroy: take down the window.
    virtual void CloseWindow() {}

    DialogManager& Manager() { return m_manager; }
    const DialogManager& Manager() const { return m_manager; }
    CDialog& Dialog() { return m_dialog; }

private:
    CDialog& m_dialog;
    const DialogTemplate& m_template;
    DialogManager m_manager;
    std::vector<std::unique_ptr<ControlPeer>> m_peers;
    std::vector<MenuItem> m_systemMenu;
    int m_result = 0;
    bool m_built = false;
};
