#include "tests/ui/DialogKeys.h"

#include "resources/ResourceIds.h"
#include "tests/ui/StepByStep.h"
#include "ui/CZeitelDlg.h"

#include <iterator>
#include <tuple>

namespace {

// The dialog's keys weighted over typing, editing and clicks, so that the
// focus travels and comes back. Escape is mostly answered Cancel, so that
// the window stays open for more keys; Enter away from the input line ends
// it. Not the arrow keys: on a check box
// the native dialog manager moves the focus along its group with them, which
// the shared one does not do.
const char* const kKeys[] = {
    "{Tab}",
    "{Tab}",
    "{Tab}",
    "{Shift+Tab}",
    "{Shift+Tab}",
    "{Ctrl+Tab}",
    "{Enter}",
    "{Ctrl+Enter}",
    "{Space}",
    "{Space}",
    "{Shift+Space}",
    "{F1}",
    "{Shift+F1}",
    "{Ctrl+F1}",
    "{answer:Cancel}{Esc}",
    "{answer:Cancel}{Esc}",
    "{answer:Cancel}{Shift+Esc}",
    "1",
    "5",
    ":",
    "+",
    "{BS}",
    "{Shift+Home}",
    "{Ctrl+C}",
    "{click:Day}",
    "{click:Abs}",
    "{click:Sign}",
    "{select:0,-1}",
    "{select:0,-1}",
};

std::string Ticks(const DialogDriver& driver) {
    std::string ticks;
    for (const int id : {IDC_ABS, IDC_DAY, IDC_HOUR, IDC_MIN, IDC_SEC})
        ticks += driver.ControlCheck(id) != 0 ? '1' : '0';
    return ticks;
}

} // namespace

std::string Describe(const AfterDialogKey& state) {
    return "focus " + std::to_string(state.focus) + ", '" + state.input + "' " +
           std::to_string(state.selStart) + "-" + std::to_string(state.selEnd) + ", ticks " +
           state.ticks + ", " + state.events +
           (state.closed >= 0 ? ", closed " + std::to_string(state.closed) : std::string());
}

void PrintTo(const AfterDialogKey& state, std::ostream* os) {
    *os << Describe(state);
}

std::vector<AfterDialogKey> PlayDialogKeys(Platform& platform,
                                           const std::vector<ScriptStep>& steps) {
    std::vector<AfterDialogKey> seen;
    PlayStepByStep(
        platform, steps,
        [&seen](const CZeitelDlg& dlg, const DialogDriver& driver, const StepEvents& events) {
            AfterDialogKey after;
            after.events = events.notifications + events.boxes;
            if (dlg.IsEnded()) {
                after.closed = dlg.ModalResult();
            } else {
                after.focus = driver.FocusedControl();
                after.input = driver.ControlText(IDC_INPUT);
                // A selection is seen only while the line has the focus; Qt's
                // line drops the one it does not show.
                if (after.focus == IDC_INPUT)
                    std::tie(after.selStart, after.selEnd) = driver.ControlSelection(IDC_INPUT);
                after.ticks = Ticks(driver);
            }
            seen.push_back(after);
        });
    return seen;
}

std::string RandomDialogKeyScript(std::mt19937& random, int keys) {
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kKeys) - 1);
    std::string script = "{clip:1:30}";
    for (int i = 0; i < keys; ++i)
        script += kKeys[pick(random)];
    return script;
}

void ExpectSameDialogKeys(Platform& reference, const char* referenceName, Platform& other,
                          const char* otherName, unsigned seeds, int keys) {
    ExpectSameStepByStep<AfterDialogKey>(
        seeds, [keys](std::mt19937& random) { return RandomDialogKeyScript(random, keys); },
        PlayDialogKeys, reference, referenceName, other, otherName);
}
