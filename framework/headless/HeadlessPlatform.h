#pragma once

// The in-memory backend: dialogs without a display, driven by scripts and
// tests through DialogDriver. A modal run plays the modal hook (a script, a
// test's steps) into the dialog; a dialog still open when the hook returns
// ends with result 0. Every run is scripted: message boxes take the queued
// answers by the rule of MessageBoxAnswers. Help calls are recorded and
// answered with a settable result.

#include "framework/backend/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(std::string modulePath);

    std::unique_ptr<DialogHost> CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl,
                                                 CDialog* owner) override;
    bool OpenHelp(const std::string& page, const std::string& anchor) override;
    void QuitHelp() override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;

    // A box as a dialog of this backend shows it: answered and recorded.
    int Answer(const std::string& text, const std::string& caption, unsigned type);

    struct MessageBoxRecord {
        std::string text;
        std::string caption;
        unsigned type = 0;
        int answer = 0;
    };
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_boxes; }

    // HELP_CONTEXT with the page and anchor asked for, or HELP_QUIT.
    struct HelpCall {
        unsigned command = 0;
        std::string page;
        std::string anchor;
    };
    const std::vector<HelpCall>& HelpCalls() const { return m_helpCalls; }
    void SetHelpResult(bool opens) { m_helpOpens = opens; }

private:
    std::vector<MessageBoxRecord> m_boxes;
    std::vector<HelpCall> m_helpCalls;
    bool m_helpOpens = true;
};
