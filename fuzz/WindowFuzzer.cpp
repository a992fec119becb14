// The whole main window on the headless backend, driven by any sequence of
// keys, clicks, selections, clipboard texts and message-box answers; every
// step is checked by WindowProbe.
#include "framework/shared/MemoryClipboard.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/WindowProbe.h"
#include "fuzz/WindowSteps.h"
#include "resources/ResourceIds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Enough for every state; beyond it a run only repeats itself, slower.
constexpr std::size_t kMaxSteps = 2048;
// Every key reads the whole input line a few times over, so a run with long
// texts in the line is cut short once this many characters have been on
// show: inputs then stay well below libFuzzer's time limit.
constexpr std::size_t kMaxCharactersShown = 300000;

std::string History(const std::vector<ScriptStep>& steps, std::size_t upTo) {
    std::string text;
    const std::size_t from = upTo > 40 ? upTo - 40 : 0;
    for (std::size_t i = from; i <= upTo; ++i) {
        const ScriptStep& s = steps[i];
        switch (s.kind) {
        case ScriptStep::Kind::Clip:
            text += "{clip:" + std::to_string(s.text.size()) + " bytes}";
            break;
        case ScriptStep::Kind::Key:
            text += s.written.empty()
                        ? "{vk " + std::to_string(s.key.vk) + " ch " + std::to_string(s.key.ch) +
                              " rep " + std::to_string(s.key.repeat) + "}"
                        : s.written;
            break;
        default:
            text += s.written.empty() ? "{select/answer}" : s.written;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryClipboard::SetText("");
    FuzzInput in(data, size);
    std::vector<ScriptStep> steps;
    while (!in.Empty() && steps.size() < kMaxSteps)
        DrawSteps(in, steps);
    WindowProbe probe;
    std::size_t shown = 0;
    for (std::size_t i = 0; i < steps.size() && !probe.Ended() && shown < kMaxCharactersShown;
         ++i) {
        const std::string fault = probe.Play(steps[i]);
        shown += probe.Driver().ControlText(IDC_INPUT).size();
        FuzzCheck(fault.empty(), "the window stays sound",
                  fault + "\n*** after " + History(steps, i));
    }
    return 0;
}
