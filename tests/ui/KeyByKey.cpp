#include "tests/ui/KeyByKey.h"

#include "resources/ResourceIds.h"
#include "tests/ui/StepByStep.h"

#include <iterator>

namespace {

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
    std::vector<AfterKey> seen;
    PlayStepByStep(
        platform, steps,
        [&seen](const CZeitelDlg&, const DialogDriver& driver, const StepEvents& events) {
            const auto [start, end] = driver.ControlSelection(IDC_INPUT);
            seen.push_back({driver.ControlText(IDC_INPUT), start, end, events.notifications});
        });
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
    ExpectSameStepByStep<AfterKey>(
        seeds, [](std::mt19937& random) { return RandomEditingScript(random, 50); }, PlayKeyByKey,
        reference, referenceName, other, otherName);
}
