#pragma once

#include "framework/backend/Platform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WebScriptedInput;

// The browser backend: dialogs as parts of the page (WebDialogHost),
// message boxes as modal <dialog>s, help as the help page in a new tab. It
// also says what the page knows of its user (the languages) and shows the
// page's own states (ready, ended) for the page program.
class WebPlatform : public Platform {
public:
    WebPlatform();

    std::unique_ptr<DialogHost> CreateDialogHost(CDialog& dialog, const DialogTemplate& tmpl,
                                                 CDialog* owner) override;
    // The page's help page (the file name of page, beside the page's own
    // address) at the anchor, in a new tab; false when the browser refused
    // it (its popup blocker), and the framework says so.
    bool OpenHelp(const std::string& page, const std::string& anchor) override;
    int MessageBox(const std::string& text, const std::string& caption, unsigned type) override;

    // What opens an address relative to the page; window.open unless
    // replaced (tests).
    using HelpOpener = std::function<bool(const std::string& address)>;
    void SetHelpOpener(HelpOpener opener) { m_helpOpener = std::move(opener); }

    // The browser's languages, preferred first (navigator.languages), and
    // the language the address asks for (?lang=), empty for none.
    static std::vector<std::string> BrowserLanguages();
    static std::string AddressLanguage();
    // <html lang>.
    static void SetPageLanguage(const std::string& code);

    // Scripted input through the page's events (WebPageDriver), which the
    // programs that play scripts give; none by default.
    void SetScriptedInput(WebScriptedInput* input) { m_scriptedInput = input; }
    WebScriptedInput* ScriptedInput() const { return m_scriptedInput; }

private:
    HelpOpener m_helpOpener;
    WebScriptedInput* m_scriptedInput = nullptr;
};
