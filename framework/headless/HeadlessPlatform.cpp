#include "framework/headless/HeadlessPlatform.h"

#include "framework/headless/HeadlessDialogHost.h"

HeadlessPlatform::HeadlessPlatform(std::string modulePath) : m_modulePath(std::move(modulePath)) {}

std::unique_ptr<DialogHost>
HeadlessPlatform::CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog*) {
    return std::make_unique<HeadlessDialogHost>(*this, dialog, tmpl);
}

int HeadlessPlatform::WinHelp(const std::string& helpFile, unsigned command, std::uintptr_t data) {
    m_helpCalls.push_back({helpFile, command, data});
    return m_helpResult;
}

int HeadlessPlatform::MessageBox(const std::string& text, const std::string& caption,
                                 unsigned type) {
    return Answer(text, caption, type);
}

void HeadlessPlatform::RunModalHook(CDialog& dialog, DialogDriver& driver) {
    if (m_modalHook)
        m_modalHook(dialog, driver);
}

int HeadlessPlatform::Answer(const std::string& text, const std::string& caption, unsigned type) {
    const int answer = m_answers.Take(type);
    m_boxes.push_back({text, caption, type, answer});
    return answer;
}
