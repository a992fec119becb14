// The headless edit control's standard processing, on its own: the native
// control's rules (held to it key by key under Wine, tests/win32) that the
// input line builds on and the Qt backend must match.
#include "framework/headless/HeadlessEdit.h"
#include "framework/shared/MemoryClipboard.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Input {
    bool isChar;
    unsigned code;
    bool shift = false;
    bool ctrl = false;
};

Input Key(unsigned vk, bool shift = false, bool ctrl = false) {
    return {false, vk, shift, ctrl};
}

Input Char(unsigned ch) {
    return {true, ch};
}

struct EditCase {
    const char* name;
    const char* text;
    int anchor;
    int caret;
    std::vector<Input> inputs;
    const char* expected;
    unsigned selStart;
    unsigned selEnd;
};

void Apply(HeadlessEdit& edit, const Input& in) {
    edit.HoldModifiers(in.shift, in.ctrl);
    if (in.isChar)
        edit.DefaultChar(in.code, 1, 0);
    else
        edit.DefaultKeyDown(in.code, 1, 0);
}

TEST(HeadlessEdit, StandardProcessing) {
    const std::uint32_t style = ES_MULTILINE | ES_WANTRETURN;
    const EditCase cases[] = {
        {"insert at caret", "13", 1, 1, {Char('2')}, "123", 2, 2},
        {"replace selection", "1234", 1, 3, {Char('x')}, "1x4", 2, 2},
        {"backspace", "123", 2, 2, {Char(CH_BACKSPACE)}, "13", 1, 1},
        {"backspace at start", "123", 0, 0, {Char(CH_BACKSPACE)}, "123", 0, 0},
        {"backspace on selection", "1234", 3, 1, {Char(CH_BACKSPACE)}, "14", 1, 1},
        {"delete", "123", 1, 1, {Key(VK_DELETE)}, "13", 1, 1},
        {"delete at end", "123", 3, 3, {Key(VK_DELETE)}, "123", 3, 3},
        // Without Shift an arrow moves the caret and the selection collapses
        // there, wherever the anchor was.
        {"left moves from the caret", "1234", 1, 3, {Key(VK_LEFT)}, "1234", 2, 2},
        {"right moves from the caret", "1234", 3, 1, {Key(VK_RIGHT)}, "1234", 2, 2},
        {"shift+left from the anchor",
         "1234",
         4,
         4,
         {Key(VK_LEFT, true), Key(VK_LEFT, true)},
         "1234",
         2,
         4},
        {"shift+right back over the anchor",
         "1234",
         2,
         1,
         {Key(VK_RIGHT, true), Key(VK_RIGHT, true)},
         "1234",
         2,
         3},
        {"shift+home", "1234", 2, 2, {Key(VK_HOME, true)}, "1234", 0, 2},
        {"shift+end", "1234", 2, 2, {Key(VK_END, true)}, "1234", 2, 4},
        {"home and end", "1234", 2, 2, {Key(VK_HOME), Key(VK_END)}, "1234", 4, 4},
        {"left at start stays", "12", 0, 0, {Key(VK_LEFT)}, "12", 0, 0},
        {"up and down stay on the one line", "12", 1, 1, {Key(VK_UP), Key(VK_DOWN)}, "12", 1, 1},
        {"up collapses a selection to the caret", "1234", 0, 3, {Key(VK_UP)}, "1234", 3, 3},
        {"shift+down keeps the selection", "1234", 0, 3, {Key(VK_DOWN, true)}, "1234", 0, 3},
        {"ctrl+a selects everything", "123", 1, 1, {Key('A', false, true)}, "123", 0, 3},
        {"a line break the control has no room for is refused",
         "12",
         1,
         1,
         {Char(CH_RETURN)},
         "12",
         1,
         1},
        {"undo restores text and selection",
         "1234",
         1,
         3,
         {Char('x'), Char(CH_CTRL_Z)},
         "1234",
         1,
         3},
        {"second undo redoes and selects",
         "12",
         2,
         2,
         {Char('3'), Char(CH_CTRL_Z), Char(CH_CTRL_Z)},
         "123",
         2,
         3},
        {"undo takes back a run of typing",
         "",
         0,
         0,
         {Char('1'), Char('2'), Char(CH_CTRL_Z)},
         "",
         0,
         0},
        {"undo puts back a run of backspaces, selected",
         "1234",
         4,
         4,
         {Char(CH_BACKSPACE), Char(CH_BACKSPACE), Char(CH_CTRL_Z)},
         "1234",
         2,
         4},
        {"cut then paste",
         "1234",
         0,
         2,
         {Char(CH_CTRL_X), Key(VK_END), Char(CH_CTRL_V)},
         "3412",
         4,
         4},
        {"copy then paste over",
         "1234",
         0,
         2,
         {Char(CH_CTRL_C), Key(VK_END), Char(CH_CTRL_V)},
         "123412",
         6,
         6},
        {"shift+delete cuts, shift+insert pastes",
         "1234",
         2,
         4,
         {Key(VK_DELETE, true), Key(VK_HOME), Key(VK_INSERT, true)},
         "3412",
         2,
         2},
        {"shift+delete without a selection deletes before the caret",
         "123",
         2,
         2,
         {Key(VK_DELETE, true)},
         "13",
         1,
         1},
        {"ctrl+delete deletes to the end", "1234", 1, 1, {Key(VK_DELETE, false, true)}, "1", 1, 1},
        {"ctrl+insert copies",
         "1234",
         0,
         1,
         {Key(VK_INSERT, false, true), Key(VK_END), Key(VK_INSERT, true)},
         "12341",
         5,
         5},
        {"other control characters do nothing",
         "12",
         1,
         1,
         {Char(0x01), Char(CH_DELETE)},
         "12",
         1,
         1},
        {"a character beyond ASCII is inserted", "1", 1, 1, {Char(0xFF15)}, "1５", 2, 2},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryClipboard::SetText("");
        HeadlessEdit edit(1006, style, c.text);
        edit.SetSel(c.anchor, c.caret);
        for (const Input& in : c.inputs)
            Apply(edit, in);
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        edit.GetSel(start, end);
        EXPECT_EQ(edit.GetText(), c.expected);
        EXPECT_EQ(start, c.selStart);
        EXPECT_EQ(end, c.selEnd);
    }
}

TEST(HeadlessEdit, MultiLineControlTakesTheLinesItShows) {
    // 24 dialog units with a border: two lines of 8, and the border.
    HeadlessEdit edit(1006, ES_MULTILINE | ES_WANTRETURN | WS_BORDER, "1", 24);
    edit.SetSel(1, 1);
    edit.DefaultChar(CH_RETURN, 1, 0);
    edit.DefaultChar('2', 1, 0);
    edit.DefaultChar(CH_RETURN, 1, 0);
    EXPECT_EQ(edit.GetText(), "1\r\n2");
    EXPECT_EQ(StandardEdit::LinesShown(ES_MULTILINE | WS_BORDER, 12), 1);
    EXPECT_EQ(StandardEdit::LinesShown(ES_MULTILINE | WS_BORDER, 17), 2);

    // Without ES_AUTOVSCROLL's limit a paste of two lines into one is
    // refused whole.
    HeadlessEdit input(1006, ES_MULTILINE | ES_WANTRETURN | WS_BORDER, "9", 12);
    MemoryClipboard::SetText("1\r\n2");
    input.SetSel(0, 1);
    input.DefaultChar(CH_CTRL_V, 1, 0);
    EXPECT_EQ(input.GetText(), "9");
    HeadlessEdit scrolling(1006, ES_MULTILINE | ES_AUTOVSCROLL, "", 12);
    scrolling.DefaultChar(CH_CTRL_V, 1, 0);
    EXPECT_EQ(scrolling.GetText(), "1\r\n2");
}

TEST(HeadlessEdit, SetTextClearsUndoAndSetSelClamps) {
    HeadlessEdit edit(1006, ES_MULTILINE, "12");
    edit.SetSel(2, 2);
    edit.DefaultChar('3', 1, 0);
    edit.SetText("9");
    edit.DefaultChar(CH_CTRL_Z, 1, 0);
    EXPECT_EQ(edit.GetText(), "9");

    std::uint32_t start = 0;
    std::uint32_t end = 0;
    edit.SetSel(0, -1);
    edit.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(0u, 1u));
    edit.SetSel(-1, 0);
    edit.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1u, 1u));
}

TEST(HeadlessEdit, ReadOnlyControlOnlyMovesAndCopies) {
    HeadlessEdit edit(1002, ES_READONLY, "0d  0h");
    edit.SetSel(0, 2);
    for (unsigned ch : {unsigned('x'), CH_BACKSPACE, CH_CTRL_X, CH_CTRL_C})
        edit.DefaultChar(ch, 1, 0);
    edit.DefaultKeyDown(VK_DELETE, 1, 0);
    EXPECT_EQ(edit.GetText(), "0d  0h");
    EXPECT_EQ(MemoryClipboard::Text(), "0d");
}

// A run of characters at once leaves text, selection and undo record as the
// same characters typed one by one (the undo shows in what Ctrl+Z then
// leaves, twice: undone and redone).
TEST(HeadlessEdit, RunOfCharactersIsEachTypedInTurn) {
    const std::string longText(StandardEdit::kMaxLength - 2, '1');
    const struct {
        const char* name;
        std::string text;
        int anchor;
        int caret;
        std::vector<Input> before;
        std::u32string run;
        std::size_t taken;
    } cases[] = {
        {"at the end", "12", 2, 2, {}, U"345", 3},
        {"inside", "1289", 2, 2, {}, U"34567", 5},
        {"onto a selection", "1289", 3, 1, {}, U"34", 2},
        {"on from typing", "12", 2, 2, {Char('x')}, U"345", 3},
        {"at a typed run's start",
         "12",
         1,
         1,
         {Char('x'), Char('y'), Key(VK_LEFT), Key(VK_LEFT)},
         U"34",
         2},
        {"after a deletion", "1234", 2, 2, {Char(CH_BACKSPACE)}, U"56", 2},
        {"up to a control character", "", 0, 0, {}, U"12\r3", 2},
        {"none before a control character", "", 0, 0, {}, U"\b12", 0},
        {"beyond ASCII", "", 0, 0, {}, U"\u3042\U0001F600x", 3},
        {"beyond the limit", longText, 1, 1, {}, U"2345", 4},
        {"beyond, onto a selection", longText, 1, 3, {}, U"2345", 4},
        {"beyond a text set longer", longText + "12345", 1, 1, {}, U"23", 2},
    };
    auto state = [](HeadlessEdit& edit) {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        edit.GetSel(start, end);
        return edit.GetText() + " " + std::to_string(start) + "-" + std::to_string(end);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessEdit atOnce(1006, ES_MULTILINE, c.text);
        HeadlessEdit oneByOne(1006, ES_MULTILINE, c.text);
        for (HeadlessEdit* edit : {&atOnce, &oneByOne}) {
            edit->SetSel(c.anchor, c.caret);
            for (const Input& in : c.before)
                Apply(*edit, in);
        }
        EXPECT_EQ(atOnce.DefaultChars(c.run), c.taken);
        for (const char32_t ch : c.run.substr(0, c.taken))
            oneByOne.DefaultChar(ch, 1, 0);
        for (int undo = 0; undo < 3; ++undo) {
            EXPECT_EQ(state(atOnce), state(oneByOne)) << "after " << undo << " undo";
            atOnce.Undo();
            oneByOne.Undo();
        }
    }
}

TEST(KeyCodes, MapVirtualKeyType2) {
    const std::pair<unsigned, unsigned> cases[] = {
        {'A', 'A'},         {'7', '7'},           {VK_SPACE, ' '},       {VK_RETURN, 13},
        {VK_BACK, 8},       {VK_ESCAPE, 27},      {VK_TAB, 9},           {VK_OEM_1, ';'},
        {VK_OEM_PLUS, '='}, {VK_OEM_PERIOD, '.'}, {VK_NUMPAD0 + 3, '3'}, {VK_ADD, '+'},
        {VK_DIVIDE, '/'},   {VK_DELETE, 0},       {VK_INSERT, 0},        {VK_LEFT, 0},
        {VK_HOME, 0},       {VK_F1, 0},           {VK_SHIFT, 0},         {VK_CONTROL, 0},
        {VK_PROCESSKEY, 0}, {VK_KANJI, 0},
    };
    for (const auto& [vk, ch] : cases)
        EXPECT_EQ(MapVirtualKeyA(vk, MAPVK_VK_TO_CHAR), ch) << "vk " << vk;
    EXPECT_EQ(MapVirtualKeyA('A', 0), 0u);
}

} // namespace
