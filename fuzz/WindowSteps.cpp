#include "fuzz/WindowSteps.h"

#include "framework/shared/Utf8.h"
#include "framework/types/KeyCodes.h"
#include "framework/types/WinDefs.h"

#include <array>
#include <string>

namespace {

// Named keys as a key script writes them; parsed once.
constexpr std::array kNamedKeys = {
    "{BS}",          "{Del}",        "{Left}",    "{Right}",     "{Home}",       "{End}",
    "{Shift}",       "{Ctrl}",       "{Ins}",     "{Shift+Ins}", "{Shift+Del}",  "{Ctrl+Ins}",
    "{Ctrl+V}",      "{Ctrl+X}",     "{Ctrl+C}",  "{Ctrl+Z}",    "{Shift+Left}", "{Shift+Right}",
    "{Shift+Home}",  "{Shift+End}",  "{Up}",      "{Down}",      "{Enter}",      "{Ctrl+5}",
    "{Shift+Enter}", "{Ctrl+Enter}", "{Ctrl+BS}", "{Space}",     "{F1}",         "{Tab}",
    "{Shift+Tab}",   "{Esc}",
};
// Tab, Shift+Tab and Esc move the focus away or close the window; they are
// drawn rarely so that most runs stay in the input line.
constexpr std::size_t kRareKeys = 3;

constexpr std::array kClicks = {"{click:Abs}", "{click:Day}", "{click:Hour}",
                                "{click:Min}", "{click:Sec}", "{click:Sign}"};

// Typed one at a time; each is its own key, or comes from an input method.
constexpr const char* kCharacters = "0123456789.:.:+-*/ mrcsaMRCSA,e";
constexpr std::array kMultiByte = {"：", "１", "∞", "é", "😀", "－", "＋", "\u00a0", "\u3000"};

// Patterns a long clipboard text repeats.
constexpr std::array kPatterns = {"9", "1234567890", "1:2", "1.5", "：", "9a", ":"};

ScriptStep Parsed(const std::string& script) {
    std::vector<ScriptStep> steps;
    ScriptError error;
    ParseKeyScript(script, steps, error);
    return steps.empty() ? ScriptStep() : steps.front();
}

const std::vector<ScriptStep>& Table(bool clicks) {
    static const std::vector<ScriptStep> keys = [] {
        std::vector<ScriptStep> v;
        for (const char* name : kNamedKeys)
            v.push_back(Parsed(name));
        return v;
    }();
    static const std::vector<ScriptStep> clickSteps = [] {
        std::vector<ScriptStep> v;
        for (const char* name : kClicks)
            v.push_back(Parsed(name));
        return v;
    }();
    return clicks ? clickSteps : keys;
}

ScriptStep Typed(const std::string& ch) {
    return Parsed(ch == "{" ? "{{" : ch);
}

ScriptStep NamedKey(std::uint8_t pick) {
    const std::vector<ScriptStep>& keys = Table(false);
    const std::size_t common = keys.size() - kRareKeys;
    // One draw in 32 may be a rare key.
    if (pick % 32 == 31)
        return keys[common + (pick / 32) % kRareKeys];
    return keys[pick % common];
}

ScriptStep Clipboard(FuzzInput& in) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Clip;
    const std::uint8_t how = in.Byte();
    if (how & 1) {
        step.text = in.Text(255);
        return step;
    }
    const std::string pattern = kPatterns[(how >> 1) % kPatterns.size()];
    // Spread over every size up to 130,560 bytes, small ones most often.
    const std::size_t length = static_cast<std::size_t>(in.Byte()) << (in.Byte() % 10);
    while (step.text.size() < length)
        step.text += pattern;
    return step;
}

ScriptStep Selection(FuzzInput& in) {
    ScriptStep step;
    step.kind = ScriptStep::Kind::Select;
    step.selStart = in.Byte() % 48;
    step.selEnd = static_cast<int>(in.Byte() % 49) - 1;
    return step;
}

// Any key code and any character, as another program or an odd keyboard may
// send them; repeat count 0 included.
ScriptStep RawStroke(FuzzInput& in) {
    ScriptStep step;
    step.key.vk = in.Byte();
    const std::uint32_t ch = in.Word();
    step.key.ch = static_cast<char32_t>((ch & 0x80000000u) ? ch : ch % 0x3000);
    const std::uint8_t bits = in.Byte();
    step.key.shift = (bits & 1) != 0;
    step.key.ctrl = (bits & 2) != 0;
    step.key.repeat = (bits >> 2) % 4;
    return step;
}

void HeldKey(FuzzInput& in, std::vector<ScriptStep>& steps) {
    const ScriptStep step = Typed(std::string(1, kCharacters[in.Byte() % 12]));
    const int count = 1 + in.Byte() % 64;
    for (int i = 0; i < count; ++i)
        steps.push_back(step);
}

} // namespace

void DrawSteps(FuzzInput& in, std::vector<ScriptStep>& steps) {
    const std::uint8_t pick = in.Byte();
    if (pick < 110) {
        steps.push_back(Typed(std::string(1, kCharacters[pick % 31])));
    } else if (pick < 170) {
        steps.push_back(NamedKey(in.Byte()));
    } else if (pick < 190) {
        steps.push_back(Table(true)[pick % kClicks.size()]);
    } else if (pick < 205) {
        steps.push_back(Typed(kMultiByte[pick % kMultiByte.size()]));
    } else if (pick < 220) {
        steps.push_back(Selection(in));
    } else if (pick < 235) {
        steps.push_back(Clipboard(in));
    } else if (pick < 242) {
        steps.push_back(RawStroke(in));
    } else if (pick < 246) {
        ScriptStep answer;
        answer.kind = ScriptStep::Kind::Answer;
        answer.answer = (pick & 1) ? IDOK : IDCANCEL;
        steps.push_back(answer);
    } else {
        HeldKey(in, steps);
    }
}
