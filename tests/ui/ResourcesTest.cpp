// The dialog templates, strings and version as the windows are built from.
#include "resources/Resources.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(t->controls[1].text, "Zeitel  Version 1.3.0.1");
    EXPECT_EQ(t->controls[5].id, 1);
    EXPECT_EQ(t->controls[5].text, "確認");
    EXPECT_EQ(LoadResourceString(IDS_ABOUTBOX), "バージョン情報 (&A)...");
    EXPECT_EQ(LoadResourceString(999), "");
    EXPECT_EQ(ProgramVersion().fileVersion, "1.3.0.1");
    EXPECT_EQ(FindDialogTemplate(101), nullptr);
}

} // namespace
