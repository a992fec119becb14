#include "framework/headless/HeadlessPlatform.h"

#include "framework/headless/HeadlessDialogHost.h"

HeadlessPlatform::HeadlessPlatform(std::string modulePath) {
    SetModulePath(std::move(modulePath));
    SetScripted(true);
}

std::unique_ptr<DialogHost>
HeadlessPlatform::CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog*) {
    return std::make_unique<HeadlessDialogHost>(*this, dialog, tmpl);
}

bool HeadlessPlatform::OpenHelp(const std::string& page, const std::string& anchor) {
    m_helpCalls.push_back({HELP_CONTEXT, page, anchor});
    return m_helpOpens;
}

void HeadlessPlatform::QuitHelp() {
    m_helpCalls.push_back({HELP_QUIT, {}, {}});
}

int HeadlessPlatform::MessageBox(const std::string& text, const std::string& caption,
                                 unsigned type) {
    return Answer(text, caption, type);
}

int HeadlessPlatform::Answer(const std::string& text, const std::string& caption, unsigned type) {
    const int answer = Answers().Take(type);
    m_boxes.push_back({text, caption, type, answer});
    return answer;
}
