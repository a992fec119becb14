#pragma once

#include "framework/shared/ManagedDialogHost.h"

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
class QtDialogHost : public ManagedDialogHost {
public:
    QtDialogHost(QtPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl, QWidget* owner);
    ~QtDialogHost() override;

    // DialogHost
    int RunModal() override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    void SetIcon(HICON icon, bool big) override;

    // DialogDriver: keys and clicks as synthesised events on the widgets.
    void Type(const KeyStroke& key) override;
    void Click(int id) override;
    void SetClipboardText(const std::string& text) override;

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

private:
    // DialogView
    void ShowFocus(std::size_t index, FocusReason reason) override;
    void PostedLater() override;
    bool ShowSystemMenu() override;
    bool ShowControlMenu(std::size_t index) override;
    // ManagedDialogHost
    void BuildWindow() override;
    void ShowWindow() override;
    void CloseWindow() override;

    QWidget* MakeControl(const ControlTemplate& t);
    QWidget* MakeStatic(const ControlTemplate& t);
    QWidget* MakeButton(const ControlTemplate& t);
    QWidget* MakeEdit(const ControlTemplate& t);
    void SetBuddies();
    void SetTabOrder();
    std::optional<std::size_t> IndexOf(const QWidget* widget) const;
    void SendKey(QWidget* target, const KeyStroke& key);

    QtPlatform& m_platform;
    QWidget* m_owner;
    // Guarded: an owner window that goes first takes this one with it.
    QPointer<QtDialogWindow> m_window;
    // The controls' widgets in template order.
    std::vector<QWidget*> m_widgets;
};
