// The window logic on the headless backend: the shared table of key scripts,
// and what only this backend can show (the input line's recorded fields,
// repeat counts, help calls, the system menu, icons, the About box).
#include "framework/api/FrameworkObserver.h"
#include "framework/backend/ControlPeer.h"
#include "framework/headless/HeadlessDialogHost.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/shared/StandardEdit.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"
#include "resources/ResourceIds.h"
#include "tests/ui/ScopedLanguage.h"
#include "tests/ui/WindowCase.h"
#include "ui/CAboutDlg.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HeadlessWindow : public ::testing::Test {
protected:
    void SetUp() override { SetPlatform(&m_platform); }
    void TearDown() override { SetPlatform(nullptr); }

    HeadlessPlatform m_platform{"/opt/zeitel/bin/zeitel.exe"};
};

// A main window made and ready for keys, with its application.
class MainWindow : public HeadlessWindow {
protected:
    void SetUp() override {
        HeadlessWindow::SetUp();
        m_app.InitApplication();
        m_dlg.Create();
    }

    void Play(const char* script) {
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;
        for (const ScriptStep& step : steps)
            PlayStep(step, Driver());
    }

    DialogDriver& Driver() { return *m_dlg.Driver(); }
    HeadlessDialogHost& Host() { return static_cast<HeadlessDialogHost&>(*m_dlg.Host()); }
    const CCalcInputEdit& Input() const { return m_dlg.InputEdit(); }

    CZeitelApp m_app;
    CZeitelDlg m_dlg;
};

// The input line's notifications while it lives: 'y' accepted, 'n' refused.
class Notifications : public FrameworkObserver {
public:
    Notifications() : m_previous(GetFrameworkObserver()) { SetFrameworkObserver(this); }
    ~Notifications() override { SetFrameworkObserver(m_previous); }
    void OnPosted(CDialog&, unsigned message, WPARAM wParam, LPARAM) override {
        if (message == WM_CALC_INPUT)
            seen += (wParam & 1) != 0 ? 'y' : 'n';
    }
    void OnMessageBox(const std::string&, const std::string&, unsigned, int) override {}
    std::string seen;

private:
    FrameworkObserver* m_previous;
};

class WindowTable : public HeadlessWindow, public ::testing::WithParamInterface<WindowCaseRun> {};

TEST_P(WindowTable, Plays) {
    RunWindowCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Headless, WindowTable, ::testing::ValuesIn(WindowCaseRuns()),
                         [](const ::testing::TestParamInfo<WindowCaseRun>& param) {
                             return WindowCaseName(param.param, param.index);
                         });

TEST_F(MainWindow, RecordsTheLastKeyAndCharacter) {
    struct Case {
        const char* script;
        unsigned key;
        unsigned ch;
    } cases[] = {
        {"90+", VK_OEM_PLUS, '+'},
        {"90 ", VK_SPACE, ' '},
        {"90{Enter}", VK_RETURN, 13},
        {"90{Home}", VK_HOME, 0},
        {"90{Del}", VK_DELETE, 0},
        {"90{Ctrl+5}", '5', '0'},
        {"1.5:2.5{Left}{BS}", VK_BACK, 8},
        // A modifier alone and a copy leave the key before them recorded.
        {"90{Shift}", '0', '0'},
        {"90{Ctrl}", '0', '0'},
        {"90{Ctrl+C}", '0', '0'},
        {"90{Ctrl+Ins}", '0', '0'},
        {"90{Home}{Shift}", VK_HOME, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Play(c.script);
        EXPECT_EQ(Input().m_lastKey, c.key);
        EXPECT_EQ(Input().m_lastChar, c.ch);
    }
}

TEST_F(MainWindow, HeldKeyCountsRepetitions) {
    for (int n = 0; n < 3; ++n) {
        Play("7");
        EXPECT_EQ(Input().m_lastKeyCount, n);
        EXPECT_EQ(Input().m_lastCharCount, n);
    }
    Play("{Home}");
    EXPECT_EQ(Input().m_lastKeyCount, 0);
    EXPECT_EQ(Input().m_lastCharCount, 0);
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "777");
}

TEST_F(MainWindow, CharacterWithRepeatCountZeroIsAppliedButNotChecked) {
    Play("1:30");
    Driver().Type({.vk = 'X', .ch = U'x', .repeat = 0});
    // Applied and recorded, but neither checked nor notified: the engine
    // never hears of it and the result line still shows the old text.
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "1:30x");
    EXPECT_EQ(Input().m_lastChar, static_cast<unsigned>('x'));
    EXPECT_EQ(Driver().ControlText(IDC_RESULT), "0d  0h  1m  30s");
}

// Keys the scripts cannot name: each, pressed alone after a negative result,
// notifies nobody and leaves the result the accumulator, sign and all.
TEST_F(MainWindow, ModifierKeysAloneAreNoKeystrokes) {
    const unsigned modifiers[] = {VK_SHIFT,    VK_CONTROL,  VK_MENU,   VK_CAPITAL,
                                  VK_LWIN,     VK_RWIN,     VK_LSHIFT, VK_RSHIFT,
                                  VK_LCONTROL, VK_RCONTROL, VK_LMENU,  VK_RMENU};
    for (const unsigned vk : modifiers) {
        SCOPED_TRACE(vk);
        Play(" 3-5{Enter}");
        const std::int32_t count = Input().m_lastKeyCount;
        Driver().Type({.vk = vk});
        Driver().Type({.vk = vk, .shift = true, .ctrl = true});
        EXPECT_EQ(Input().m_lastKey, static_cast<unsigned>(VK_RETURN));
        EXPECT_EQ(Input().m_lastKeyCount, count);
        Play("+1{Enter}");
        EXPECT_EQ(Driver().ControlText(IDC_INPUT), "0:1");
        EXPECT_EQ(m_dlg.Negative(), 1);
    }
}

// While the line holds a text that is no time (a character with repeat count
// 0 leaves one unchecked), every key without a character is put back, for
// the text from before it decides, until a character mends the text.
TEST_F(MainWindow, KeysWithoutCharacterAreRefusedOnAFaultyLine) {
    Play("1.5:2.5{Left}{Left}{Left}");
    Driver().Type({.vk = VK_OEM_PERIOD, .ch = U'.', .repeat = 0});
    ASSERT_EQ(Driver().ControlText(IDC_INPUT), "1.5:.2.5");
    for (const char* key : {"{Right}", "{Home}", "{Del}", "{Shift+Left}"}) {
        SCOPED_TRACE(key);
        Play(key);
        EXPECT_EQ(Driver().ControlText(IDC_INPUT), "1.5:.2.5");
        EXPECT_EQ(Driver().ControlSelection(IDC_INPUT), std::make_pair(5u, 5u));
    }
    Play("{BS}");
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "1.5:2.5");
    EXPECT_EQ(Driver().ControlText(IDC_RESULT), "0d  0h  1m  32.5s");
}

// The context menu's edits, as a toolkit's menu gives them to the input
// line: checked on the text they leave; taken as the operand and as no key,
// so the key before them is not acted on again.
TEST_F(MainWindow, ContextMenuEditsAreCheckedAndTakenAsTheOperand) {
    struct Case {
        const char* name;
        const char* before;
        const char* clip;
        unsigned command;
        const char* after;
        const char* input;
        const char* result;
        char verdict;
    } cases[] = {
        {"Paste of other text is put back", "1:30", "abc", WM_PASTE, "+5{Enter}", "1:35",
         "0d  0h  1m  35s", 'n'},
        {"Paste after an operator chooses no operator", "90+", "30", WM_PASTE, "{Enter}", "2:0",
         "0d  0h  2m  0s", 'y'},
        {"Paste after Enter repeats nothing", "5+3{Enter}", "2", WM_PASTE, "", "2",
         "0d  0h  0m  2s", 'y'},
        {"so Enter repeats on what was pasted", "5+3{Enter}", "2", WM_PASTE, "{Enter}", "0:5",
         "0d  0h  0m  5s", 'y'},
        {"Cut that joins fields is put back", "1.5:2.5{select:3,4}", "", WM_CUT, "", "1.5:2.5",
         "0d  0h  1m  32.5s", 'n'},
        {"Delete that joins fields is put back", "1.5:2.5{select:3,4}", "", WM_CLEAR, "", "1.5:2.5",
         "0d  0h  1m  32.5s", 'n'},
        {"Delete of a field is the operand", "5+1:30{select:0,2}", "", WM_CLEAR, "{Enter}", "0:35",
         "0d  0h  0m  35s", 'y'},
        {"Undo is the operand", "5+3", "", WM_UNDO, "{Enter}", "0:10", "0d  0h  0m  10s", 'y'},
        {"Undo by its other message", "5+3", "", EM_UNDO, "{Enter}", "0:10", "0d  0h  0m  10s",
         'y'},
        {"Copy is no edit", "5+", "", WM_COPY, "3{Enter}", "0:8", "0d  0h  0m  8s", '.'},
        {"Select All is no edit", "5+3{Enter}", "", EM_SETSEL, "{Enter}", "0:11", "0d  0h  0m  11s",
         '.'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(" ");
        Play(c.before);
        const auto selection = Driver().ControlSelection(IDC_INPUT);
        if (*c.clip != '\0')
            Driver().SetClipboardText(c.clip);
        Notifications notifications;
        Host().EditCommand(IDC_INPUT, c.command);
        EXPECT_EQ(notifications.seen, c.verdict == '.' ? "" : std::string(1, c.verdict));
        if (c.verdict == 'n') {
            EXPECT_EQ(Driver().ControlSelection(IDC_INPUT), selection);
        }
        Play(c.after);
        EXPECT_EQ(Driver().ControlText(IDC_INPUT), c.input);
        EXPECT_EQ(Driver().ControlText(IDC_RESULT), c.result);
    }
}

TEST_F(MainWindow, CharacterWithoutKeyDownPutsBackTheLastSavedText) {
    Play("12{Left}");
    Driver().Type({.vk = 0, .ch = U'x'});
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "12");
    // The selection saved at the last key-down, before {Left} moved the caret.
    EXPECT_EQ(Driver().ControlSelection(IDC_INPUT), std::make_pair(2u, 2u));
}

TEST_F(MainWindow, StartsWithMenuIconsTicksAndFocus) {
    ASSERT_EQ(Host().SystemMenu().size(), 2u);
    EXPECT_EQ(Host().SystemMenu()[0].flags, MF_SEPARATOR);
    EXPECT_EQ(Host().SystemMenu()[1].id, IDM_ABOUTBOX);
    EXPECT_EQ(Host().SystemMenu()[1].text, "バージョン情報 (&A)...");
    EXPECT_EQ(Host().BigIcon().resourceId, IDR_MAINFRAME);
    EXPECT_EQ(Host().SmallIcon().resourceId, IDR_MAINFRAME);
    EXPECT_EQ(Driver().FocusedControl(), IDC_INPUT);
    EXPECT_EQ(m_app.m_pEngine->Window(), &m_dlg);
}

// The shared dialog manager's mnemonics, as the desktop backends give them
// Alt and a letter: a box's letter ticks it (a tab stop takes the focus), a
// label's moves the focus to the control after it.
TEST_F(MainWindow, MnemonicsTickTheBoxesAndMoveTheFocus) {
    const struct {
        unsigned vk;
        int id;
        int checkAfter; // -1: not a check box
        int focusAfter;
    } cases[] = {
        {'D', IDC_DAY, 1, IDC_DAY}, {'H', IDC_HOUR, 1, IDC_HOUR},    {'M', IDC_MIN, 0, IDC_MIN},
        {'S', IDC_SEC, 0, IDC_SEC}, {'I', IDC_INPUT, -1, IDC_INPUT}, {'A', IDC_ABS, 1, IDC_INPUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Driver().Type({.vk = c.vk, .alt = true});
        if (c.checkAfter >= 0) {
            EXPECT_EQ(Driver().ControlCheck(c.id), c.checkAfter);
        }
        EXPECT_EQ(Driver().FocusedControl(), c.focusAfter);
    }
    EXPECT_EQ(Driver().ControlText(IDC_RESULT), "1 / 1 / 1 (Sun.)  -  0 : 0 : 0");
    // Alt with any other key is the window's, never typing; Alt+F4 closes.
    Driver().Type({.vk = '7', .ch = U'7', .alt = true});
    Driver().Type({.vk = VK_SPACE, .ch = U' ', .alt = true});
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "");
    m_platform.Answers().Queue(IDOK);
    Driver().Type({.vk = VK_F4, .alt = true});
    EXPECT_EQ(m_dlg.ModalResult(), IDCANCEL);
}

// Without menus of its own the headless backend leaves the menu keys to the
// control, as any key.
TEST_F(MainWindow, MenuKeysWithoutMenusAreKeysOfTheInputLine) {
    Driver().Type({.vk = VK_APPS});
    EXPECT_EQ(Input().m_lastKey, VK_APPS);
    Driver().Type({.vk = VK_F10, .shift = true});
    EXPECT_EQ(Input().m_lastKey, VK_F10);
}

TEST_F(MainWindow, HelpOpensAtTheTopicOfTheDialogInFront) {
    Play("{F1}");
    EXPECT_EQ(m_app.m_pszHelpFilePath, "/opt/zeitel/bin/zeitel.HLP");
    ASSERT_EQ(m_platform.HelpCalls().size(), 1u);
    EXPECT_EQ(m_platform.HelpCalls()[0].command, HELP_CONTEXT);
    EXPECT_EQ(m_platform.HelpCalls()[0].page, "/opt/zeitel/bin/zeitel.html");
    EXPECT_EQ(m_platform.HelpCalls()[0].anchor, "topic-0x20066");

    m_platform.SetModalHook([](CDialog&, DialogDriver& about) { about.Type({.vk = VK_F1}); });
    Driver().SysCommand(IDM_ABOUTBOX);
    ASSERT_EQ(m_platform.HelpCalls().size(), 2u);
    EXPECT_EQ(m_platform.HelpCalls()[1].anchor, "topic-0x20064");
}

TEST_F(MainWindow, HelpThatCannotStartSaysSo) {
    m_platform.SetHelpResult(false);
    Play("{F1}");
    ASSERT_EQ(m_platform.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_platform.MessageBoxes()[0].text, "ﾍﾙﾌﾟの起動に失敗しました。");
    EXPECT_EQ(m_platform.MessageBoxes()[0].caption, "zeitel");
}

// The system menu's item, the About box and the framework's own message
// speak the language the program was started in.
TEST_F(HeadlessWindow, SpeaksTheLanguageChosenAtStart) {
    const struct {
        Language language;
        const char* menuItem;
        const char* aboutCaption;
        const char* helpFailed;
    } cases[] = {
        {Language::Japanese, "バージョン情報 (&A)...", "Zeitel - バージョン情報",
         "ﾍﾙﾌﾟの起動に失敗しました。"},
        {Language::English, "Version information (&A)...", "Zeitel - Version information",
         "Starting help failed."},
    };
    m_platform.SetHelpResult(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuItem);
        const ScopedLanguage language(c.language);
        CZeitelApp app;
        app.InitApplication();
        CZeitelDlg dlg;
        ASSERT_EQ(dlg.Create(), 1);
        const auto& host = static_cast<HeadlessDialogHost&>(*dlg.Host());
        ASSERT_EQ(host.SystemMenu().size(), 2u);
        EXPECT_EQ(host.SystemMenu()[1].text, c.menuItem);
        std::string caption;
        m_platform.SetModalHook([&](CDialog& about, DialogDriver& d) {
            caption = static_cast<HeadlessDialogHost&>(*about.Host()).Template().caption;
            d.Click(IDOK);
        });
        dlg.Driver()->SysCommand(IDM_ABOUTBOX);
        EXPECT_EQ(caption, c.aboutCaption);
        dlg.Driver()->Type({.vk = VK_F1});
        ASSERT_FALSE(m_platform.MessageBoxes().empty());
        EXPECT_EQ(m_platform.MessageBoxes().back().text, c.helpFailed);
        EXPECT_EQ(m_platform.MessageBoxes().back().caption, "zeitel");
    }
}

TEST_F(MainWindow, AboutBoxClosesEveryWayAndLeavesTheCalculatorAlone) {
    struct Way {
        const char* name;
        void (*close)(DialogDriver&);
        int result;
    } ways[] = {
        {"button", [](DialogDriver& d) { d.Click(IDOK); }, IDOK},
        {"Enter", [](DialogDriver& d) { d.Type({.vk = VK_RETURN, .ch = 13}); }, IDOK},
        {"Esc", [](DialogDriver& d) { d.Type({.vk = VK_ESCAPE, .ch = 27}); }, IDCANCEL},
        {"close box", [](DialogDriver& d) { d.SysCommand(SC_CLOSE); }, IDCANCEL},
    };
    Play("5+3");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        int result = -1;
        int templateId = 0;
        m_platform.SetModalHook([&](CDialog& about, DialogDriver& d) {
            templateId = about.TemplateId();
            way.close(d);
            result = about.ModalResult();
        });
        Driver().SysCommand(IDM_ABOUTBOX);
        EXPECT_EQ(templateId, IDD_ABOUTBOX);
        EXPECT_EQ(result, way.result);
    }
    EXPECT_TRUE(m_platform.MessageBoxes().empty());
    Play("{Enter}");
    EXPECT_EQ(Driver().ControlText(IDC_INPUT), "0:8");
}

TEST_F(MainWindow, CloseBoxAsksFirstAndEndingQuitsHelp) {
    m_platform.Answers().Queue(IDCANCEL);
    Driver().SysCommand(SC_CLOSE);
    EXPECT_FALSE(m_dlg.IsEnded());
    EXPECT_TRUE(m_platform.HelpCalls().empty());
    Driver().SysCommand(SC_CLOSE);
    EXPECT_EQ(m_dlg.ModalResult(), IDCANCEL);
    ASSERT_EQ(m_platform.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_platform.MessageBoxes()[1].caption, "Zeitel - 終了の確認");
    EXPECT_EQ(m_platform.MessageBoxes()[1].type, 33u);
    ASSERT_EQ(m_platform.HelpCalls().size(), 1u);
    EXPECT_EQ(m_platform.HelpCalls()[0].command, HELP_QUIT);
}

TEST_F(HeadlessWindow, ApplicationRunsTheWindowModallyAndEnds) {
    CZeitelApp app;
    int runs = 0;
    m_platform.SetModalHook([&](CDialog& dlg, DialogDriver& d) {
        ++runs;
        EXPECT_EQ(app.m_pMainWnd, &dlg);
        d.Type({.vk = VK_ESCAPE, .ch = 27});
    });
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.m_appName, "zeitel");
}

} // namespace

// Text without keys (an input method's commit, dictation) is typed at once
// where it can be: each case leaves what the same characters typed one by
// one after the input method's key-down leave, in every control, in what the
// input line records, in its undo and in the engine (the keys after it).
class TextWithoutKeys : public HeadlessWindow {
protected:
    struct Case {
        const char* name;
        std::string script; // played first
        std::u32string text;
    };

    static std::string Outcome(const Case& c, bool atOnce) {
        CZeitelApp app;
        app.InitApplication();
        CZeitelDlg dlg;
        EXPECT_EQ(dlg.Create(), 1);
        auto& host = static_cast<HeadlessDialogHost&>(*dlg.Host());
        Play(*dlg.Driver(), c.script.c_str());
        if (atOnce) {
            host.TypeText(c.text);
        } else {
            host.Type({.vk = VK_PROCESSKEY});
            for (const char32_t ch : c.text)
                host.Type({.vk = 0, .ch = ch});
        }
        const CCalcInputEdit& input = dlg.InputEdit();
        std::string shown = Shown(*dlg.Driver()) + " last " + std::to_string(input.m_lastChar) +
                            "x" + std::to_string(input.m_lastCharCount) + " new " +
                            Short(input.m_newText);
        Play(*dlg.Driver(), "{Ctrl+Z}");
        shown += " | undone " + Shown(*dlg.Driver());
        Play(*dlg.Driver(), "{Ctrl+Z}+2{Enter}");
        return shown + " | then " + Shown(*dlg.Driver());
    }

private:
    static void Play(DialogDriver& driver, const char* script) {
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;
        for (const ScriptStep& step : steps)
            PlayStep(step, driver);
    }

    // A long text as its length and ends, so that a difference reads.
    static std::string Short(const std::string& text) {
        if (text.size() <= 40)
            return "'" + text + "'";
        return std::to_string(text.size()) + ":'" + text.substr(0, 10) + "..." +
               text.substr(text.size() - 10) + "'";
    }

    static std::string Shown(DialogDriver& driver) {
        std::string shown;
        for (const int id : {IDC_INPUT, IDC_RESULT, IDC_MEMORY, IDC_OPERATOR, IDC_SIGN})
            shown += Short(driver.ControlText(id)) + " ";
        for (const int id : {IDC_ABS, IDC_DAY, IDC_HOUR, IDC_MIN, IDC_SEC})
            shown += std::to_string(driver.ControlCheck(id));
        const auto [start, end] = driver.ControlSelection(IDC_INPUT);
        return shown + " sel " + std::to_string(start) + "-" + std::to_string(end);
    }
};

TEST_F(TextWithoutKeys, DoesWhatEachCharacterTypedDoes) {
    // Pasted, so that only the text typed last goes beyond the limit.
    const std::string nearLimit =
        "{clip:" + std::string(StandardEdit::kMaxLength - 5, '1') + "}{Ctrl+V}";
    const Case cases[] = {
        {"digits at the end", "", U"12345"},
        {"onto typing before it", "3:", U"12.5"},
        {"onto a selection", "12:30{Shift+Left}{Shift+Left}", U"45:00"},
        {"onto all the text", "9:59{Home}{Shift+End}", U"1:1"},
        {"inside the text", "12:30{Left}{Left}{Left}", U"45"},
        {"inside, a point after", "1:.5{Home}", U"1.:2"},
        {"after an insertion's start", "123{Left}{Left}{Left}", U"45"},
        {"a second point refused", "", U"1.2.3.4"},
        {"too many fields", "", U"1:2:3:4:5:6:7:8"},
        {"commands between", "", U"12a34s5m6+7 8r9/3*2-1c"},
        {"runs after an operator and the sign", "5+", U"78.5s12*34"},
        {"after Enter's result", "1:30+45{Enter}", U"99:1"},
        {"repeats the last", "77", U"7777.5"},
        {"not a time text", "", U"１２ab\u3042"},
        {"control characters", "", U"12\b3\r\n4\t5"},
        {"up to the limit and beyond", nearLimit, U"234567890123"},
        {"beyond the limit, onto a selection", nearLimit + "{Shift+Left}{Shift+Left}", U"345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Outcome(c, true), Outcome(c, false));
    }
}
