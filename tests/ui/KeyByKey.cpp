#include "tests/ui/KeyByKey.h"

#include "framework/api/FrameworkObserver.h"
#include "framework/backend/Platform.h"
#include "resources/ResourceIds.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>

namespace {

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

const char* const kEditingKeys[] = {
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

} // namespace

std::string Describe(const AfterKey& state) {
    return "'" + state.text + "' " + std::to_string(state.selStart) + "-" +
           std::to_string(state.selEnd) + " " + state.notifications;
}

void PrintTo(const AfterKey& state, std::ostream* os) {
    *os << Describe(state);
}

std::vector<AfterKey> PlayKeyByKey(Platform& platform, const std::vector<ScriptStep>& steps) {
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

std::string RandomEditingScript(std::mt19937& random, int keys) {
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kEditingKeys) - 1);
    std::string script = "{clip:1.5:3}";
    for (int i = 0; i < keys; ++i)
        script += kEditingKeys[pick(random)];
    return script;
}

void ExpectSameKeyByKey(Platform& reference, const char* referenceName, Platform& other,
                        const char* otherName, unsigned seeds) {
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(seed);
        const std::string script = RandomEditingScript(random, 50);
        std::vector<ScriptStep> steps;
        ScriptError error;
        ASSERT_TRUE(ParseKeyScript(script, steps, error)) << error.message;

        const std::vector<AfterKey> expected = PlayKeyByKey(reference, steps);
        const std::vector<AfterKey> actual = PlayKeyByKey(other, steps);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ASSERT_EQ(actual[i], expected[i])
                << "seed " << seed << ", step " << i << " " << steps[i].written << "\n  "
                << referenceName << ": " << Describe(expected[i]) << "\n  " << otherName << ": "
                << Describe(actual[i])
                << "\n  before: " << (i > 0 ? Describe(expected[i - 1]) : std::string("-"))
                << "\n  script: " << script;
        }
    }
}
