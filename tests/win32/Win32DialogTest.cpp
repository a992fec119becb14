// What only the Win32 backend has: the dialogs as the dialog manager made
// them from the templates, the faces they are drawn in, the system menu,
// the icons, the About box run modally from the system menu, the focus
// after a click, characters beyond the basic plane, the native edit's own
// context menu, the modifier keys alone, and help in the browser.
#include "framework/api/CWinApp.h"
#include "framework/api/DialogDriver.h"
#include "framework/api/FrameworkObserver.h"
#include "framework/backend/Platform.h"
#include "framework/shared/StandardEdit.h"
#include "framework/shared/Utf16.h"
#include "framework/win32/Win32DialogHost.h"
#include "framework/win32/Win32Platform.h"
#include "framework/win32/native/NativeAccessibility.h"
#include "framework/win32/native/NativeModalLoop.h"
#include "resources/AboutTexts.h"
#include "resources/Resources.h"
#include "resources/Texts.h"
#include "tests/win32/AnnotationRecorder.h"
#include "tests/win32/NativeProbe.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

// The 16-pixel picture, as C source.
#include "resources/icons/zeitel-16.xpm"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr const char* kModulePath = "C:\\Zeitel\\zeitel.exe";
// What the logic writes into the indicators and the sign marks.
constexpr const char* kShownSymbols = "＋－×÷";

HWND WindowOf(const CDialog& dialog) {
    const auto* host = dynamic_cast<const Win32DialogHost*>(dialog.Host());
    return host ? host->Window() : nullptr;
}

// Records the notifications and the message boxes that pass the framework.
class Recorder : public FrameworkObserver {
public:
    void OnPosted(CDialog&, unsigned message, WPARAM wParam, LPARAM) override {
        if (message == WM_CALC_INPUT)
            notifications += (wParam & 1) != 0 ? 'y' : 'n';
    }
    void OnMessageBox(const std::string& text, const std::string& caption, unsigned type,
                      int answer) override {
        boxes.push_back({text, caption, type, answer});
    }

    struct Box {
        std::string text;
        std::string caption;
        unsigned type;
        int answer;
    };
    std::string notifications;
    std::vector<Box> boxes;
};

class Win32Dialogs : public ::testing::Test {
protected:
    void SetUp() override {
        m_platform.SetModulePath(kModulePath);
        m_platform.SetScripted(true);
        SetPlatform(&m_platform);
        SetFrameworkObserver(&m_recorder);
        m_app.InitApplication();
        // As in the program: the window is made once the platform is set.
        m_window = std::make_unique<CZeitelDlg>();
        ASSERT_EQ(m_window->Create(), 1);
        m_app.m_pMainWnd = m_window.get();
    }
    void TearDown() override {
        m_app.m_pMainWnd = nullptr;
        m_window.reset();
        SetFrameworkObserver(nullptr);
        SetPlatform(nullptr);
    }

    void Play(const char* script) {
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;
        for (const ScriptStep& step : steps)
            PlayStep(step, *Dlg().Driver());
    }
    CZeitelDlg& Dlg() { return *m_window; }
    HWND Control(int id) const {
        return dynamic_cast<const Win32DialogHost*>(m_window->Host())->ControlWindow(id);
    }
    HWND Window() const { return WindowOf(*m_window); }

    Win32Platform m_platform;
    Recorder m_recorder;
    CZeitelApp m_app;
    std::unique_ptr<CZeitelDlg> m_window;
};

std::wstring ExpectedClass(ControlClass kind) {
    switch (kind) {
    case ControlClass::Button:
        return L"Button";
    case ControlClass::Edit:
        return L"Edit";
    case ControlClass::Static:
        break;
    }
    return L"Static";
}

bool IsFrame(const ControlTemplate& t) {
    return t.controlClass == ControlClass::Button && (t.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// Every control of the template as the dialog manager made it: its class,
// id, styles (an editable multi-line edit with both scroll styles), limit,
// text and place. Frames lie beneath the other controls and clip
// them out (see NativeDialog), so they come last.
void ExpectTemplateAsCreated(HWND dialog, const DialogTemplate& tmpl) {
    EXPECT_EQ(FromUtf16(probe::WindowText(dialog)), tmpl.caption);
    const std::uint32_t windowStyles = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    EXPECT_EQ(probe::Style(dialog) & windowStyles, tmpl.style & windowStyles);
    EXPECT_EQ(probe::ExStyle(dialog) & WS_EX_APPWINDOW, tmpl.exStyle & WS_EX_APPWINDOW);
    std::vector<const ControlTemplate*> order;
    for (const ControlTemplate& t : tmpl.controls)
        if (!IsFrame(t))
            order.push_back(&t);
    for (const ControlTemplate& t : tmpl.controls)
        if (IsFrame(t))
            order.push_back(&t);
    const std::vector<HWND> children = probe::Children(dialog);
    ASSERT_EQ(children.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const ControlTemplate& t = *order[i];
        HWND child = children[i];
        SCOPED_TRACE("control " + std::to_string(t.id) + " '" + std::string(t.text) + "'");
        EXPECT_EQ(probe::ClassName(child), ExpectedClass(t.controlClass));
        EXPECT_EQ(probe::ControlId(child), t.id);
        // The input line scrolls both ways, so that its room refuses nothing.
        const std::uint32_t created =
            t.controlClass == ControlClass::Edit ? StandardEdit::CreationStyle(t.style) : t.style;
        const std::uint32_t style = created | (IsFrame(t) ? WS_CLIPSIBLINGS : 0);
        EXPECT_EQ(probe::Style(child) & ~WS_BORDER, style & ~WS_BORDER);
        EXPECT_EQ(probe::ExStyle(child) & t.exStyle, t.exStyle);
        // Windows' default limit on user input, which the other backends
        // follow, set explicitly: Wine's own default is 30,000.
        if (t.controlClass == ControlClass::Edit) {
            EXPECT_EQ(probe::EditLimit(child), StandardEdit::kMaxLength);
        }
        // A border is drawn as the control's own or as a client edge.
        const bool bordered = (probe::Style(child) & WS_BORDER) != 0 ||
                              (probe::ExStyle(child) & WS_EX_CLIENTEDGE) != 0;
        EXPECT_EQ(bordered, (t.style & WS_BORDER) != 0);
        const bool icon =
            t.controlClass == ControlClass::Static && (t.style & SS_TYPEMASK) == SS_ICON;
        if (!icon) {
            EXPECT_EQ(probe::PlaceInDialog(child),
                      probe::DialogUnitsToPixels(dialog, t.x, t.y, t.cx, t.cy));
        }
        // The edits' texts are the logic's by now.
        if (!icon && t.controlClass != ControlClass::Edit) {
            EXPECT_EQ(FromUtf16(probe::WindowText(child)), t.text);
        }
    }
}

bool IsIconStatic(HWND control) {
    return probe::ClassName(control) == L"Static" &&
           (probe::Style(control) & SS_TYPEMASK) == SS_ICON;
}

// One face draws every text of the dialog with glyphs of its own: the
// template's where it has them (here through the prefix's substitutes),
// else a Japanese face; for FixedSys one whose Latin letters are all of one
// width.
void ExpectJapaneseFace(HWND dialog, bool latinMonospace) {
    std::vector<HWND> children;
    for (HWND child : probe::Children(dialog))
        if (!IsIconStatic(child))
            children.push_back(child);
    ASSERT_FALSE(children.empty());
    const std::wstring face = probe::FontFace(children.front());
    EXPECT_NE(face, L"FixedSys");
    EXPECT_EQ(probe::LatinIsMonospace(children.front()), latinMonospace) << FromUtf16(face);
    for (HWND child : children) {
        EXPECT_EQ(probe::FontFace(child), face);
        EXPECT_TRUE(probe::FontCovers(child, probe::WindowText(child)))
            << FromUtf16(face) << ": " << FromUtf16(probe::WindowText(child));
        EXPECT_TRUE(probe::FontCovers(child, ToUtf16(kShownSymbols))) << FromUtf16(face);
    }
}

TEST_F(Win32Dialogs, MainWindowIsTemplate102AsCreated) {
    ExpectTemplateAsCreated(Window(), *FindDialogTemplate(IDD_ZEITEL_DIALOG));
    EXPECT_EQ(Dlg().Driver()->FocusedControl(), IDC_INPUT);
}

TEST_F(Win32Dialogs, MainWindowDrawsItsJapaneseInAMonospacedFace) {
    ExpectJapaneseFace(Window(), true);
}

// The controls whose text does not say what they are get the names of the
// application's resources on their own client objects, each once, when
// assistive technology first asks for an accessible object (the question
// AccessibleObjectFromWindow sends) and not before. The annotation service
// is a recorder here: Wine's keeps no names (its AccPropServices are stubs),
// so what a screen reader would then read is seen where it is given.
TEST_F(Win32Dialogs, ControlsWithoutTellingTextsGetAccessibleNamesWhenFirstAsked) {
    const std::map<int, std::wstring> names = {
        {IDC_INPUT, L"Input"},       {IDC_RESULT, L"Result"}, {IDC_SIGN_BUTTON, L"Toggle sign"},
        {IDC_OPERATOR, L"Operator"}, {IDC_MEMORY, L"Memory"}, {IDC_SIGN, L"Sign"},
    };
    const AnnotationRecorder recorder;
    ASSERT_TRUE(recorder.Registered());
    Play("1:30+");
    EXPECT_TRUE(recorder.Names().empty()) << "named before anyone asked";

    NativeAccessibility::ReadName(Control(IDC_INPUT));
    NativeAccessibility::ReadName(Control(IDC_RESULT));
    std::map<int, std::wstring> given;
    for (const AnnotationRecorder::Name& name : recorder.Names()) {
        EXPECT_TRUE(given.emplace(probe::ControlId(name.window), name.text).second)
            << "named twice: " << probe::ControlId(name.window);
    }
    EXPECT_EQ(given, names);
    EXPECT_EQ(recorder.Others(), 0);
}

TEST_F(Win32Dialogs, SystemMenuEndsWithTheAboutItem) {
    const std::vector<probe::MenuEntry> menu = probe::SystemMenu(Window());
    ASSERT_GE(menu.size(), 2u);
    EXPECT_TRUE(menu[menu.size() - 2].separator);
    EXPECT_EQ(menu.back().id, IDM_ABOUTBOX);
    EXPECT_EQ(FromUtf16(menu.back().text), LoadResourceString(IDS_ABOUTBOX));
    for (const probe::MenuEntry& entry : menu)
        EXPECT_TRUE(entry.separator || probe::FontCovers(Window(), entry.text));
}

// The picture of icon 128 at 16 pixels, from the XPM it is made of.
std::vector<std::uint32_t> PictureOf16() {
    std::istringstream header(zeitel_16_xpm[0]);
    int width = 0, height = 0, colours = 0;
    header >> width >> height >> colours;
    std::map<char, std::uint32_t> palette;
    for (int i = 1; i <= colours; ++i) {
        const std::string line = zeitel_16_xpm[i];
        const std::string value = line.substr(line.rfind(' ') + 1);
        palette[line[0]] = value == "None" ? 0xFF000000u : std::stoul(value.substr(1), nullptr, 16);
    }
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.push_back(palette[zeitel_16_xpm[1 + colours + y][x]]);
    return pixels;
}

TEST_F(Win32Dialogs, WindowIconsAreTheResourcesOwnSizes) {
    const std::vector<std::pair<int, int>> formats = probe::ResourceIconFormats(IDR_MAINFRAME);
    EXPECT_EQ(formats, (std::vector<std::pair<int, int>>{{16, 4}, {32, 4}}));

    const probe::IconImage big = probe::WindowIcon(Window(), true);
    const probe::IconImage small = probe::WindowIcon(Window(), false);
    EXPECT_EQ(big.width, 32);
    EXPECT_EQ(small.width, 16);
    EXPECT_EQ(big.pixels, probe::ResourceIcon(IDR_MAINFRAME, 32).pixels);
    // The small icon is the 16-pixel drawing, not the big one shrunk.
    EXPECT_EQ(small.pixels, PictureOf16());
}

// Runs steps in the About box once it is up, from the system menu.
void InAboutBox(Win32Platform& platform, DialogDriver& main,
                const std::function<void(CDialog&, DialogDriver&)>& steps) {
    platform.SetModalHook([&steps](CDialog& about, DialogDriver& driver) { steps(about, driver); });
    main.SysCommand(IDM_ABOUTBOX);
    platform.SetModalHook(nullptr);
}

TEST_F(Win32Dialogs, AboutBoxIsTemplate100InAProportionalJapaneseFace) {
    bool shown = false;
    InAboutBox(m_platform, *Dlg().Driver(), [&](CDialog& about, DialogDriver& driver) {
        shown = true;
        const DialogTemplate& tmpl = *FindDialogTemplate(IDD_ABOUTBOX);
        ExpectTemplateAsCreated(WindowOf(about), tmpl);
        ExpectJapaneseFace(WindowOf(about), false);
        EXPECT_EQ(driver.FocusedControl(), IDOK);
        // Its icon is icon 128, at the big size.
        const std::vector<HWND> children = probe::Children(WindowOf(about));
        EXPECT_EQ(probe::StaticIcon(children.front()).pixels,
                  probe::ResourceIcon(IDR_MAINFRAME, 32).pixels);
        driver.Type({VK_RETURN, U'\r'});
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Dlg().IsEnded());
}

TEST_F(Win32Dialogs, AboutBoxClosesEveryWayAndLeavesTheCalculatorAsItWas) {
    const std::vector<std::pair<const char*, std::function<void(DialogDriver&)>>> ways = {
        {"its button", [](DialogDriver& d) { d.Click(IDOK); }},
        {"Enter",
         [](DialogDriver& d) {
             d.Type({VK_RETURN, U'\r'});
         }},
        {"Esc",
         [](DialogDriver& d) {
             d.Type({VK_ESCAPE, 27});
         }},
        {"the close box", [](DialogDriver& d) { d.SysCommand(SC_CLOSE); }},
    };
    Play("1:30");
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        bool closed = false;
        InAboutBox(m_platform, *Dlg().Driver(), [&](CDialog& about, DialogDriver& driver) {
            close(driver);
            closed = about.IsEnded();
        });
        EXPECT_TRUE(closed);
        EXPECT_EQ(Dlg().Driver()->ControlText(IDC_INPUT), "1:30");
        EXPECT_EQ(Dlg().Driver()->FocusedControl(), IDC_INPUT);
        EXPECT_TRUE(m_recorder.boxes.empty());
    }
}

TEST_F(Win32Dialogs, AClickLeavesTheFocusInTheInputLine) {
    Play("1{click:Abs}{click:Sign}{click:Day}2");
    EXPECT_EQ(Dlg().Driver()->FocusedControl(), IDC_INPUT);
    EXPECT_EQ(Dlg().Driver()->ControlText(IDC_INPUT), "12");
    EXPECT_EQ(Dlg().Driver()->ControlCheck(IDC_ABS), 1);
    EXPECT_EQ(Dlg().Driver()->ControlCheck(IDC_DAY), 1);
    EXPECT_EQ(Dlg().Negative(), 1);
}

TEST_F(Win32Dialogs, ACharacterBeyondTheBasicPlaneIsOneCharacter) {
    // End saves "12" as the text a refusal puts back.
    Play("12{End}");
    m_recorder.notifications.clear();
    // Two WM_CHAR, one character: one check, one refusal.
    Dlg().Driver()->Type({0, U'\U0001F600'});
    EXPECT_EQ(m_recorder.notifications, "n");
    EXPECT_EQ(Dlg().InputEdit().m_lastChar, 0x1F600u);
    EXPECT_EQ(Dlg().Driver()->ControlText(IDC_INPUT), "12");
}

// The keys the scripts cannot name, pressed alone after a negative result:
// none is a keystroke of the input line, so the result stays the
// accumulator, sign and all.
TEST_F(Win32Dialogs, ModifierKeysAloneAreNoKeystrokes) {
    const unsigned modifiers[] = {VK_MENU, VK_CAPITAL, VK_LWIN, VK_RWIN, VK_LSHIFT, VK_RCONTROL};
    for (const unsigned vk : modifiers) {
        SCOPED_TRACE(vk);
        Play(" 3-5{Enter}");
        m_recorder.notifications.clear();
        Dlg().Driver()->Type({.vk = vk});
        EXPECT_EQ(m_recorder.notifications, "");
        Play("+1{Enter}");
        EXPECT_EQ(Dlg().Driver()->ControlText(IDC_INPUT), "0:1");
        EXPECT_EQ(Dlg().Negative(), 1);
    }
}

// The native edit's own context menu, opened from the keyboard and its item
// chosen by its letter, as a user does: each edit is checked as a key is and
// is taken as the operand, not as the key before it.
TEST_F(Win32Dialogs, ContextMenuEditsAreChecked) {
    struct Case {
        const char* before;
        const char* clip;
        wchar_t letter;
        const char* after;
        const char* input;
        const char* notifications;
    } cases[] = {
        {"1:30", "abc", L'p', "+5{Enter}", "1:35", "n"},
        {"90+", "30", L'p', "{Enter}", "2:0", "y"},
        {"5+3{Enter}", "2", L'p', "{Enter}", "0:5", "y"},
        {"1.5:2.5{select:3,4}", "", L't', "+1{Enter}", "1:33.5", "n"},
        {"1.5:2.5{select:3,4}", "", L'd', "+1{Enter}", "1:33.5", "n"},
        {"5+3", "", L'u', "{Enter}", "0:10", "y"},
    };
    HWND edit = Control(IDC_INPUT);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " " + static_cast<char>(c.letter));
        Play(" ");
        Play(c.before);
        Dlg().Driver()->SetClipboardText(c.clip);
        m_recorder.notifications.clear();
        probe::PostContextMenuChoice(edit, c.letter);
        NativeModalLoop::Pump();
        EXPECT_EQ(m_recorder.notifications, c.notifications);
        Play(c.after);
        EXPECT_EQ(Dlg().Driver()->ControlText(IDC_INPUT), c.input);
    }
}

// Help: the recording opener on the PATH (tests/win32/record-opener) writes
// what it is asked to open into the file ZEITEL_OPENED names.
class Win32Help : public Win32Dialogs {
protected:
    std::vector<std::string> Opened() const {
        const std::wstring unixPath = probe::Environment(L"ZEITEL_OPENED");
        std::wstring path = L"Z:" + unixPath;
        for (wchar_t& c : path)
            if (c == L'/')
                c = L'\\';
        std::ifstream file(FromUtf16(path));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }
    // The URL that reached the opener after the key, once it has run.
    std::string OpenedAfter(const std::function<void()>& key) {
        const std::size_t before = Opened().size();
        key();
        for (int wait = 0; wait < 200 && Opened().size() == before; ++wait)
            Sleep(25);
        const std::vector<std::string> lines = Opened();
        return lines.size() > before ? lines.back() : std::string();
    }
    static void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

TEST_F(Win32Help, F1OpensThePageAtTheTopicOfTheDialogWithTheFocus) {
    ASSERT_FALSE(probe::Environment(L"ZEITEL_OPENED").empty()) << "no recording opener";
    // The page beside this build's programs, as zeitel.exe finds it.
    m_platform.SetModulePath(FromUtf16(probe::ProgramFolder()) + "zeitel.exe");
    m_app.InitApplication();
    const std::string main = OpenedAfter([&] { Dlg().Driver()->Type({VK_F1, 0}); });
    EXPECT_EQ(main.substr(0, 8), "file:///");
    EXPECT_NE(main.find("/zeitel.html#topic-0x20066"), std::string::npos) << main;
    std::string about;
    InAboutBox(m_platform, *Dlg().Driver(), [&](CDialog&, DialogDriver& driver) {
        about = OpenedAfter([&] { driver.Type({VK_F1, 0}); });
    });
    EXPECT_NE(about.find("/zeitel.html#topic-0x20064"), std::string::npos) << about;
    EXPECT_TRUE(m_recorder.boxes.empty());
    // Shift+F1 and Ctrl+F1 are no help requests.
    const std::size_t requests = Opened().size();
    Dlg().Driver()->Type({VK_F1, 0, true, false});
    Dlg().Driver()->Type({VK_F1, 0, false, true});
    EXPECT_EQ(Opened().size(), requests);
}

TEST_F(Win32Help, AMissingPageIsTheFrameworksFailureMessage) {
    m_platform.SetModulePath("C:\\nowhere\\zeitel.exe");
    m_app.InitApplication();
    Dlg().Driver()->Type({VK_F1, 0});
    ASSERT_EQ(m_recorder.boxes.size(), 1u);
    EXPECT_EQ(m_recorder.boxes[0].text, LoadText(TextId::HelpFailed));
    EXPECT_EQ(m_recorder.boxes[0].caption, "zeitel");
    EXPECT_EQ(m_recorder.boxes[0].type, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_FALSE(Dlg().IsEnded());
}

} // namespace
