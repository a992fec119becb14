#pragma once

#include "framework/backend/DialogHost.h"
#include "framework/shared/DialogDriverBase.h"

#include <QPoint>
#include <QPointer>
#include <QRect>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CDialog;
class QKeyEvent;
class QWidget;
class QtDialogWindow;
class QtEdit;
class QtPlatform;
struct ControlTemplate;
struct DialogTemplate;

// One dialog of the Qt backend: a real window built from its template with
// each control at its place in dialog units, the dialog manager's keys, the
// system menu as the window's context menu, and the scripted input
// (DialogDriver) as synthesised key events on the real widgets.
class QtDialogHost : public DialogHost, public DialogDriverBase {
public:
    QtDialogHost(QtPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl, QWidget* owner);
    ~QtDialogHost() override;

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

    // From the window.
    void HandlePosted(unsigned message, WPARAM wParam, LPARAM lParam);
    // The dialog manager's keys; true when the key was one of them.
    bool DialogKey(QWidget* target, const QKeyEvent& key);
    void Command(int id);
    void SystemCommand(unsigned id);
    void ShowSystemMenu(const QPoint& globalPos);

    // For tests and the program.
    QtDialogWindow* Window() const { return m_window.data(); }
    QWidget* ControlWidget(int id) const;
    // The widget of control index in template order.
    QWidget* ControlAt(std::size_t index) const { return m_controls.at(index).widget; }
    std::size_t ControlCount() const { return m_controls.size(); }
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
    struct Control {
        const ControlTemplate* tmpl = nullptr;
        QWidget* widget = nullptr;
        std::unique_ptr<ControlPeer> ownPeer;
        ControlPeer* peer = nullptr;
        CWnd* bound = nullptr;
    };

    void EnsureCreated();
    void BuildWindow();
    Control MakeControl(const ControlTemplate& t);
    QWidget* MakeStatic(const ControlTemplate& t, Control& control);
    QWidget* MakeButton(const ControlTemplate& t, Control& control);
    QWidget* MakeEdit(const ControlTemplate& t, Control& control);
    void SetBuddies();
    void SetTabOrder();
    const Control* Find(int id) const;
    const Control* FindWidget(const QWidget* widget) const;
    bool IsTabStop(const Control& control) const;
    void FocusFirstTabStop();
    void MoveFocus(bool backwards);
    void Deliver();
    void SendKey(QWidget* target, const KeyStroke& key);

    QtPlatform& m_platform;
    CDialog& m_dialog;
    const DialogTemplate& m_template;
    QWidget* m_owner;
    // Guarded: an owner window that goes first takes this one with it.
    QPointer<QtDialogWindow> m_window;
    std::vector<Control> m_controls;
    std::vector<MenuItem> m_systemMenu;
    bool m_created = false;
    bool m_ended = false;
    int m_result = 0;
};
