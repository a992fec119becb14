#include "resources/Resources.h"

#include "resources/AboutTexts.h"
#include "resources/Texts.h"
#include "resources/Version.h"

namespace {

// LANGIDs of the templates: Japanese, and English (United States).
constexpr std::uint16_t kJapanese = 0x0411;
constexpr std::uint16_t kEnglish = 0x0409;
constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;

// The main calculator window. The input line is multi-line and wants Return
// so that Enter reaches it as a key instead of ending the dialog.
DialogTemplate MainDialog() {
    DialogTemplate t;
    t.id = IDD_ZEITEL_DIALOG;
    t.language = kJapanese;
    t.caption = "Zeitel";
    t.fontName = "FixedSys";
    t.fontPoints = 14;
    t.fontCharset = 1;
    t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.exStyle = WS_EX_APPWINDOW;
    t.cx = 239;
    t.cy = 56;
    const std::uint32_t indicator = kChild | WS_BORDER | ES_CENTER | ES_MULTILINE | ES_READONLY;
    t.controls = {
        {IDC_STATIC, ControlClass::Static, "&Input：", kChild | SS_RIGHT | WS_GROUP, 0, 15, 40, 33,
         8},
        {IDC_SIGN_BUTTON, ControlClass::Button, "", kChild | BS_PUSHBUTTON, 0, 50, 39, 15, 10},
        {IDC_INPUT, ControlClass::Edit, "",
         kChild | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_MULTILINE | ES_WANTRETURN, WS_EX_RIGHT, 70,
         38, 160, 12},
        {IDC_MEMORY, ControlClass::Edit, "", indicator, 0, 10, 3, 15, 10},
        {IDC_ABS, ControlClass::Button, "&Abs.", kChild | BS_AUTOCHECKBOX, 0, 35, 5, 35, 8},
        {IDC_DAY, ControlClass::Button, "&Day", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 95, 5, 30,
         8},
        {IDC_HOUR, ControlClass::Button, "&Hour", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 130, 5,
         30, 8},
        {IDC_MIN, ControlClass::Button, "&Min.", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 165, 5,
         30, 8},
        {IDC_SEC, ControlClass::Button, "&Sec.", kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 200, 5,
         30, 8},
        {IDC_OPERATOR, ControlClass::Edit, "", indicator, 0, 10, 18, 15, 12},
        {IDC_STATIC, ControlClass::Button, "", kChild | BS_GROUPBOX, 0, 32, 10, 201, 23},
        {IDC_SIGN, ControlClass::Edit, "", kChild | ES_LEFT | ES_READONLY,
         WS_EX_RIGHT | WS_EX_TRANSPARENT, 35, 20, 15, 12},
        {IDC_RESULT, ControlClass::Edit, "", kChild | ES_AUTOHSCROLL | ES_READONLY | WS_TABSTOP,
         WS_EX_RIGHT | WS_EX_TRANSPARENT, 50, 20, 175, 12},
    };
    // The operators of the indicator, the sign marks and the memory mark.
    t.shownTexts = "＋－×÷M";
    return t;
}

DialogTemplate AboutDialog(Language language) {
    DialogTemplate t;
    t.id = IDD_ABOUTBOX;
    t.language = language == Language::English ? kEnglish : kJapanese;
    t.caption = LoadText(TextId::AboutCaption, language);
    t.fontName = "ＭＳ Ｐゴシック";
    t.fontPoints = 9;
    t.fontCharset = 1;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 243;
    t.cy = 95;
    t.controls = {
        {IDC_STATIC, ControlClass::Static, "", kChild | SS_ICON, 0, 11, 12, 18, 20, IDR_MAINFRAME},
        {IDC_STATIC, ControlClass::Static, kAboutVersionLine,
         kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP, 0, 40, 10, 196, 8},
        {IDC_STATIC, ControlClass::Static, kAboutLegalNotice, kChild | SS_LEFT | WS_GROUP, 0, 40,
         25, 196, 8},
        {IDC_STATIC, ControlClass::Button, "", kChild | BS_GROUPBOX, 0, 7, 41, 229, 29},
        {IDC_STATIC, ControlClass::Static, LoadText(TextId::AboutGuidance, language),
         kChild | SS_CENTER | WS_GROUP, 0, 10, 49, 220, 18},
        {1, ControlClass::Button, LoadText(TextId::AboutButton, language),
         kChild | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 193, 74, 43, 14},
    };
    return t;
}

} // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    return FindDialogTemplate(id, ProgramLanguage());
}

const DialogTemplate* FindDialogTemplate(int id, Language language) {
    // The main window's labels are the same in every language.
    static const DialogTemplate main = MainDialog();
    static const DialogTemplate aboutJapanese = AboutDialog(Language::Japanese);
    static const DialogTemplate aboutEnglish = AboutDialog(Language::English);
    if (id == IDD_ZEITEL_DIALOG)
        return &main;
    if (id == IDD_ABOUTBOX)
        return language == Language::English ? &aboutEnglish : &aboutJapanese;
    return nullptr;
}

std::string LoadResourceString(int id) {
    return LoadResourceString(id, ProgramLanguage());
}

std::string LoadResourceString(int id, Language language) {
    if (id == IDS_ABOUTBOX)
        return std::string(LoadText(TextId::AboutMenuItem, language));
    return {};
}

const VersionInfo& ProgramVersion() {
    static const VersionInfo info{
        ZEITEL_VERSION_TEXT, ZEITEL_VERSION_TEXT, kJapanese,           ZEITEL_PRODUCT_NAME,
        ZEITEL_PRODUCT_NAME, ZEITEL_PRODUCT_NAME, ZEITEL_PRODUCT_NAME, kAboutMaker,
        kAboutLegalNotice,   kAboutMaker,
    };
    return info;
}
