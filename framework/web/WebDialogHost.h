#pragma once

// One dialog of the web backend: a part of the page built from its template
// with each control a real element at its place in dialog units (measured
// from the dialog font's own metrics), under the shared dialog manager,
// which decides what every key and click does while the page shows it. A
// dialog without an owner (the main window) lies in the page; one with an
// owner is a modal <dialog>. Its modal loop takes the page's events one by
// one at the one wait point (WebEvents); scripted input (DialogDriver)
// dispatches the DOM events a person's actions would and handles what
// they queued before it returns, and reads back what the page shows.

#include "framework/shared/DialogUnits.h"
#include "framework/shared/ManagedDialogHost.h"
#include "framework/web/WebEvents.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDialog;
class WebButton;
class WebEdit;
class WebPlatform;
struct ControlTemplate;
struct DialogTemplate;
struct WebControlLayout;

class WebDialogHost : public ManagedDialogHost, private WebEventTarget {
public:
    WebDialogHost(WebPlatform& platform, CDialog& dialog, const DialogTemplate& tmpl,
                  WebDialogHost* owner);
    ~WebDialogHost() override;

    // DialogHost
    int RunModal() override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    void SetIcon(HICON icon, bool big) override;

    // DialogDriver: the input as DOM events, the state as the page shows it.
    void Type(const KeyStroke& key) override;
    void Click(int id) override;
    void SelectWithMouse(int id, int start, int end) override;
    std::string ControlText(int id) const override;
    int ControlCheck(int id) const override;
    std::pair<std::uint32_t, std::uint32_t> ControlSelection(int id) const override;

    // The page's handle of the dialog; -1 before it is built.
    int PageHandle() const { return m_handle; }
    // Gives the focus back to the control that has it, after a box.
    void Refocus() const;

    // For tests.
    const DialogUnits& Units() const { return m_units; }

private:
    // DialogView
    void ShowFocus(std::size_t index, FocusReason reason) override;
    bool ShowSystemMenu() override;
    // ManagedDialogHost: the window is shown once built, so that it can
    // take the focus.
    void BuildWindow() override;
    void CloseWindow() override;
    // WebEventTarget
    void Handle(const WebEvent& event) override;

    void MakeControl(std::size_t index, const ControlTemplate& t, const WebControlLayout& control);
    void DrawIcon(int index, int iconId, int size);
    void OpenSystemMenu(int x, int y);
    void TypeText(int index, const std::string& text);
    void ClickAt(int index, int tick);
    std::optional<std::size_t> Target(int index) const;
    // The control id's index, while the dialog is up and has it.
    std::optional<std::size_t> LiveIndex(int id) const;

    WebPlatform& m_platform;
    WebDialogHost* m_owner;
    DialogUnits m_units{1, 1};
    int m_handle = -1;
    // In template order, the edits and buttons among the controls.
    std::vector<WebEdit*> m_edits;
    std::vector<WebButton*> m_buttons;
};
