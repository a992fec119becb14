#include "ui/KeyScript.h"

#include "framework/shared/Utf8.h"
#include "framework/types/KeyCodes.h"
#include "framework/types/WinDefs.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace {

struct NamedKey {
    const char* name;
    unsigned vk;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},  {"Tab", VK_TAB},      {"BS", VK_BACK},
    {"Del", VK_DELETE},   {"Ins", VK_INSERT},  {"Left", VK_LEFT},    {"Right", VK_RIGHT},
    {"Up", VK_UP},        {"Down", VK_DOWN},   {"Home", VK_HOME},    {"End", VK_END},
    {"Space", VK_SPACE},  {"Shift", VK_SHIFT}, {"Ctrl", VK_CONTROL}, {"F1", VK_F1},
};

struct NamedControl {
    const char* name;
    int id;
};

constexpr NamedControl kControls[] = {
    {"Abs", IDC_ABS}, {"Day", IDC_DAY}, {"Hour", IDC_HOUR},
    {"Min", IDC_MIN}, {"Sec", IDC_SEC}, {"Sign", IDC_SIGN_BUTTON},
};

bool SameName(const std::string& a, const char* b) {
    const std::string other(b);
    return a.size() == other.size() &&
           std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWith(const std::string& text, const char* prefix) {
    const std::string p(prefix);
    return text.size() >= p.size() && SameName(text.substr(0, p.size()), prefix);
}

KeyStroke TypedChar(char32_t ch) {
    const KeyForChar key = KeyForCharacter(ch);
    KeyStroke stroke;
    // A character the keyboard has no key for comes from the input method,
    // which announces it with a key-down of its own.
    stroke.vk = key.found ? key.vk : VK_PROCESSKEY;
    stroke.shift = key.shift;
    stroke.ch = ch;
    return stroke;
}

std::optional<KeyStroke> NamedStroke(std::string name) {
    KeyStroke stroke;
    for (bool more = true; more;) {
        more = false;
        if (StartsWith(name, "Shift+") && name.size() > 6) {
            stroke.shift = more = true;
            name.erase(0, 6);
        } else if (StartsWith(name, "Ctrl+") && name.size() > 5) {
            stroke.ctrl = more = true;
            name.erase(0, 5);
        }
    }
    std::optional<unsigned> vk;
    for (const NamedKey& key : kNamedKeys)
        if (SameName(name, key.name))
            vk = key.vk;
    const std::u32string single = DecodeUtf8(name);
    if (!vk && single.size() == 1) {
        // A letter names its key; Shift only when written.
        const char32_t c = single[0];
        const KeyForChar key = KeyForCharacter(c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c);
        if (!key.found)
            return std::nullopt;
        vk = key.vk;
        stroke.shift = stroke.shift || key.shift;
    }
    if (!vk)
        return std::nullopt;
    stroke.vk = *vk;
    stroke.ch = CharForKey(*vk, stroke.shift, stroke.ctrl);
    return stroke;
}

std::optional<int> Integer(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// The step a braced name stands for; false when the name is not known.
bool BracedStep(const std::string& name, ScriptStep& step, std::string& fault) {
    fault = "unknown key name {" + name + "}";
    if (StartsWith(name, "click:")) {
        step.kind = ScriptStep::Kind::Click;
        for (const NamedControl& control : kControls)
            if (SameName(name.substr(6), control.name))
                step.controlId = control.id;
        return step.controlId != 0;
    }
    if (StartsWith(name, "select:")) {
        fault = "bad selection {" + name + "}";
        const std::string range = name.substr(7);
        const auto comma = range.find(',');
        if (comma == std::string::npos)
            return false;
        const auto start = Integer(range.substr(0, comma));
        const auto end = Integer(range.substr(comma + 1));
        if (!start || !end || *start < 0 || *end < -1)
            return false;
        step.kind = ScriptStep::Kind::Select;
        step.selStart = *start;
        step.selEnd = *end;
        return true;
    }
    if (StartsWith(name, "clip:")) {
        step.kind = ScriptStep::Kind::Clip;
        step.text = name.substr(5);
        return true;
    }
    if (StartsWith(name, "answer:")) {
        step.kind = ScriptStep::Kind::Answer;
        const std::string answer = name.substr(7);
        step.answer = SameName(answer, "OK") ? IDOK : SameName(answer, "Cancel") ? IDCANCEL : 0;
        return step.answer != 0;
    }
    const std::optional<KeyStroke> stroke = NamedStroke(name);
    if (!stroke)
        return false;
    step.kind = ScriptStep::Kind::Key;
    step.key = *stroke;
    return true;
}

} // namespace

std::vector<std::string> NamedKeyNames() {
    std::vector<std::string> names;
    for (const NamedKey& key : kNamedKeys)
        names.emplace_back(key.name);
    return names;
}

std::vector<std::string> ClickTargetNames() {
    std::vector<std::string> names;
    for (const NamedControl& control : kControls)
        names.emplace_back(control.name);
    return names;
}

ScriptStep EnterStep(std::string written, std::size_t offset) {
    ScriptStep step;
    step.written = std::move(written);
    step.offset = offset;
    step.key.vk = VK_RETURN;
    step.key.ch = CH_RETURN;
    return step;
}

bool ParseKeyScript(const std::string& script, std::vector<ScriptStep>& steps, ScriptError& error) {
    const std::u32string chars = DecodeUtf8(script);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        const char32_t ch = chars[i];
        if (ch == U'\r')
            continue;
        if (ch == U'\n') {
            steps.push_back(EnterStep("\n", i));
            continue;
        }
        ScriptStep step;
        step.offset = i;
        if (ch == U'{' && i + 1 < chars.size() && chars[i + 1] == U'{') {
            step.written = "{{";
            step.key = TypedChar(U'{');
            steps.push_back(step);
            ++i;
            continue;
        }
        if (ch != U'{') {
            step.written = EncodeUtf8(ch);
            step.key = TypedChar(ch);
            steps.push_back(step);
            continue;
        }
        const auto close = chars.find(U'}', i + 1);
        if (close == std::u32string::npos) {
            error = {i, "unclosed brace"};
            return false;
        }
        const std::string name = EncodeUtf8(chars.substr(i + 1, close - i - 1));
        std::string fault;
        if (!BracedStep(name, step, fault)) {
            error = {i, fault};
            return false;
        }
        step.written = "{" + name + "}";
        steps.push_back(step);
        i = close;
    }
    return true;
}

void PlayStep(const ScriptStep& step, DialogDriver& driver) {
    switch (step.kind) {
    case ScriptStep::Kind::Key:
        driver.Type(step.key);
        break;
    case ScriptStep::Kind::Click:
        driver.Click(step.controlId);
        break;
    case ScriptStep::Kind::Select:
        driver.SelectWithMouse(IDC_INPUT, step.selStart, step.selEnd);
        break;
    case ScriptStep::Kind::Clip:
        driver.SetClipboardText(step.text);
        break;
    case ScriptStep::Kind::Answer:
        driver.AnswerNextMessageBox(step.answer);
        break;
    }
}
