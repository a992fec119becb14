#pragma once

// The in-memory backend: dialogs without a display, driven by scripts and
// tests through DialogDriver. A modal run plays the modal hook (a script, a
// test's steps) into the dialog; a dialog still open when the hook returns
// ends with result 0. Message boxes take the queued answers by the rule of
// MessageBoxAnswers;
// help calls are recorded and answered with a settable result.

#include "framework/backend/MessageBoxAnswers.h"
#include "framework/backend/Platform.h"

#include <cstddef>
#include <cstdint>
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

    // An answer for the next message box that has its button (see
    // MessageBoxAnswers); the others get their first button.
    void QueueAnswer(int answer) { m_answers.Queue(answer); }
    std::size_t PendingAnswers() const { return m_answers.Pending(); }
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
    MessageBoxAnswers m_answers;
    std::vector<MessageBoxRecord> m_boxes;
    std::vector<HelpCall> m_helpCalls;
    int m_helpResult = 1;
};
