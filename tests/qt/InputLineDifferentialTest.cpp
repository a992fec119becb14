// The same random key sequences into the input line of the Qt and of the
// headless backend: after every key both must show the same text and
// selection and have sent the same notification.
#include "framework/FrameworkObserver.h"
#include "framework/Platform.h"
#include "framework/headless/HeadlessPlatform.h"
#include "framework/qt/QtPlatform.h"
#include "resources/ResourceIds.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct AfterKey {
    std::string text;
    std::uint32_t selStart = 0;
    std::uint32_t selEnd = 0;
    std::string notifications; // 'y' accepted, 'n' refused, one a notification

    bool operator==(const AfterKey&) const = default;
};

class NotificationRecorder : public FrameworkObserver {
public:
    void OnPosted(CDialog&, unsigned message, WPARAM wParam, LPARAM) override {
        if (message == WM_CALC_INPUT) {
            m_seen += (wParam & 1) != 0 ? 'y' : 'n';
        }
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

// Keys of a script, weighted towards what keeps the line a time text.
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
        "{Ctrl+V}",
        "{Ctrl+X}",
        "{Ctrl+Z}",
        "{Ctrl+C}",
        "{Shift+Del}",
        "{Shift+Ins}",
        "{Up}",
        "{Down}",
        "{Shift+Up}",
        "{Shift+Down}",
        "{Ctrl+A}",
        "{Ctrl+Del}",
        "{End}{Enter}",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
    std::string script = "{clip:1.5:3}";
    for (int i = 0; i < keys; ++i) {
        script += kKeys[pick(random)];
    }
    return script;
}

TEST(InputLineDifferential, QtAndHeadlessAgreeKeyByKey) {
    HeadlessPlatform headless("/opt/zeitel/bin/zeitel");
    QtPlatform qt;
    qt.SetModulePath("/opt/zeitel/bin/zeitel");
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        const std::string script = RandomScript(random, 50);
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;

        const std::vector<AfterKey> expected = Play(headless, steps);
        const std::vector<AfterKey> actual = Play(qt, steps);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const AfterKey& e = expected[i];
            const AfterKey& a = actual[i];
            ASSERT_EQ(a, e) << "seed " << seed << ", step " << i << " " << steps[i].written
                            << "\n  headless: '" << e.text << "' " << e.selStart << "-" << e.selEnd
                            << " " << e.notifications << "\n  qt:       '" << a.text << "' "
                            << a.selStart << "-" << a.selEnd << " " << a.notifications
                            << "\n  script: " << script;
        }
    }
}

} // namespace
