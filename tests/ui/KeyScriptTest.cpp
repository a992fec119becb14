// Key scripts: what each notation gives, and the faults with their offsets.
#include "ui/KeyScript.h"
#include "framework/types/KeyCodes.h"
#include "framework/types/WinDefs.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptStep::Kind;

TEST(KeyScript, KeysAndCommands) {
    struct Case {
        const char* script;
        Kind kind;
        unsigned vk;
        char32_t ch;
        bool shift;
        bool ctrl;
    } cases[] = {
        {"7", Kind::Key, '7', U'7', false, false},
        {"a", Kind::Key, 'A', U'a', false, false},
        {"S", Kind::Key, 'S', U'S', true, false},
        {"+", Kind::Key, VK_OEM_PLUS, U'+', true, false},
        {":", Kind::Key, VK_OEM_1, U':', true, false},
        {"\n", Kind::Key, VK_RETURN, 13, false, false},
        {"{{", Kind::Key, VK_OEM_4, U'{', true, false},
        {"}", Kind::Key, VK_OEM_6, U'}', true, false},
        {"２", Kind::Key, VK_PROCESSKEY, U'２', false, false},
        {"{Enter}", Kind::Key, VK_RETURN, 13, false, false},
        {"{enter}", Kind::Key, VK_RETURN, 13, false, false},
        {"{BS}", Kind::Key, VK_BACK, 8, false, false},
        {"{Esc}", Kind::Key, VK_ESCAPE, 27, false, false},
        {"{Del}", Kind::Key, VK_DELETE, 0, false, false},
        {"{Shift}", Kind::Key, VK_SHIFT, 0, false, false},
        {"{F1}", Kind::Key, VK_F1, 0, false, false},
        {"{Shift+Left}", Kind::Key, VK_LEFT, 0, true, false},
        {"{Shift+Del}", Kind::Key, VK_DELETE, 0, true, false},
        {"{Ctrl+V}", Kind::Key, 'V', CH_CTRL_V, false, true},
        {"{Ctrl+Shift+z}", Kind::Key, 'Z', CH_CTRL_Z, true, true},
        {"{Ctrl+5}", Kind::Key, '5', 0, false, true},
        {"{Shift+1}", Kind::Key, '1', U'!', true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(c.script, steps, error)) << error.message;
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].kind, c.kind);
        EXPECT_EQ(steps[0].written, c.script);
        EXPECT_EQ(steps[0].key.vk, c.vk);
        EXPECT_EQ(steps[0].key.ch, c.ch);
        EXPECT_EQ(steps[0].key.shift, c.shift);
        EXPECT_EQ(steps[0].key.ctrl, c.ctrl);
    }
}

TEST(KeyScript, ClicksSelectionsClipboardAnswers) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(
        ParseKeyScript("{click:Sign}{select:1,-1}{clip:1:2}}{answer:Cancel}\r1", steps, error));
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].controlId, IDC_SIGN_BUTTON);
    EXPECT_EQ(steps[1].kind, Kind::Select);
    EXPECT_EQ(steps[1].selStart, 1);
    EXPECT_EQ(steps[1].selEnd, -1);
    EXPECT_EQ(steps[2].text, "1:2");
    EXPECT_EQ(steps[3].written, "}");
    EXPECT_EQ(steps[4].answer, IDCANCEL);
    EXPECT_EQ(steps[5].written, "1");
    EXPECT_EQ(steps[5].offset, 52u);
}

TEST(KeyScript, FaultsNameTheirOffset) {
    struct Case {
        const char* script;
        std::size_t offset;
        const char* message;
    } cases[] = {
        {"12{Foo}", 2, "unknown key name {Foo}"},
        {"{Shift+}", 0, "unknown key name {Shift+}"},
        {"{click:Memory}", 0, "unknown key name {click:Memory}"},
        {"{answer:Maybe}", 0, "unknown key name {answer:Maybe}"},
        {"１2{Enter", 2, "unclosed brace"},
        {"{select:1}", 0, "bad selection {select:1}"},
        {"{select:a,2}", 0, "bad selection {select:a,2}"},
        {"{select:-2,3}", 0, "bad selection {select:-2,3}"},
        {"{select:1,2x}", 0, "bad selection {select:1,2x}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptStep> steps;
        ScriptError error;
        EXPECT_FALSE(ParseKeyScript(c.script, steps, error));
        EXPECT_EQ(error.offset, c.offset);
        EXPECT_EQ(error.message, c.message);
    }
}

} // namespace
