#include "framework/headless/HeadlessPlatform.h"

#include "framework/headless/HeadlessDialogHost.h"

namespace {

// The buttons of each message box type, the first one first.
std::vector<int> Buttons(unsigned type) {
    switch (type & MB_TYPEMASK) {
    case 1:
        return {IDOK, IDCANCEL};
    case 2:
        return {IDABORT, IDRETRY, IDIGNORE};
    case 3:
        return {IDYES, IDNO, IDCANCEL};
    case 4:
        return {IDYES, IDNO};
    case 5:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

} // namespace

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
    const std::vector<int> buttons = Buttons(type);
    int answer = buttons.front();
    if (!m_answers.empty()) {
        const int wanted = m_answers.front();
        m_answers.pop_front();
        for (int button : buttons)
            if (button == wanted)
                answer = wanted;
    }
    m_boxes.push_back({text, caption, type, answer});
    return answer;
}
