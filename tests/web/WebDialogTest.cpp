// The web backend's own checks, in a page of headless Chromium: the main
// window and the About box laid out from their templates, the elements,
// roles and names the page gives each control, the fonts, help at its
// topic; the page's events (the keys the window keeps from the browser,
// text without a key, the clipboard's events, mouse selections, clicks on
// labels) reaching the window logic as the desktop's input would; message
// boxes, the system menu and the main window running modally on the one
// wait point.
#include "framework/api/FrameworkObserver.h"
#include "framework/backend/Platform.h"
#include "framework/shared/DialogManager.h"
#include "framework/shared/MemoryClipboard.h"
#include "framework/shared/Utf16.h"
#include "framework/types/DialogTemplate.h"
#include "framework/types/KeyCodes.h"
#include "framework/web/WebDialogHost.h"
#include "framework/web/WebMessageBox.h"
#include "framework/web/WebPageDriver.h"
#include "framework/web/WebPlatform.h"
#include "resources/ResourceIds.h"
#include "tests/ui/ScopedLanguage.h"
#include "ui/CAboutDlg.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

// WebTest.call of web-backend-helpers.js: a helper by name, its argument
// and its answer in JSON (its length; the answer itself comes next).
EM_JS(int, CallPageHelper, (const char* name, const char* json), {
    WebTest.answer = WebTest.call(UTF8ToString(name), UTF8ToString(json));
    return lengthBytesUTF8(WebTest.answer);
});

EM_JS(void, PageAnswer, (char* out, int size), { stringToUTF8(WebTest.answer, out, size); });

std::string Page(const char* helper, const std::string& json) {
    const int bytes = CallPageHelper(helper, json.c_str());
    std::string answer(static_cast<std::size_t>(bytes) + 1, '\0');
    PageAnswer(answer.data(), bytes + 1);
    answer.resize(static_cast<std::size_t>(bytes));
    return answer;
}

std::string Quoted(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            json += '\\';
        json += c;
    }
    return json + "\"";
}

std::string Rect(int x, int y, int w, int h) {
    return "[" + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(w) + "," +
           std::to_string(h) + "]";
}

// The notifications of the input line and the boxes shown.
class Recorder : public FrameworkObserver {
public:
    void OnPosted(CDialog&, unsigned message, WPARAM wParam, LPARAM) override {
        if (message == WM_CALC_INPUT)
            m_events += (wParam & 1) != 0 ? 'y' : 'n';
    }
    void OnMessageBox(const std::string& text, const std::string&, unsigned, int answer) override {
        m_events += "[" + text + " -> " + std::to_string(answer) + "]";
    }
    std::string Take() { return std::exchange(m_events, {}); }

private:
    std::string m_events;
};

class WebDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        m_platform.SetModulePath("/opt/zeitel/bin/zeitel");
        m_platform.SetScripted(true);
        m_platform.SetScriptedInput(&m_driver);
        m_platform.SetHelpOpener([this](const std::string& address) {
            m_help.push_back(address);
            return m_helpOpens;
        });
        SetPlatform(&m_platform);
        m_app.InitApplication();
        SetFrameworkObserver(&m_recorder);
    }
    void TearDown() override {
        SetFrameworkObserver(nullptr);
        SetPlatform(nullptr);
    }

    // The main window, made and driven by the page's events.
    CZeitelDlg& Window() {
        if (!m_dlg.Host()) {
            m_app.m_pMainWnd = &m_dlg;
            m_dlg.Create();
            m_recorder.Take();
        }
        return m_dlg;
    }
    WebDialogHost& Host(CDialog& dialog) { return *dynamic_cast<WebDialogHost*>(dialog.Host()); }

    void Play(const std::string& script) {
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;
        for (const ScriptStep& step : steps)
            PlayStep(step, *Window().Driver());
    }

    // A DOM event on an element of the page, then what the program made of
    // it: whether its default was prevented (and a clipboard event's text).
    std::string Dispatch(const std::string& selector, const std::string& type,
                         const std::string& init = "{}") {
        const std::string answer =
            Page("dispatch", "[" + Quoted(selector) + "," + Quoted(type) + "," + init + "]");
        WebEvents::Drain();
        return answer;
    }

    std::string Input() const { return m_dlg.Driver()->ControlText(IDC_INPUT); }
    std::string ModelInput() const { return m_dlg.InputEdit().GetWindowText(); }

    WebPageDriver m_driver;
    WebPlatform m_platform;
    CZeitelApp m_app;
    CZeitelDlg m_dlg;
    Recorder m_recorder;
    std::vector<std::string> m_help;
    bool m_helpOpens = true;
};

// Where the page puts each window and control, in CSS pixels: the
// template's dialog units through the base units of the template's face,
// a frame's top line through the middle of its text's line, an icon at the
// icon's own 32 pixels, as the native dialog manager places them.
TEST_F(WebDialogs, EveryControlLiesAtItsTemplateRectangle) {
    CZeitelDlg& dlg = Window();
    CAboutDlg about;
    about.Create();
    // The units of the fonts themselves: 14-point Noto Sans Mono CJK JP
    // has Latin letters of half its em (9 pixels of 18.7) and a line of
    // 1.45 em; 9-point Noto Sans CJK JP 7 and 17.
    EXPECT_EQ(Host(dlg).Units().BaseX(), 9);
    EXPECT_EQ(Host(dlg).Units().BaseY(), 27);
    EXPECT_EQ(Host(about).Units().BaseX(), 7);
    EXPECT_EQ(Host(about).Units().BaseY(), 17);
    const struct {
        CDialog* dialog;
        std::string client;
        std::vector<std::string> controls; // in the template's order
    } cases[] = {
        {&dlg,
         Rect(0, 0, 538, 189),
         {
             Rect(34, 135, 74, 27),   // the input line's label
             Rect(113, 132, 34, 34),  // the sign button
             Rect(158, 128, 360, 41), // the input line
             Rect(23, 10, 34, 34),    // the memory mark
             Rect(79, 17, 79, 27),    // Abs.
             Rect(214, 17, 68, 27),   // Day
             Rect(293, 17, 68, 27),   // Hour
             Rect(371, 17, 68, 27),   // Min.
             Rect(450, 17, 68, 27),   // Sec.
             Rect(23, 61, 34, 41),    // the operator
             Rect(72, 47, 452, 65),   // the result's frame: 34 + 27 / 2 down
             Rect(79, 68, 34, 41),    // the sign
             Rect(113, 68, 394, 41),  // the result
         }},
        {&about,
         Rect(0, 0, 425, 202),
         {
             Rect(19, 26, 32, 32),   // the icon
             Rect(70, 21, 343, 17),  // the version
             Rect(70, 53, 343, 17),  // the legal notice
             Rect(12, 95, 401, 54),  // the frame: 87 + 17 / 2 down
             Rect(18, 104, 385, 38), // the guidance
             Rect(338, 157, 75, 30), // the button
         }},
    };
    for (const auto& c : cases) {
        const std::string name = "#IDD_" + std::to_string(Host(*c.dialog).Template().id);
        SCOPED_TRACE(name);
        EXPECT_EQ(Page("rect", Quoted(name + " .zeitel-client")), c.client);
        ASSERT_EQ(Host(*c.dialog).Template().controls.size(), c.controls.size());
        for (std::size_t i = 0; i < c.controls.size(); ++i)
            EXPECT_EQ(Page("rect", Quoted(name + " [data-index=\"" + std::to_string(i) + "\"]")),
                      c.controls[i])
                << "control " << i;
    }
}

TEST_F(WebDialogs, DrawsInJapaneseFacesOfTheTemplatesKinds) {
    Window();
    CAboutDlg about;
    about.Create();
    EXPECT_EQ(Page("fontAvailable", R"("18px \"Noto Sans Mono CJK JP\"")"), "true");
    EXPECT_EQ(Page("fontAvailable", R"("12px \"Noto Sans CJK JP\"")"), "true");
    // FixedSys: a fixed-pitch Japanese face; ＭＳ Ｐゴシック: a proportional one.
    auto family = [](const char* dialog) {
        return Page("attr", std::string("[\"#") + dialog + " .zeitel-client\", \"style\"]");
    };
    EXPECT_NE(family("IDD_102").find("font-family: \\\"Noto Sans Mono CJK JP\\\""),
              std::string::npos)
        << family("IDD_102");
    EXPECT_NE(family("IDD_100").find("font-family: \\\"Noto Sans CJK JP\\\""), std::string::npos)
        << family("IDD_100");
    EXPECT_NE(family("IDD_102").find("font-size: 18.6667px"), std::string::npos);
    EXPECT_NE(family("IDD_100").find("font-size: 12px"), std::string::npos);
}

TEST_F(WebDialogs, ControlsAreRealElementsWithTheirRolesAndNames) {
    Window();
    struct Expected {
        const char* selector;
        const char* property;
        const char* value;
    };
    const Expected cases[] = {
        {"#IDD_102", "role", "\"dialog\""},
        {"#IDD_102", "aria-labelledby", "\"IDD_102-caption\""},
        {"#IDD_102-caption", "textContent", "\"Zeitel\""},
        {"#IDC_INPUT", "type", "\"text\""},
        {"#IDC_INPUT", "aria-label", "\"Input\""},
        {"#IDC_INPUT", "readOnly", "false"},
        {"#IDC_INPUT", "tabIndex", "0"},
        {"#IDC_RESULT", "readOnly", "true"},
        {"#IDC_RESULT", "aria-label", "\"Result\""},
        {"#IDC_RESULT", "tabIndex", "0"},
        {"#IDC_MEMORY", "aria-label", "\"Memory\""},
        {"#IDC_MEMORY", "readOnly", "true"},
        {"#IDC_MEMORY", "tabIndex", "-1"},
        {"#IDC_OPERATOR", "aria-label", "\"Operator\""},
        {"#IDC_SIGN", "aria-label", "\"Sign\""},
        {"#IDC_SIGN_BUTTON", "tagName", "\"BUTTON\""},
        {"#IDC_SIGN_BUTTON", "aria-label", "\"Toggle sign\""},
        {"#IDC_DAY", "type", "\"checkbox\""},
        {"#IDC_DAY", "aria-keyshortcuts", "\"Alt+D\""},
        {"label[for=IDC_DAY]", "textContent", "\"Day\""},
        {"label[for=IDC_ABS]", "innerHTML", "\"<u>A</u>bs.\""},
        {"label[for=IDC_MIN]", "textContent", "\"Min.\""},
        {"#IDD_102 .zeitel-frame", "aria-hidden", "\"true\""},
        {"#IDD_102 [data-index=\"0\"]", "textContent", "\"Input：\""},
        {"#zeitel-live", "role", "\"status\""},
        {"#zeitel-live", "aria-live", "\"polite\""},
    };
    for (const Expected& c : cases) {
        const std::string args = "[" + Quoted(c.selector) + "," + Quoted(c.property) + "]";
        const bool attribute = std::string(c.property).find('-') != std::string::npos ||
                               std::string(c.property) == "role";
        EXPECT_EQ(Page(attribute ? "attr" : "prop", args), c.value)
            << c.selector << " " << c.property;
    }
    // The result line is announced whenever it changes.
    EXPECT_EQ(Page("text", R"("#zeitel-live")"), "\"0d  0h  0m  0s\"");
    Play("90");
    EXPECT_EQ(Page("text", R"("#zeitel-live")"), "\"0d  0h  1m  30s\"");
    EXPECT_EQ(Page("prop", R"(["#IDC_RESULT", "value"])"), "\"0d  0h  1m  30s\"");
    // On load the input line has the focus.
    EXPECT_EQ(Page("focused", "null"), "\"IDC_INPUT\"");
}

TEST_F(WebDialogs, HelpOpensAtTheTopicOfTheDialogInFront) {
    const ScopedLanguage english(Language::English);
    Play("{F1}");
    {
        CAboutDlg about;
        about.Create();
        about.Driver()->Type({.vk = VK_F1});
    }
    ASSERT_EQ(m_help.size(), 2u);
    EXPECT_EQ(m_help[0], "zeitel.html#topic-0x20066");
    EXPECT_EQ(m_help[1], "zeitel.html#topic-0x20064");
    // Refused (a popup blocker): the framework's message.
    m_helpOpens = false;
    m_recorder.Take();
    Play("{F1}");
    EXPECT_EQ(m_recorder.Take(), "[Starting help failed. -> 1]");
}

TEST_F(WebDialogs, TheWindowKeepsTheKeysItUsesFromTheBrowser) {
    Window();
    struct KeyCase {
        const char* init;
        bool prevented;
        const char* input; // the input line afterwards
    };
    const KeyCase cases[] = {
        {R"({"key": "5", "code": "Digit5"})", true, "5"},
        {R"({"key": ":", "code": "Semicolon", "shiftKey": true})", true, "5:"},
        {R"({"key": "Backspace", "code": "Backspace"})", true, "5"},
        {R"({"key": "F1", "code": "F1"})", true, "5"},
        {R"({"key": "Tab", "code": "Tab"})", true, "5"},
        {R"({"key": "a", "code": "KeyA", "ctrlKey": true})", true, "5"},
        // The browser's: reload, full screen, developer tools, and every
        // key with Meta; the window never sees them.
        {R"({"key": "F5", "code": "F5"})", false, "5"},
        {R"({"key": "r", "code": "KeyR", "ctrlKey": true})", false, "5"},
        {R"({"key": "F12", "code": "F12"})", false, "5"},
        {R"({"key": "7", "code": "Digit7", "metaKey": true})", false, "5"},
        // An input method's key: what it commits comes as text.
        {R"({"key": "Process", "code": "Digit7", "isComposing": true})", false, "5"},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(Dispatch("#IDC_INPUT", "keydown", c.init), c.prevented ? "true" : "false")
            << c.init;
        EXPECT_EQ(Input(), c.input) << c.init;
        EXPECT_EQ(ModelInput(), c.input) << c.init;
    }
    EXPECT_EQ(Page("focused", "null"), "\"IDC_DAY\"") << "Tab moved the focus";
}

TEST_F(WebDialogs, ClipboardKeysWaitForTheirEventsAndTakeTheirText) {
    Window();
    // Ctrl+V goes on to the browser's paste event, whose text it pastes;
    // a text that is no time text is refused.
    EXPECT_EQ(Page("dispatch", R"(["#IDC_INPUT", "keydown", {"key": "v", "ctrlKey": true}])"),
              "false");
    EXPECT_EQ(Dispatch("#IDC_INPUT", "paste", R"({"text": "1:"})"), "[true,\"1:\"]");
    EXPECT_EQ(Input(), "1:");
    Page("dispatch", R"(["#IDC_INPUT", "keydown", {"key": "v", "ctrlKey": true}])");
    Dispatch("#IDC_INPUT", "paste", R"({"text": "abc"})");
    EXPECT_EQ(Input(), "1:");
    EXPECT_EQ(m_recorder.Take(), "yn");
    // Shift+Insert too.
    Page("dispatch", R"(["#IDC_INPUT", "keydown", {"key": "Insert", "shiftKey": true}])");
    Dispatch("#IDC_INPUT", "paste", R"({"text": "30"})");
    EXPECT_EQ(Input(), "1:30");
    // Ctrl+C puts the selection on the clipboard inside the copy event.
    Play("{Shift+Left}{Shift+Left}");
    Page("dispatch", R"(["#IDC_INPUT", "keydown", {"key": "c", "ctrlKey": true}])");
    EXPECT_EQ(Dispatch("#IDC_INPUT", "copy"), "[true,\"30\"]");
    EXPECT_EQ(MemoryClipboard::Text(), "30");
    // A clipboard key the browser answers with no event still arrives,
    // once the browser has had its turn.
    Page("dispatch", R"(["#IDC_INPUT", "keydown", {"key": "x", "ctrlKey": true}])");
    WebEvents::Drain();
    EXPECT_EQ(Input(), "1:30");
    emscripten_sleep(20);
    WebEvents::Drain();
    EXPECT_EQ(Input(), "1:");
    EXPECT_EQ(MemoryClipboard::Text(), "30");
    // Without a key (a phone's own menu): a cut is cut as Ctrl+X would, a
    // paste pasted as Ctrl+V would; a copy leaves the line alone.
    Play("45{Shift+Left}{Shift+Left}");
    EXPECT_EQ(Dispatch("#IDC_INPUT", "cut"), "[true,\"45\"]");
    EXPECT_EQ(Input(), "1:");
    EXPECT_EQ(Dispatch("#IDC_INPUT", "paste", R"({"text": "45"})"), "[true,\"45\"]");
    EXPECT_EQ(Input(), "1:45");
    EXPECT_EQ(Dispatch("#IDC_INPUT", "paste", R"({"text": "x"})"), "[true,\"x\"]");
    EXPECT_EQ(Input(), "1:45");
    Play("{Home}{Shift+End}");
    EXPECT_EQ(Dispatch("#IDC_INPUT", "copy"), "[true,\"1:45\"]");
    EXPECT_EQ(Input(), "1:45");
}

TEST_F(WebDialogs, TextWithoutAKeyGoesThroughTheSameChecks) {
    Window();
    // A phone's keyboard or dictation: beforeinput, refused by the page
    // and typed through the window's checks.
    EXPECT_EQ(Dispatch("#IDC_INPUT", "beforeinput", R"({"inputType": "insertText", "data": "1"})"),
              "true");
    EXPECT_EQ(Input(), "1");
    Dispatch("#IDC_INPUT", "beforeinput", R"({"inputType": "insertText", "data": "x"})");
    Dispatch("#IDC_INPUT", "beforeinput", R"({"inputType": "insertText", "data": "２"})");
    EXPECT_EQ(Input(), "1");
    Dispatch("#IDC_INPUT", "beforeinput", R"({"inputType": "insertText", "data": ":5"})");
    EXPECT_EQ(Input(), "1:5");
    Dispatch("#IDC_INPUT", "beforeinput", R"({"inputType": "deleteContentBackward"})");
    EXPECT_EQ(Input(), "1:");
    // The input method's key-down, then each character's check; a run the
    // line takes at once (":5") is checked and announced once, leaving what
    // each of its characters would.
    EXPECT_EQ(m_recorder.Take(), "yy"
                                 "yn"
                                 "yn"
                                 "yy"
                                 "y");
    // An input method's composition shows in the element until it ends;
    // then what it committed is checked, and the element shows what the
    // window kept.
    Dispatch("#IDC_INPUT", "compositionstart");
    Page("setValue", R"(["#IDC_INPUT", "1:あ"])");
    Dispatch("#IDC_INPUT", "input",
             R"({"inputType": "insertCompositionText", "isComposing": true})");
    Dispatch("#IDC_INPUT", "compositionend", R"({"data": "あ"})");
    EXPECT_EQ(Input(), "1:");
    EXPECT_EQ(ModelInput(), "1:");
    Dispatch("#IDC_INPUT", "compositionstart");
    Page("setValue", R"(["#IDC_INPUT", "1:3"])");
    Dispatch("#IDC_INPUT", "compositionend", R"({"data": "3"})");
    EXPECT_EQ(Input(), "1:3");
    EXPECT_EQ(m_recorder.Take(), "yn"
                                 "yy");
    // A change the browser made on its own is put back.
    Page("setValue", R"(["#IDC_INPUT", "junk"])");
    Dispatch("#IDC_INPUT", "input", R"({"inputType": "insertReplacementText"})");
    EXPECT_EQ(Input(), "1:3");
}

TEST_F(WebDialogs, AMouseSelectionReachesTheLogicAsOne) {
    Play("1:30{Tab}");
    ASSERT_EQ(Window().Driver()->FocusedControl(), IDC_DAY);
    // The press puts the focus into the line, the release ends the
    // selection.
    Page("select", R"(["#IDC_INPUT", 0, 2])");
    Dispatch("#IDC_INPUT", "mouseup");
    EXPECT_EQ(Window().Driver()->FocusedControl(), IDC_INPUT);
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    Window().InputEdit().GetSel(start, end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
    Play("9");
    EXPECT_EQ(Input(), "930");
}

TEST_F(WebDialogs, ClicksTickBoxesThroughTheBrowserAndLeaveTheFocus) {
    Play("90");
    // The label's click ticks its box, as the browser does it.
    Page("click", R"("label[for=IDC_DAY]")");
    WebEvents::Drain();
    EXPECT_EQ(Page("prop", R"(["#IDC_DAY", "checked"])"), "true");
    EXPECT_EQ(Window().Driver()->ControlCheck(IDC_DAY), BST_CHECKED);
    EXPECT_EQ(Page("prop", R"(["#IDC_RESULT", "value"])"), "\"0d  0h  1m  30s\"");
    Page("click", R"("#IDC_MIN")");
    WebEvents::Drain();
    EXPECT_EQ(Page("prop", R"(["#IDC_RESULT", "value"])"), "\"0d  0h  0m  90s\"");
    Page("click", R"("#IDC_SIGN_BUTTON")");
    WebEvents::Drain();
    EXPECT_EQ(Page("text", R"("#IDC_SIGN_BUTTON")"), "\"－\"");
    EXPECT_EQ(Page("prop", R"(["#IDC_SIGN", "value"])"), "\"－\"");
    // A press on a box or button does not take the focus from the line.
    EXPECT_EQ(Dispatch("#IDC_DAY", "mousedown"), "true");
    EXPECT_EQ(Dispatch("#IDC_SIGN_BUTTON", "mousedown"), "true");
    EXPECT_EQ(Dispatch("#IDC_INPUT", "mousedown"), "false");
    EXPECT_EQ(Page("focused", "null"), "\"IDC_INPUT\"");
}

// What a person does while the program waits: steps played once the
// program is idle again.
void Later(const std::string& steps) {
    Page("later", steps);
}

std::string Seen() {
    return Page("seen", "null");
}

TEST_F(WebDialogs, AMessageBoxIsAModalDialogAnsweredByItsButtons) {
    m_platform.SetScripted(false);
    const ScopedLanguage japanese(Language::Japanese);
    Later(R"([
        {"call": "matches", "args": ["#zeitel-message-box", "dialog:modal"], "record": true},
        {"call": "attr", "args": ["#zeitel-message-box", "role"], "record": true},
        {"call": "text", "args": "#zeitel-message-box-caption", "record": true},
        {"call": "text", "args": "#zeitel-message-box-text", "record": true},
        {"call": "attr", "args": ["#zeitel-message-box .zeitel-box-icon", "data-icon"], "record": true},
        {"call": "text", "args": "#zeitel-message-box .zeitel-box-buttons", "record": true},
        {"call": "focused", "args": null, "record": true},
        {"call": "click", "args": "#zeitel-message-box button[data-answer=\"2\"]"}
    ])");
    EXPECT_EQ(WebMessageBox::Show(nullptr, "終了しますか？", "Zeitel - 確認",
                                  MB_OKCANCEL | MB_ICONQUESTION, nullptr, nullptr),
              IDCANCEL);
    EXPECT_EQ(Seen(), R"([true,"alertdialog","Zeitel - 確認","終了しますか？","question",)"
                      R"("OKキャンセル","BUTTON"])");
    EXPECT_EQ(Page("count", R"("#zeitel-message-box")"), "0");
    // Enter presses the focused button, Esc answers Cancel, and OK where
    // there is none; Left and Right move between the buttons.
    const struct {
        unsigned type;
        std::vector<const char*> keys;
        int answer;
    } cases[] = {
        {MB_OKCANCEL, {"Enter"}, IDOK},
        {MB_OKCANCEL, {"Escape"}, IDCANCEL},
        {MB_OK | MB_ICONEXCLAMATION, {"Escape"}, IDOK},
        {MB_OKCANCEL, {"ArrowRight", "Enter"}, IDCANCEL},
        {MB_OKCANCEL, {"ArrowLeft", "ArrowLeft", "Enter"}, IDOK},
    };
    for (const auto& c : cases) {
        std::string steps;
        for (const char* key : c.keys) {
            steps += std::string(steps.empty() ? "[" : ",") +
                     R"({"call": "dispatch", "args": [":focus", "keydown", {"key": ")" + key +
                     R"("}]})";
        }
        Later(steps + "]");
        EXPECT_EQ(WebMessageBox::Show(nullptr, "text", "caption", c.type, nullptr, nullptr),
                  c.answer)
            << c.keys.back();
    }
}

TEST_F(WebDialogs, TheMainWindowRunsModallyOnTheWaitPoint) {
    // The program's own run: the window up, keys as they come, the system
    // menu and the About box in between, the exit question answered OK.
    const ScopedLanguage english(Language::English);
    m_platform.SetScripted(false);
    Later(R"([
        {"call": "focused", "args": null, "record": true},
        {"call": "dispatch", "args": ["#IDC_INPUT", "keydown", {"key": "1"}]},
        {"call": "dispatch", "args": ["#IDC_INPUT", "keydown", {"key": "+", "shiftKey": true}]},
        {"call": "dispatch", "args": ["#IDC_INPUT", "keydown", {"key": "2"}]},
        {"call": "dispatch", "args": ["#IDC_INPUT", "keydown", {"key": "Enter"}]},
        {"call": "prop", "args": ["#IDC_INPUT", "value"], "record": true},
        {"call": "dispatch", "args": ["#IDC_RESULT", "contextmenu", {"clientX": 300, "clientY": 100}]},
        {"call": "attr", "args": ["#zeitel-system-menu", "role"], "record": true},
        {"call": "text", "args": "#zeitel-system-menu", "record": true},
        {"call": "focused", "args": null, "record": true},
        {"call": "dispatch", "args": [":focus", "keydown", {"key": "ArrowDown"}]},
        {"call": "dispatch", "args": [":focus", "keydown", {"key": "Enter"}]},
        {"call": "matches", "args": ["#IDD_100", "dialog:modal"], "record": true},
        {"call": "focused", "args": null, "record": true},
        {"call": "dispatch", "args": ["#IDOK", "keydown", {"key": "Escape"}]},
        {"call": "count", "args": "#IDD_100", "record": true},
        {"call": "focused", "args": null, "record": true},
        {"call": "dispatch", "args": ["#IDC_INPUT", "keydown", {"key": "Escape"}]},
        {"call": "text", "args": "#zeitel-message-box-text", "record": true},
        {"call": "click", "args": "#zeitel-message-box button[data-answer=\"1\"]"}
    ])");
    EXPECT_EQ(Window().DoModal(), IDCANCEL);
    EXPECT_EQ(Seen(), R"(["IDC_INPUT","0:3","menu","CloseVersion information (A)...",)"
                      R"("DIV",true,"IDOK",0,"IDC_INPUT","Quit Zeitel?"])");
    EXPECT_EQ(Page("count", R"("#IDD_102")"), "0");
}

} // namespace

// The page counts positions in UTF-16 units, the program in characters:
// both sides' conversions agree at every position of texts with pairs, lone
// halves and pairs cut at the end (beyond the end included).
TEST(WebPositions, ThePageCountsAsTheProgramDoes) {
    const std::vector<std::vector<char16_t>> texts = {
        {},
        {u'1', u':', u'3'},
        {0xD83D, 0xDE00, u'x', 0xD83D, 0xDE01},
        {u'a', 0xD83D},
        {0xDE00, u'b', 0xD800},
        {0xD83D, 0xD83D, 0xDE00},
    };
    for (const std::vector<char16_t>& units : texts) {
        std::string json = "[";
        for (const char16_t unit : units)
            json += (json.size() > 1 ? "," : "") + std::to_string(static_cast<int>(unit));
        const Utf16String text(units.begin(), units.end());
        std::string expected = "[";
        for (std::size_t n = 0; n <= units.size() + 1; ++n) {
            expected += (n > 0 ? ",[" : "[") + std::to_string(Utf16Index(text, n)) + "," +
                        std::to_string(CodePointIndex(text, n)) + "]";
        }
        EXPECT_EQ(Page("positions", json + "]"), expected + "]") << json;
    }
}

// The page underlines the mnemonic the dialog manager answers to, and only
// that: one mark, a letter or digit, "&&" a '&' of the text.
TEST(WebMnemonics, ThePageMarksWhatTheManagerTakes) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"&Day", "<u>D</u>ay"},
        {"Mi&n.", "Mi<u>n</u>."},
        {"&1 hour", "<u>1</u> hour"},
        {"a&&b", "a&amp;b"},
        {"a&&&b", "a&amp;<u>b</u>"},
        {"&-x&y", "-xy"},
        {"&&", "&amp;"},
        {"trailing&", "trailing&amp;"},
        {"&あ", "あ"},
        {"&Input：", "<u>I</u>nput："},
        {"none", "none"},
    };
    for (const auto& c : cases) {
        const unsigned key = DialogManager::MnemonicKey(c.text);
        std::string letter = key ? std::string(1, static_cast<char>(key)) : std::string();
        // The page answers the letter as written; the manager its key.
        const std::string page = Page("mnemonic", Quoted(c.text));
        std::string pageLetter = page.substr(2, page.find('"', 2) - 2);
        for (char& ch : pageLetter)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(pageLetter, letter) << c.text;
        EXPECT_EQ(page.substr(page.find(',') + 1), Quoted(c.shown) + "]") << c.text;
    }
}
