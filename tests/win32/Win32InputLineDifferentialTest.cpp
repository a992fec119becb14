// The native edit control is the reference: the same random key sequences
// go into the input line of the Win32 dialog, where the control's own
// window procedure does the standard processing, and into the headless
// input line, which imitates it. After every key both must show the same
// text and selection and have sent the same notification.
#include "framework/FrameworkObserver.h"
#include "framework/Platform.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/win32/Win32Platform.h"
#include "resources/ResourceIds.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct AfterKey {
    std::string text;
    std::uint32_t selStart = 0;
    std::uint32_t selEnd = 0;
    std::string notifications; // 'y' accepted, 'n' refused, one a notification

    bool operator==(const AfterKey&) const = default;
};

std::string Describe(const AfterKey& state) {
    return "'" + state.text + "' " + std::to_string(state.selStart) + "-" +
           std::to_string(state.selEnd) + " " + state.notifications;
}

void PrintTo(const AfterKey& state, std::ostream* os) {
    *os << Describe(state);
}

class NotificationRecorder : public FrameworkObserver {
public:
    void OnPosted(CDialog&, unsigned message, WPARAM wParam, LPARAM) override {
        if (message == WM_CALC_INPUT)
            m_seen += (wParam & 1) != 0 ? 'y' : 'n';
    }
    void OnMessageBox(const std::string&, const std::string&, unsigned, int) override {}

    std::string Take() { return std::exchange(m_seen, {}); }

private:
    std::string m_seen;
};

std::vector<AfterKey> Play(Platform& platform, const std::vector<ScriptStep>& steps) {
    SetPlatform(&platform);
    NotificationRecorder recorder;
    SetFrameworkObserver(&recorder);
    std::vector<AfterKey> seen;
    {
        CZeitelApp app;
        app.InitApplication();
        CZeitelDlg dlg;
        dlg.Create();
        DialogDriver& driver = *dlg.Driver();
        for (const ScriptStep& step : steps) {
            PlayStep(step, driver);
            const auto [start, end] = driver.ControlSelection(IDC_INPUT);
            seen.push_back({driver.ControlText(IDC_INPUT), start, end, recorder.Take()});
        }
    }
    SetFrameworkObserver(nullptr);
    SetPlatform(nullptr);
    return seen;
}

// Editing keys, weighted towards what keeps the line a time text.
std::string RandomScript(std::mt19937& random, int keys) {
    static const char* const kKeys[] = {
        "0",
        "1",
        "2",
        "5",
        "9",
        ".",
        ":",
        ":",
        ".",
        "3",
        "7",
        "x",
        "+",
        "{BS}",
        "{BS}",
        "{Del}",
        "{Del}",
        "{Left}",
        "{Left}",
        "{Right}",
        "{Right}",
        "{Shift+Left}",
        "{Shift+Left}",
        "{Shift+Right}",
        "{Shift+Right}",
        "{Home}",
        "{End}",
        "{Shift+Home}",
        "{Shift+End}",
        "{Up}",
        "{Down}",
        "{Shift+Up}",
        "{Shift+Down}",
        "{Ctrl+V}",
        "{Ctrl+X}",
        "{Ctrl+Z}",
        "{Ctrl+Z}",
        "{Ctrl+C}",
        "{Shift+Del}",
        "{Shift+Ins}",
        "{Ctrl+Ins}",
        "{Enter}",
        "{Ctrl+A}",
        "{Ctrl+Del}",
        "{Ctrl+Shift+Del}",
        "{Ctrl+Enter}",
        "２",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
    std::string script = "{clip:1.5:3}";
    for (int i = 0; i < keys; ++i)
        script += kKeys[pick(random)];
    return script;
}

TEST(InputLineDifferential, NativeAndHeadlessAgreeKeyByKey) {
    HeadlessPlatform headless("C:\\Zeitel\\zeitel.exe");
    Win32Platform native;
    native.SetModulePath("C:\\Zeitel\\zeitel.exe");
    for (unsigned seed = 1; seed <= 100; ++seed) {
        std::mt19937 random(seed);
        const std::string script = RandomScript(random, 50);
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;

        const std::vector<AfterKey> expected = Play(native, steps);
        const std::vector<AfterKey> actual = Play(headless, steps);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ASSERT_EQ(actual[i], expected[i])
                << "seed " << seed << ", step " << i << " " << steps[i].written
                << "\n  native:   " << Describe(expected[i])
                << "\n  headless: " << Describe(actual[i])
                << "\n  before:   " << (i > 0 ? Describe(expected[i - 1]) : std::string("-"))
                << "\n  script: " << script;
        }
    }
}

} // namespace
