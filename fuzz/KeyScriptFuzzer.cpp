// ParseKeyScript on any bytes, as zeitel-calc reads scripts from its command
// line and standard input: it either names a fault at an offset inside the
// script or gives steps in script order, each a complete action.
#include "framework/shared/Utf8.h"
#include "fuzz/FuzzCheck.h"
#include "ui/KeyScript.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    const std::size_t characters = DecodeUtf8(script).size();
    std::vector<ScriptStep> steps;
    ScriptError error;
    if (!ParseKeyScript(script, steps, error)) {
        FuzzCheck(error.offset < characters && !error.message.empty(),
                  "a fault is named at an offset inside the script",
                  std::to_string(error.offset) + " of " + std::to_string(characters));
        return 0;
    }
    std::size_t last = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ScriptStep& step = steps[i];
        const std::string where = "step " + std::to_string(i) + " '" + step.written + "'";
        FuzzCheck(step.offset < characters && (i == 0 || step.offset > last),
                  "steps stand in script order", where);
        last = step.offset;
        switch (step.kind) {
        case ScriptStep::Kind::Key:
            FuzzCheck(step.key.vk != 0 || step.key.ch != 0, "a key is a key or a character", where);
            break;
        case ScriptStep::Kind::Select:
            FuzzCheck(step.selStart >= 0 && step.selEnd >= -1, "a selection lies in the line",
                      where);
            break;
        case ScriptStep::Kind::Click:
            FuzzCheck(step.controlId != 0, "a click names a control", where);
            break;
        case ScriptStep::Kind::Answer:
            FuzzCheck(step.answer != 0, "an answer is a button", where);
            break;
        case ScriptStep::Kind::Clip:
            break;
        }
    }
    return 0;
}
