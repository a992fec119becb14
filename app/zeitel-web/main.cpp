// zeitel in a page: the calculator on the browser backend (framework/web).
// The language is the address's (?lang=ja|en) or else the browser's; the
// calculator runs until its window ends, and then the page says so and
// offers to start a new one, which keeps nothing of the last.
#include "app/zeitel-web/EndedView.h"
#include "framework/web/WebPlatform.h"
#include "resources/LanguageChoice.h"
#include "resources/Texts.h"
#include "ui/CZeitelApp.h"

#include <string>

namespace {

Language PageLanguage() {
    if (const std::optional<Language> asked = LanguageFromCode(WebPlatform::AddressLanguage()))
        return *asked;
    return LanguageFromBrowser(WebPlatform::BrowserLanguages());
}

} // namespace

int main() {
    const Language language = PageLanguage();
    SetProgramLanguage(language);
    WebPlatform::SetPageLanguage(LanguageCode(language));
    WebPlatform platform;
    // The help page, zeitel.html, lies beside the page.
    platform.SetModulePath("/zeitel");
    SetPlatform(&platform);
    for (;;) {
        {
            CZeitelApp app;
            app.Run();
        }
        EndedView::Show(std::string(LoadText(TextId::EndedNotice)),
                        std::string(LoadText(TextId::RestartButton)));
        EndedView::WaitForRestart();
    }
}
