// The shared dialog manager on its own: what each key does to the focus,
// the mnemonics, Enter, Escape, the window's keys and clicks, as the
// managed backends (headless, Qt, the page) all get it.
#include "ManagedDialog.h"

#include "framework/shared/DialogManager.h"
#include "framework/shared/StandardEdit.h"
#include "framework/types/KeyCodes.h"
#include "framework/types/WinDefs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The small dialog's controls under a manager, initialised.
class Bench {
public:
    explicit Bench(int initAnswer = 1) : m_dialog(m_log, initAnswer) {
        for (const ControlTemplate& t : SmallTemplate().controls) {
            if (t.controlClass == ControlClass::Edit) {
                std::unique_ptr<StandardEdit> edit = MemoryEdit(t);
                manager.AddEdit(t, *edit);
                m_peers.push_back(std::move(edit));
            } else {
                m_peers.push_back(MemoryControl(t));
                manager.Add(t, *m_peers.back());
            }
        }
        manager.Init();
    }

    void Play(const std::vector<KeyStroke>& keys) {
        for (const KeyStroke& key : keys)
            manager.Key(key);
    }
    std::string Log() { return m_log.Take(); }
    std::string Text(int id) const { return manager.Peer(id)->GetText(); }
    int Check() const { return manager.Peer(kCheckId)->AsButton()->GetCheck(); }

private:
    ::Log m_log;
    LoggingApp m_app{m_log};
    LoggingDialog m_dialog;
    LoggingView m_view{m_log};
    std::vector<std::unique_ptr<ControlPeer>> m_peers;

public:
    DialogManager manager{m_dialog, m_view};
};

KeyStroke Key(unsigned vk, char32_t ch = 0) {
    return {.vk = vk, .ch = ch};
}
KeyStroke Shift(unsigned vk) {
    return {.vk = vk, .shift = true};
}
KeyStroke Ctrl(unsigned vk) {
    return {.vk = vk, .ctrl = true};
}
KeyStroke Alt(unsigned vk) {
    return {.vk = vk, .alt = true};
}

const KeyStroke kTab = Key(VK_TAB);

TEST(DialogManager, InitialFocusIsTheFirstTabStopWhenInitAnswersOne) {
    Bench answersOne(1);
    EXPECT_EQ(answersOne.Log(), "focus:1(Initial)");
    EXPECT_EQ(answersOne.manager.FocusedId(), kEditId);

    Bench answersZero(0);
    EXPECT_EQ(answersZero.Log(), "");
    EXPECT_EQ(answersZero.manager.FocusedId(), 0);
    // Tab from nowhere starts at the first tab stop.
    answersZero.Play({kTab});
    EXPECT_EQ(answersZero.Log(), "focus:1(Initial)");
}

// Each case starts on the edit, the first tab stop, with the log empty.
struct KeyCase {
    const char* name;
    std::vector<KeyStroke> keys;
    std::string log;
    int focusedAfter;
    int checkAfter = BST_UNCHECKED;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogManagerKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialogManagerKeys, Play) {
    const KeyCase& c = GetParam();
    Bench bench;
    bench.Log();
    bench.Play(c.keys);
    EXPECT_EQ(bench.Log(), c.log);
    EXPECT_EQ(bench.manager.FocusedId(), c.focusedAfter);
    EXPECT_EQ(bench.Check(), c.checkAfter);
}

const KeyCase kKeyCases[] = {
    // Focus order: the tab stops in template order, round in both ways;
    // labels, the frame and Cancel (no WS_TABSTOP) are passed over.
    {"TabMovesToTheNextTabStop", {kTab}, "focus:2(Tab)", kCheckId},
    {"TabGoesRound",
     {kTab, kTab, kTab, kTab},
     "focus:2(Tab) focus:4(Tab) focus:5(Tab) focus:1(Tab)",
     kEditId},
    {"ShiftTabGoesBackRound",
     {Shift(VK_TAB), Shift(VK_TAB)},
     "focus:5(Backtab) focus:4(Backtab)",
     kNotesId},
    {"CtrlTabIsTab", {Ctrl(VK_TAB)}, "focus:2(Tab)", kCheckId},
    // Mnemonics: a button's clicks it (a tab stop taking the focus first);
    // a label's or frame's moves the focus to the next tab stop after it.
    {"CheckBoxMnemonicFocusesAndTicks",
     {Alt('R')},
     "focus:2(Mnemonic) command:11",
     kCheckId,
     BST_CHECKED},
    {"ButtonMnemonicClicks", {Alt('O')}, "focus:5(Mnemonic) command:1", IDOK},
    {"LabelMnemonicFocusesTheNextTabStop",
     {kTab, Alt('V')},
     "focus:2(Tab) focus:1(Mnemonic)",
     kEditId},
    {"FrameMnemonicFocusesTheTabStopInIt", {Alt('N')}, "focus:4(Mnemonic)", kNotesId},
    {"DoubledAmpersandIsNoMnemonic", {Alt('D')}, "", kEditId},
    {"NoPrefixLabelHasNoMnemonic", {Alt('J')}, "", kEditId},
    {"AltGrIsNoMnemonic", {{.vk = 'R', .ctrl = true, .alt = true}}, "", kEditId},
    // Enter is IDOK wherever the focus is, but in an edit that wants it;
    // the default push button is not what decides.
    {"EnterInTheEditIsOk", {Key(VK_RETURN, '\r')}, "command:1", kEditId},
    {"EnterOnTheCheckBoxIsOk", {kTab, Key(VK_RETURN, '\r')}, "focus:2(Tab) command:1", kCheckId},
    {"EnterInAnEditThatWantsItIsNoCommand",
     {kTab, kTab, Key(VK_RETURN, '\r')},
     "focus:2(Tab) focus:4(Tab)",
     kNotesId},
    // Escape is IDCANCEL wherever the focus is.
    {"EscapeIsCancel", {Key(VK_ESCAPE, 0x1B)}, "command:2", kEditId},
    {"EscapeInTheMultiLineEditIsCancel",
     {Shift(VK_TAB), Shift(VK_TAB), Key(VK_ESCAPE, 0x1B)},
     "focus:5(Backtab) focus:4(Backtab) command:2",
     kNotesId},
    // The window's own keys.
    {"F1AsksForHelp", {Key(VK_F1)}, "help", kEditId},
    {"ShiftOrCtrlF1IsNoHelp", {Shift(VK_F1), Ctrl(VK_F1)}, "", kEditId},
    {"AltF4Closes", {Alt(VK_F4)}, "sys:f060", kEditId},
    {"AltSpaceOpensTheSystemMenu", {Alt(VK_SPACE)}, "system-menu", kEditId},
    {"MenuKeyOpensTheEditsMenu", {Key(VK_APPS), Shift(VK_F10)}, "edit-menu:1 edit-menu:1", kEditId},
    {"MenuKeyOnTheCheckBoxOpensTheSystemMenu",
     {kTab, Key(VK_APPS)},
     "focus:2(Tab) system-menu",
     kCheckId},
    // Space clicks a focused button; in an edit it is a character.
    {"SpaceTicksAndUnticks",
     {kTab, Key(VK_SPACE, ' '), Key(VK_SPACE, ' '), Key(VK_SPACE, ' ')},
     "focus:2(Tab) command:11 command:11 command:11",
     kCheckId,
     BST_CHECKED},
    {"SpaceInTheEditIsNoClick", {Key(VK_SPACE, ' ')}, "", kEditId},
};

INSTANTIATE_TEST_SUITE_P(Table, DialogManagerKeys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(DialogManager, KeysReachTheEditAndEnterBreaksTheLineWhereWanted) {
    Bench bench;
    bench.Play({Key('1', '1'), Key('2', '2'), Key(VK_RETURN, '\r')});
    EXPECT_EQ(bench.Text(kEditId), "12");
    bench.Play({kTab, kTab, Key('3', '3'), Key(VK_RETURN, '\r'), Key('4', '4')});
    EXPECT_EQ(bench.Text(kNotesId), "3\r\n4");
}

TEST(DialogManager, AnEditReachedByTabOrMnemonicHasItsTextSelected) {
    Bench bench;
    bench.Play({Key('1', '1'), Key('2', '2')});
    std::uint32_t start = 9;
    std::uint32_t end = 9;
    bench.manager.Peer(kEditId)->AsEdit()->GetSel(start, end);
    EXPECT_EQ(start, 2u);
    EXPECT_EQ(end, 2u);
    for (const std::vector<KeyStroke>& back :
         {std::vector{Shift(VK_TAB), kTab, kTab, kTab}, std::vector{kTab, Alt('V')}}) {
        bench.manager.Peer(kEditId)->AsEdit()->SetSel(2, 2);
        bench.Play(back);
        bench.manager.Peer(kEditId)->AsEdit()->GetSel(start, end);
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 2u);
    }
}

TEST(DialogManager, ClicksAndTheMouse) {
    Bench bench;
    bench.Log();
    // A click ticks the box and leaves the focus where it was; a frame and a
    // label take no click; a command the toolkit reports flips nothing.
    bench.manager.Click(kCheckId);
    bench.manager.Click(IDC_STATIC);
    bench.manager.Command(kCheckId);
    EXPECT_EQ(bench.Log(), "command:11 command:11");
    EXPECT_EQ(bench.Check(), BST_CHECKED);
    EXPECT_EQ(bench.manager.FocusedId(), kEditId);
    // Selecting with the mouse focuses the edit; a key for the dialog itself
    // is still the dialog's.
    bench.manager.SelectWithMouse(kNotesId, 0, 0);
    bench.manager.KeyTo(std::nullopt, Key(VK_ESCAPE, 0x1B));
    EXPECT_EQ(bench.Log(), "focus:4(Mouse) command:2");
}

TEST(DialogManager, PostedMessagesComeAfterTheHandlerAndNeverAfterTheEnd) {
    Bench bench;
    bench.Log();
    bench.manager.Post(0x401, 0, 0);
    EXPECT_EQ(bench.Log(), "");
    bench.manager.Click(kCheckId);
    EXPECT_EQ(bench.Log(), "command:11 posted:401");

    bench.manager.Post(0x402, 0, 0);
    bench.manager.End();
    bench.Play({kTab, Key(VK_ESCAPE, 0x1B), Alt('R')});
    bench.manager.Click(kCheckId);
    bench.manager.DeliverPosted();
    EXPECT_EQ(bench.Log(), "");
    EXPECT_EQ(bench.Check(), BST_CHECKED);
}

} // namespace
