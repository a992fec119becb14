#pragma once

#include "framework/backend/DialogHost.h"
#include "framework/shared/DialogDriverBase.h"
#include "framework/shared/DialogManager.h"

#include <QPoint>
#include <QPointer>
#include <QRect>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDialog;
class QKeyEvent;
class QWidget;
class QtDialogWindow;
class QtPlatform;
struct ControlTemplate;
struct DialogTemplate;

// One dialog of the Qt backend: a real window built from its template with
// each control at its place in dialog units, under the shared dialog
// manager, which decides what every key and click does while the window
// shows it (the focus on the real widgets, so that assistive technology
// follows it); the system menu as the window's context menu; and the
// scripted input (DialogDriver) as synthesised key events on the real
// widgets.
class QtDialogHost : public DialogHost, public DialogDriverBase, private DialogView {
public:
    QtDialogHost(QtPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl, QWidget* owner);
    ~QtDialogHost() override;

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
    void Click(int id) override;
    void SelectWithMouse(int id, int start, int end) override;
    void SysCommand(unsigned id) override;
    void SetClipboardText(const std::string& text) override;
    int FocusedControl() const override;

    // From the window: a key pressed in it or in one of its controls, the
    // focus that Qt moved to a control, what was posted, the window's own
    // commands (its close button, Qt's ways to end a dialog), the context
    // menu.
    void KeyPressed(QWidget* target, const QKeyEvent& key);
    void FocusArrived(QWidget* widget);
    void DeliverPosted();
    void Command(int id);
    void SystemCommand(unsigned id);
    void ShowSystemMenu(const QPoint& globalPos);

    // For tests and the program.
    QtDialogWindow* Window() const { return m_window.data(); }
    QWidget* ControlWidget(int id) const;
    // The widget of control index in template order.
    QWidget* ControlAt(std::size_t index) const { return m_widgets.at(index); }
    std::size_t ControlCount() const { return m_widgets.size(); }
    // The rectangle of control index in the template, in dialog units.
    QRect TemplateRect(std::size_t index) const;
    const DialogTemplate& Template() const { return m_template; }
    int Result() const { return m_result; }
    struct MenuItem {
        unsigned flags = 0;
        unsigned id = 0;
        std::string text;
    };
    const std::vector<MenuItem>& SystemMenu() const { return m_systemMenu; }

protected:
    ControlPeer* PeerOf(int id) const override;

private:
    // DialogView
    void ShowFocus(std::size_t index, FocusReason reason) override;
    void PostedLater() override;
    bool ShowSystemMenu() override;
    bool ShowControlMenu(std::size_t index) override;

    void EnsureCreated();
    void BuildWindow();
    QWidget* MakeControl(const ControlTemplate& t);
    QWidget* MakeStatic(const ControlTemplate& t);
    QWidget* MakeButton(const ControlTemplate& t);
    QWidget* MakeEdit(const ControlTemplate& t);
    void SetBuddies();
    void SetTabOrder();
    std::optional<std::size_t> IndexOf(const QWidget* widget) const;
    void SendKey(QWidget* target, const KeyStroke& key);

    QtPlatform& m_platform;
    CDialog& m_dialog;
    const DialogTemplate& m_template;
    QWidget* m_owner;
    DialogManager m_manager;
    // Guarded: an owner window that goes first takes this one with it.
    QPointer<QtDialogWindow> m_window;
    // The controls' widgets in template order; the peers of those that are
    // not their own peer (an edit is).
    std::vector<QWidget*> m_widgets;
    std::vector<std::unique_ptr<ControlPeer>> m_peers;
    std::vector<MenuItem> m_systemMenu;
    bool m_created = false;
    int m_result = 0;
};
