// zeitel-web-window PREFIX PAGE OUT: the page with the calculator's main
// window in it, one for each language, as the page program makes it
// (framework/web's markup of the template) and as it stands once it has
// opened (the window logic run on the headless backend): PAGE's line
// "<!--window-->" becomes a <template data-PREFIX-window="ja|en"> of each,
// the program's own language first. The page's start script shows the one
// of the page's language before the page is first drawn.
#include "framework/api/DialogDriver.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"
#include "framework/web/WebMarkup.h"
#include "resources/Language.h"
#include "resources/LanguageChoice.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kMarker = "<!--window-->";

struct Opened {
    std::vector<WebControlState> state;
    int focusIndex = -1;
};

// Each control as the opened window shows it; a label without an id keeps
// its template text, which nothing can change.
Opened Read(const DialogTemplate& tmpl, const DialogDriver& driver) {
    Opened opened;
    const int focused = driver.FocusedControl();
    for (std::size_t i = 0; i < tmpl.controls.size(); ++i) {
        const ControlTemplate& t = tmpl.controls[i];
        if (t.id == IDC_STATIC) {
            opened.state.push_back({std::string(t.text), false});
            continue;
        }
        opened.state.push_back(
            {driver.ControlText(t.id), driver.ControlCheck(t.id) == BST_CHECKED});
        if (t.id == focused && opened.focusIndex < 0)
            opened.focusIndex = static_cast<int>(i);
    }
    return opened;
}

// The window's small icon, as the page's backend draws it in the caption.
RgbaPicture SmallIcon(const ApplicationResources& resources) {
    for (const IconPicture& picture : resources.IconPictures(IDR_MAINFRAME))
        if (picture.size == 16)
            return ReadXpm(picture.xpm);
    return {};
}

std::string WindowIn(Language language, const std::string& prefix) {
    SetProgramLanguage(language);
    const ApplicationResources& resources = ProgramResources();
    const DialogTemplate* tmpl = resources.FindDialogTemplate(IDD_ZEITEL_DIALOG);
    if (!tmpl)
        return {};
    HeadlessPlatform platform("zeitel");
    SetPlatform(&platform);
    Opened opened;
    platform.SetModalHook([&](CDialog& dialog, DialogDriver& driver) {
        if (dynamic_cast<CZeitelDlg*>(&dialog))
            opened = Read(*tmpl, driver);
    });
    {
        CZeitelApp app;
        app.Run();
    }
    SetPlatform(nullptr);
    const std::string code = LanguageCode(language);
    WebMarkupPage page;
    page.prefix = prefix;
    page.language = code;
    page.closeText = std::string(resources.Text(FrameworkText::CloseMenuItem));
    page.captionIcon = SmallIcon(resources);
    return "<template data-" + prefix + "-window=\"" + code + "\">" +
           WebMarkup::Dialog(*tmpl, resources, opened.state, opened.focusIndex, page) +
           "</template>";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zeitel-web-window PREFIX PAGE OUT\n";
        return 2;
    }
    const std::string prefix = argv[1];
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string page = text.str();
    const std::size_t at = page.find(kMarker);
    if (!in || at == std::string::npos) {
        std::cerr << "zeitel-web-window: " << argv[2] << " has no line " << kMarker << '\n';
        return 1;
    }
    const std::string windows =
        WindowIn(Language::Japanese, prefix) + "\n" + WindowIn(Language::English, prefix);
    page.replace(at, std::string(kMarker).size(), windows);
    std::ofstream out(argv[3], std::ios::binary);
    out << page;
    return out.good() ? 0 : 1;
}
