#include "framework/api/DialogDriver.h"
#include "framework/api/FrameworkObserver.h"
#include "resources/ResourceIds.h"
#include "resources/Texts.h"
#include "tests/ui/ScopedLanguage.h"
#include "tests/ui/WindowCase.h"
#include "ui/CCalcInputEdit.h"
#include "ui/CZeitelApp.h"
#include "ui/CZeitelDlg.h"
#include "ui/KeyScript.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

struct SeenBox {
    std::string text;
    std::string caption;
    unsigned type;
    int answer;
};

// Collects the verdict of each step and the message boxes.
class CaseObserver : public FrameworkObserver {
public:
    void OnPosted(CDialog&, unsigned message, WPARAM wParam, LPARAM) override {
        if (message == WM_CALC_INPUT)
            m_step = (wParam & 1) != 0 ? 'y' : 'n';
    }
    void OnMessageBox(const std::string& text, const std::string& caption, unsigned type,
                      int answer) override {
        m_boxes.push_back({text, caption, type, answer});
    }

    void BeginStep() { m_step = '.'; }
    void EndStep() { m_verdicts += m_step; }
    const std::string& Verdicts() const { return m_verdicts; }
    const std::vector<SeenBox>& Boxes() const { return m_boxes; }

private:
    char m_step = '.';
    std::string m_verdicts;
    std::vector<SeenBox> m_boxes;
};

// What a box of the main window says, and its type.
SeenBox Expected(const ShownBox& shown) {
    const bool exit = shown.box == Box::ExitQuestion;
    const TextId text = exit ? TextId::ExitQuestion : TextId::ArithmeticError;
    const TextId caption = exit ? TextId::ExitCaption : TextId::ArithmeticErrorCaption;
    const unsigned type = exit ? MB_OKCANCEL | MB_ICONQUESTION : MB_OK | MB_ICONEXCLAMATION;
    return {std::string(LoadText(text)), std::string(LoadText(caption)), type, shown.answer};
}

void CheckBoxes(const WindowCase& c, const std::vector<SeenBox>& seen) {
    if (c.messageBoxes != kUnchecked) {
        EXPECT_EQ(static_cast<int>(seen.size()), c.messageBoxes) << "message boxes";
    }
    if (c.boxes.empty())
        return;
    ASSERT_EQ(seen.size(), c.boxes.size()) << "message boxes";
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const SeenBox wanted = Expected(c.boxes[i]);
        EXPECT_EQ(seen[i].caption, wanted.caption) << "box " << i;
        EXPECT_EQ(seen[i].text, wanted.text) << "box " << i;
        EXPECT_EQ(seen[i].type, wanted.type) << "box " << i;
        EXPECT_EQ(seen[i].answer, wanted.answer) << "box " << i << "'s answer";
    }
}

void CheckText(const DialogDriver& driver, int id, const char* expected, const char* what) {
    if (expected) {
        EXPECT_EQ(driver.ControlText(id), expected) << what;
    }
}

void CheckState(const WindowCase& c, const CZeitelDlg& dlg, const DialogDriver& driver) {
    CheckText(driver, IDC_INPUT, c.input, "input line");
    CheckText(driver, IDC_RESULT, c.result, "result line");
    CheckText(driver, IDC_OPERATOR, c.op, "operator indicator");
    CheckText(driver, IDC_MEMORY, c.memory, "memory indicator");
    const auto [start, end] = driver.ControlSelection(IDC_INPUT);
    if (c.selStart != kUnchecked) {
        EXPECT_EQ(static_cast<int>(start), c.selStart) << "selection start";
    }
    if (c.selEnd != kUnchecked) {
        EXPECT_EQ(static_cast<int>(end), c.selEnd) << "selection end";
    }
    if (c.negative != kUnchecked) {
        const std::string mark = c.negative != 0 ? "－" : "";
        EXPECT_EQ(dlg.Negative(), c.negative) << "sign";
        EXPECT_EQ(driver.ControlText(IDC_SIGN), mark) << "sign indicator";
        EXPECT_EQ(driver.ControlText(IDC_SIGN_BUTTON), mark) << "sign button";
    }
    if (c.abs != kUnchecked) {
        EXPECT_EQ(driver.ControlCheck(IDC_ABS), c.abs) << "Abs. tick";
    }
}

} // namespace

void RunWindowCase(const WindowCaseRun& run) {
    const WindowCase& c = *run.windowCase;
    SCOPED_TRACE(std::string(c.name) + ": " + c.script);
    const ScopedLanguage language(run.language);
    std::vector<ScriptStep> steps;
    ScriptError error;
    ASSERT_TRUE(ParseKeyScript(c.script, steps, error)) << error.message;

    CaseObserver observer;
    FrameworkObserver* previous = GetFrameworkObserver();
    SetFrameworkObserver(&observer);
    CZeitelApp app;
    CZeitelDlg dlg;
    ASSERT_EQ(dlg.Create(), 1);
    DialogDriver& driver = *dlg.Driver();
    for (const ScriptStep& step : steps) {
        observer.BeginStep();
        PlayStep(step, driver);
        observer.EndStep();
    }
    SetFrameworkObserver(previous);

    if (c.verdicts) {
        EXPECT_EQ(observer.Verdicts(), c.verdicts) << "notifications";
    }
    CheckBoxes(c, observer.Boxes());
    if (c.closed == kStillOpen) {
        EXPECT_FALSE(dlg.IsEnded()) << "the window closed";
    } else {
        EXPECT_EQ(dlg.ModalResult(), c.closed) << "the window's result";
    }
    if (!dlg.IsEnded())
        CheckState(c, dlg, driver);
}

std::vector<WindowCaseRun> WindowCaseRuns() {
    std::vector<WindowCaseRun> runs;
    for (const WindowCase& c : WindowCases())
        runs.push_back({&c, Language::Japanese});
    for (const WindowCase& c : WindowCases())
        if (!c.boxes.empty())
            runs.push_back({&c, Language::English});
    return runs;
}

std::string WindowCaseName(const WindowCaseRun& run, std::size_t index) {
    std::string name = std::to_string(index) + "_";
    for (const char* p = run.windowCase->name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return run.language == Language::English ? name + "_in_English" : name;
}
