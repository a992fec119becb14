#pragma once

// The in-memory backend: dialogs without a display, driven by scripts and
// tests through DialogDriver. A modal run plays the modal hook (a script, a
// test's steps) into the dialog; a dialog still open when the hook returns
// ends with result 0. Message boxes take the next queued answer, else OK;
// help calls are recorded and answered with a settable result.

#include "framework/Platform.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class DialogDriver;

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::string modulePath = "/usr/bin/zeitel");

    std::unique_ptr<DialogHost> CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl,
                                                 CDialog* parent) override;
    int WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;
    std::string ModulePath() const override { return m_modulePath; }

    using ModalHook = std::function<void(CDialog& dialog, DialogDriver& driver)>;
    void SetModalHook(ModalHook hook) { m_modalHook = std::move(hook); }
    void RunModalHook(CDialog& dialog, DialogDriver& driver);

    // The answer of the next message box; one that the box has no button for
    // reads as its first button, as Escape on an OK box gives OK.
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    int Answer(const std::string& text, const std::string& caption, unsigned type);

    struct MessageBoxRecord {
        std::string text;
        std::string caption;
        unsigned type = 0;
        int answer = 0;
    };
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_boxes; }

    struct HelpCall {
        std::string helpFile;
        unsigned command = 0;
        std::uintptr_t data = 0;
    };
    const std::vector<HelpCall>& HelpCalls() const { return m_helpCalls; }
    void SetHelpResult(int result) { m_helpResult = result; }

private:
    std::string m_modulePath;
    ModalHook m_modalHook;
    std::deque<int> m_answers;
    std::vector<MessageBoxRecord> m_boxes;
    std::vector<HelpCall> m_helpCalls;
    int m_helpResult = 1;
};
