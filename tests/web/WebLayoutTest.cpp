// The program's templates as the page lays them out, without a browser: the
// places the native dialog manager gives each control, the names and flags
// the page's elements carry, and the dialog font the page measures.
#include "framework/web/WebLayout.h"
#include "framework/types/ApplicationResources.h"
#include "framework/types/DialogTemplate.h"
#include "framework/web/WebProtocol.h"
#include "resources/ProgramResources.h"
#include "resources/Resources.h"
#include "tests/ui/ScopedLanguage.h"

#include <gtest/gtest.h>

namespace {

const DialogUnits kUnits(9, 27);

const WebControlLayout& ControlOf(const WebDialogLayout& layout, int id) {
    for (const WebControlLayout& control : layout.controls)
        if (control.id == id)
            return control;
    ADD_FAILURE() << "no control " << id;
    return layout.controls.front();
}

TEST(WebLayout, EveryControlAtItsTemplateRectangle) {
    for (const int id : {IDD_ZEITEL_DIALOG, IDD_ABOUTBOX}) {
        const DialogTemplate& t = *FindDialogTemplate(id);
        const WebDialogLayout layout = WebLayout::Lay(t, kUnits, &ProgramResources());
        EXPECT_EQ(layout.elementId, "IDD_" + std::to_string(id));
        EXPECT_EQ(layout.caption, t.caption);
        EXPECT_EQ(layout.width, kUnits.ToPixelsX(t.cx));
        EXPECT_EQ(layout.height, kUnits.ToPixelsY(t.cy));
        ASSERT_EQ(layout.controls.size(), t.controls.size());
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            const ControlTemplate& c = t.controls[i];
            DialogUnits::Rect expected = kUnits.ToPixels({c.x, c.y, c.cx, c.cy});
            if (layout.controls[i].kind == ControlKind::Frame) {
                // Its line through the middle of its text's line.
                expected.y += kUnits.BaseY() / 2;
                expected.height -= kUnits.BaseY() / 2;
            }
            EXPECT_EQ(layout.controls[i].rect, expected) << id << " control " << i;
            EXPECT_EQ(layout.controls[i].id, c.id);
            EXPECT_EQ(layout.controls[i].text, c.text);
        }
    }
}

TEST(WebLayout, ElementsCarryTheNamesTableAndTheTemplateStyles) {
    const ScopedLanguage english(Language::English);
    const WebDialogLayout layout =
        WebLayout::Lay(*FindDialogTemplate(IDD_ZEITEL_DIALOG), kUnits, &ProgramResources());
    const struct {
        int id;
        ControlKind kind;
        const char* symbol;
        const char* name;
        int flags;
    } cases[] = {
        {IDC_INPUT, ControlKind::Edit, "IDC_INPUT", "Input", kDomTabStop},
        {IDC_RESULT, ControlKind::Edit, "IDC_RESULT", "Result",
         kDomTabStop | kDomReadOnly | kDomAnnounced},
        {IDC_SIGN_BUTTON, ControlKind::Button, "IDC_SIGN_BUTTON", "Toggle sign", 0},
        // A check box is named by its label's text, on the page.
        {IDC_DAY, ControlKind::Check, "IDC_DAY", "", kDomTabStop},
        {IDC_ABS, ControlKind::Check, "IDC_ABS", "", 0},
    };
    for (const auto& c : cases) {
        const WebControlLayout& control = ControlOf(layout, c.id);
        EXPECT_EQ(control.kind, c.kind) << c.symbol;
        EXPECT_EQ(control.symbol, c.symbol);
        EXPECT_EQ(control.name, c.name) << c.symbol;
        // The flags that matter here; a border or transparency is the
        // template's look.
        EXPECT_EQ(control.flags & (kDomTabStop | kDomReadOnly | kDomAnnounced), c.flags)
            << c.symbol;
    }
    // IDC_STATIC controls have no element id and no name of their own.
    EXPECT_EQ(layout.controls[0].id, IDC_STATIC);
    EXPECT_EQ(layout.controls[0].symbol, "");
    EXPECT_EQ(layout.controls[0].name, "");
    // Without the application's names, none.
    const WebDialogLayout bare =
        WebLayout::Lay(*FindDialogTemplate(IDD_ZEITEL_DIALOG), kUnits, nullptr);
    EXPECT_EQ(ControlOf(bare, IDC_INPUT).name, "");
    EXPECT_EQ(ControlOf(bare, IDC_RESULT).flags & kDomAnnounced, 0);
}

TEST(WebLayout, AboutBoxIconKeepsItsIcon) {
    const DialogTemplate& t = *FindDialogTemplate(IDD_ABOUTBOX);
    const WebDialogLayout layout = WebLayout::Lay(t, kUnits, &ProgramResources());
    int icons = 0;
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        if (layout.controls[i].kind != ControlKind::Icon)
            continue;
        ++icons;
        EXPECT_EQ(layout.controls[i].iconId, t.controls[i].iconId);
        EXPECT_NE(layout.controls[i].iconId, 0);
    }
    EXPECT_EQ(icons, 1);
}

TEST(WebLayout, FontsOfTheTemplatesFaces) {
    // FixedSys is the fixed-pitch Japanese face first, then monospace; a
    // face of its own is named before the generic family.
    EXPECT_EQ(WebLayout::FontFamilies("FixedSys").rfind("\"Noto Sans Mono CJK JP\"", 0), 0u);
    EXPECT_TRUE(WebLayout::FontFamilies("FixedSys").ends_with(", monospace"));
    EXPECT_TRUE(WebLayout::FontFamilies("ＭＳ Ｐゴシック").ends_with(", sans-serif"));
    EXPECT_TRUE(WebLayout::FontFamilies("Tahoma").ends_with("\"Tahoma\", sans-serif"));
    EXPECT_DOUBLE_EQ(WebLayout::FontPixels(9), 12.0);
    EXPECT_DOUBLE_EQ(WebLayout::FontPixels(0), 12.0);
    EXPECT_DOUBLE_EQ(WebLayout::FontPixels(12), 16.0);
    const DialogTemplate& t = *FindDialogTemplate(IDD_ZEITEL_DIALOG);
    EXPECT_EQ(WebLayout::FontOf(t), "18.6667px " + WebLayout::FontFamilies(t.fontName));
}

} // namespace
