#include "framework/web/WebPlatform.h"

#include "framework/api/CDialog.h"
#include "framework/web/WebDialogHost.h"
#include "framework/web/WebDom.h"
#include "framework/web/WebEvents.h"
#include "framework/web/WebMessageBox.h"

namespace {

// The browser's two answers: "en-US,ja|en".
std::string LanguageAnswer() {
    const int bytes = zeitel_web_languages(nullptr, 0);
    std::string text(static_cast<std::size_t>(bytes) + 1, '\0');
    zeitel_web_languages(text.data(), bytes + 1);
    text.resize(static_cast<std::size_t>(bytes));
    return text;
}

std::string FileName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

WebPlatform::WebPlatform()
    : m_helpOpener(
          [](const std::string& address) { return zeitel_web_open_help(address.c_str()) != 0; }) {}

std::unique_ptr<DialogHost>
WebPlatform::CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl, CDialog* owner) {
    auto* ownerHost = owner ? dynamic_cast<WebDialogHost*>(owner->Host()) : nullptr;
    return std::make_unique<WebDialogHost>(*this, dialog, tmpl, ownerHost);
}

bool WebPlatform::OpenHelp(const std::string& page, const std::string& anchor) {
    const std::string name = FileName(page);
    if (name.empty() || !m_helpOpener)
        return false;
    return m_helpOpener(anchor.empty() ? name : name + "#" + anchor);
}

int WebPlatform::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return WebMessageBox::Show(nullptr, text, caption, type, ScriptedAnswers(), m_scriptedInput);
}

std::vector<std::string> WebPlatform::BrowserLanguages() {
    const std::string answer = LanguageAnswer();
    const std::string list = answer.substr(0, answer.find('|'));
    std::vector<std::string> languages;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = list.find(',', start);
        const std::string one =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!one.empty())
            languages.push_back(one);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return languages;
}

std::string WebPlatform::AddressLanguage() {
    const std::string answer = LanguageAnswer();
    const std::size_t bar = answer.find('|');
    return bar == std::string::npos ? std::string() : answer.substr(bar + 1);
}

void WebPlatform::SetPageLanguage(const std::string& code) {
    zeitel_web_set_language(code.c_str());
}
