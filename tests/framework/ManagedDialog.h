#pragma once

// A small dialog for the shared dialog manager and host on their own: a
// label, an edit, a check box, a frame, OK and Cancel and a multi-line edit
// that wants Enter, with the headless backend's peers in memory. Everything the dialog, the
// manager's view and the application are asked for is written into one log,
// so that a case states what a key did as one line.

#include "framework/api/CDialog.h"
#include "framework/api/CWinApp.h"
#include "framework/backend/ControlPeer.h"
#include "framework/shared/DialogManager.h"
#include "framework/shared/StandardEdit.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"

#include <memory>
#include <string>
#include <utility>

// Ids of the controls of SmallTemplate().
inline constexpr int kEditId = 10;
inline constexpr int kCheckId = 11;
inline constexpr int kNotesId = 12;

// In order: label "&Value:", edit, check box "R&&D &Round" (its '&&' is a
// '&'), frame "&Notes", the multi-line edit that wants Enter, OK "&OK" (a
// default push button), Cancel (no tab stop), and a label "&Jerry" whose
// '&' is no mnemonic (SS_NOPREFIX).
const DialogTemplate& SmallTemplate();

class Log {
public:
    void Add(const std::string& entry) { m_text += (m_text.empty() ? "" : " ") + entry; }
    std::string Take() { return std::exchange(m_text, {}); }

private:
    std::string m_text;
};

// The framework's own texts only; the dialogs are built from SmallTemplate.
class SmallResources : public ApplicationResources {
public:
    const DialogTemplate* FindDialogTemplate(int) const override { return nullptr; }
    std::string LoadString(int) const override { return {}; }
    std::string_view Text(FrameworkText text) const override;
    std::vector<IconPicture> IconPictures(int) const override { return {}; }
    std::string_view IconDescription(int) const override { return {}; }
    std::string_view ControlName(int) const override { return {}; }
    std::string_view AccessibleName(int) const override { return {}; }
};

// The application, for help on F1: "help".
class LoggingApp : public CWinApp {
public:
    explicit LoggingApp(Log& log) : CWinApp(m_resources), m_log(log) {}
    void OnHelp(std::uint32_t) override { m_log.Add("help"); }

private:
    SmallResources m_resources;
    Log& m_log;
};

// Commands ("command:1"), system commands ("sys:f060"), posted messages
// ("posted:401") and the end ("destroy"); OnInitDialog answers initAnswer.
class LoggingDialog : public CDialog {
public:
    explicit LoggingDialog(Log& log, int initAnswer = 1)
        : CDialog(0), m_log(log), m_init(initAnswer) {}

protected:
    int OnInitDialog() override { return m_init; }
    bool OnCommand(unsigned id, unsigned code) override;
    void OnSysCommand(unsigned id, LPARAM lParam) override;
    LRESULT OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override { m_log.Add("destroy"); }

private:
    Log& m_log;
    int m_init;
};

// What the manager asks the window: "focus:11(Tab)", "system-menu",
// "edit-menu:1".
class LoggingView : public DialogView {
public:
    explicit LoggingView(Log& log) : m_log(log) {}
    void ShowFocus(std::size_t index, FocusReason reason) override;
    bool ShowSystemMenu() override;
    bool ShowControlMenu(std::size_t index) override;

private:
    Log& m_log;
};

// The in-memory peers of the headless backend for control t: an edit made
// as every backend makes it, or a button or static keeping its text.
std::unique_ptr<StandardEdit> MemoryEdit(const ControlTemplate& t);
std::unique_ptr<ControlPeer> MemoryControl(const ControlTemplate& t);
