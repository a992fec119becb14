// The dialog templates, strings and version as the windows are built from.
#include "resources/Resources.h"
#include "resources/AboutTexts.h"
#include "resources/Version.h"
#include "tests/ui/ScopedLanguage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

TEST(Resources, MainWindowTemplateInTabOrder) {
    const DialogTemplate* t = FindDialogTemplate(IDD_ZEITEL_DIALOG);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Zeitel");
    EXPECT_EQ(t->fontName, "FixedSys");
    EXPECT_EQ(t->cx, 239);
    EXPECT_EQ(t->cy, 56);
    EXPECT_EQ(t->style & (WS_CAPTION | WS_SYSMENU | DS_MODALFRAME),
              WS_CAPTION | WS_SYSMENU | DS_MODALFRAME);
    const int order[] = {IDC_STATIC, IDC_SIGN_BUTTON, IDC_INPUT, IDC_MEMORY, IDC_ABS,
                         IDC_DAY,    IDC_HOUR,        IDC_MIN,   IDC_SEC,    IDC_OPERATOR,
                         IDC_STATIC, IDC_SIGN,        IDC_RESULT};
    ASSERT_EQ(t->controls.size(), std::size(order));
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(t->controls[i].id, order[i]) << i;
        EXPECT_EQ(t->controls[i].style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE) << i;
    }
    const ControlTemplate* input = t->FindControl(IDC_INPUT);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->style & (ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP),
              ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP);
    EXPECT_EQ(t->controls[0].text, "&Input：");
    EXPECT_EQ(t->FindControl(IDC_ABS)->style & WS_TABSTOP, 0u);
}

TEST(Resources, AboutBoxStringsAndVersion) {
    const DialogTemplate* t = FindDialogTemplate(IDD_ABOUTBOX);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "Zeitel - バージョン情報");
    ASSERT_EQ(t->controls.size(), 6u);
    EXPECT_EQ(t->controls[0].iconId, IDR_MAINFRAME);
    EXPECT_EQ(t->controls[1].text, "Zeitel  Version " ZEITEL_VERSION_TEXT);
    EXPECT_EQ(t->controls[5].id, 1);
    EXPECT_EQ(t->controls[5].text, "確認");
    EXPECT_EQ(LoadResourceString(IDS_ABOUTBOX), "バージョン情報 (&A)...");
    EXPECT_EQ(LoadResourceString(999), "");
    // The four numbers of the build's version, as the version text writes them.
    EXPECT_EQ(ProgramVersion().fileVersion, std::to_string(ZEITEL_VERSION_MAJOR) + "." +
                                                std::to_string(ZEITEL_VERSION_MINOR) + "." +
                                                std::to_string(ZEITEL_VERSION_PATCH) + "." +
                                                std::to_string(ZEITEL_VERSION_TWEAK));
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
}

TEST(Resources, TheAboutBoxAndItsMenuItemInEachLanguage) {
    const struct {
        Language language;
        std::uint16_t langId;
        const char* caption;
        const char* guidance;
        const char* button;
        const char* menuItem;
    } cases[] = {
        {Language::Japanese, 0x0411, "Zeitel - バージョン情報",
         "使用許諾条件は付属のドキュメントをお読みください。\n"
         "ヘルプは [F1] キーを押すと表示されます。",
         "確認", "バージョン情報 (&A)..."},
        {Language::English, 0x0409, "Zeitel - Version information",
         "For the terms of use, read the accompanying document.\n"
         "Help is shown with the [F1] key.",
         "Confirm", "Version information (&A)..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // As a main sets the language before the first window.
        const ScopedLanguage language(c.language);
        const DialogTemplate* t = FindDialogTemplate(IDD_ABOUTBOX);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t, FindDialogTemplate(IDD_ABOUTBOX, c.language));
        EXPECT_EQ(t->language, c.langId);
        EXPECT_EQ(t->caption, c.caption);
        ASSERT_EQ(t->controls.size(), 6u);
        EXPECT_EQ(t->controls[1].text, "Zeitel  Version " ZEITEL_VERSION_TEXT);
        EXPECT_EQ(t->controls[2].text, "Copyright (c) 2026 The Zeitel developers");
        EXPECT_EQ(t->controls[4].text, c.guidance);
        EXPECT_EQ(t->controls[5].text, c.button);
        EXPECT_EQ(LoadResourceString(IDS_ABOUTBOX), c.menuItem);
        // The main window's labels are the same in both.
        EXPECT_EQ(FindDialogTemplate(IDD_ZEITEL_DIALOG)->controls[0].text, "&Input：");
    }
}

// The About box, the version block and LICENSE carry one notice.
TEST(Resources, TheLegalNoticeIsTheLicencesOwn) {
    std::ifstream licence(ZEITEL_LICENSE_FILE);
    ASSERT_TRUE(licence) << ZEITEL_LICENSE_FILE;
    std::string line;
    std::string notice;
    while (std::getline(licence, line))
        if (line.rfind("Copyright ", 0) == 0)
            notice = line;
    EXPECT_EQ(notice, kAboutLegalNotice);
    EXPECT_EQ(ProgramVersion().legalCopyright, notice);
}

} // namespace
