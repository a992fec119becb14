#include "fuzz/WindowProbe.h"

#include "core/CTimeValue.h"
#include "framework/api/DialogDriver.h"
#include "framework/backend/Platform.h"
#include "framework/shared/Utf8.h"
#include "resources/ResourceIds.h"
#include "resources/Texts.h"
#include "ui/CCalcInputEdit.h"

#include <array>

namespace {

constexpr const char* kMinus = "－";

bool IsOperator(std::int32_t c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

std::string Symbol(std::int32_t op) {
    switch (op) {
    case '+':
        return "＋";
    case '-':
        return "－";
    case '*':
        return "×";
    case '/':
        return "÷";
    default:
        return "";
    }
}

bool Parses(const std::string& text) {
    CTimeValue value;
    return value.Parse(text) == 1;
}

// Control bytes (NUL among them) written as \xNN, so a report survives.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string Quote(const std::string& text) {
    if (text.size() > 80)
        return "'" + Escaped(text.substr(0, 80)) + "...' (" + std::to_string(text.size()) +
               " bytes)";
    return "'" + Escaped(text) + "'";
}

} // namespace

WindowProbe::WindowProbe(Platform* platform)
    : m_previousPlatform(GetPlatform()), m_previousObserver(GetFrameworkObserver()) {
    SetPlatform(platform != nullptr ? platform : &m_headless);
    SetFrameworkObserver(this);
    m_app.InitApplication();
    m_dlg.Create();
}

WindowProbe::~WindowProbe() {
    SetFrameworkObserver(m_previousObserver);
    SetPlatform(m_previousPlatform);
}

void WindowProbe::OnPosted(CDialog&, unsigned message, WPARAM, LPARAM) {
    if (message == WM_CALC_INPUT)
        m_notified = true;
}

void WindowProbe::OnMessageBox(const std::string&, const std::string& caption, unsigned, int) {
    ++m_boxes;
    static const std::array<std::string, 3> known = {
        std::string(LoadText(TextId::ArithmeticErrorCaption)),
        std::string(LoadText(TextId::ExitCaption)), "zeitel"};
    bool ok = false;
    for (const std::string& k : known)
        ok = ok || caption == k;
    if (!ok)
        m_badBox = caption;
}

std::string WindowProbe::Play(const ScriptStep& step) {
    DialogDriver& driver = Driver();
    const std::string before = driver.ControlText(IDC_INPUT);
    const bool toInput = driver.FocusedControl() == IDC_INPUT;
    m_notified = false;
    PlayStep(step, driver);
    if (Ended())
        return {};
    if (!m_badBox.empty())
        return "an unexpected message box: " + m_badBox;
    const bool uncheckedChar =
        step.kind == ScriptStep::Kind::Key && step.key.ch != 0 && step.key.repeat == 0 && toInput;
    if (m_notified || step.kind == ScriptStep::Kind::Click)
        m_resultLags = false;
    if (uncheckedChar)
        m_resultLags = true;
    std::string fault = CheckInput(step, before, toInput);
    if (fault.empty())
        fault = CheckMarks();
    if (fault.empty())
        fault = CheckEngine();
    if (fault.empty() && !m_resultLags)
        fault = CheckResult();
    return fault;
}

std::string WindowProbe::CheckInput(const ScriptStep& step, const std::string& before,
                                    bool toInput) {
    DialogDriver& driver = Driver();
    const std::string text = driver.ControlText(IDC_INPUT);
    const std::size_t length = DecodeUtf8(text).size();
    // Every edit is checked on the text it leaves, but for a character with
    // a repeat count of 0, which is applied unchecked.
    const bool unchecked =
        step.kind == ScriptStep::Kind::Key && step.key.ch != 0 && step.key.repeat == 0 && toInput;
    // A character that comes without a key-down (sent by another program)
    // and is refused puts back the text saved at the last key-down, which
    // may be older than the text the engine has written since.
    const bool putBack = step.kind == ScriptStep::Kind::Key && step.key.vk == 0 &&
                         text == m_dlg.InputEdit().m_prevText;
    if (!unchecked && text != before && !putBack && !Parses(text))
        return "after " + step.written + " the input line " + Quote(text) +
               " neither parses nor is the text before " + Quote(before);
    if (length > kInputLimit)
        return "the input line holds " + std::to_string(length) + " characters";
    const auto [start, end] = driver.ControlSelection(IDC_INPUT);
    if (start > end || end > length)
        return "the selection " + std::to_string(start) + ".." + std::to_string(end) +
               " lies outside the " + std::to_string(length) + " characters";
    return {};
}

std::string WindowProbe::CheckMarks() {
    DialogDriver& driver = Driver();
    const std::string op = driver.ControlText(IDC_OPERATOR);
    if (op != Symbol(Engine().Op()))
        return "the operator indicator shows " + Quote(op) + " for operator " +
               std::to_string(Engine().Op());
    const std::string memory = driver.ControlText(IDC_MEMORY);
    if (memory != (Engine().Memory().IsNotEqual(0.0) ? "M" : ""))
        return "the memory indicator shows " + Quote(memory);
    const std::string sign = m_dlg.Negative() != 0 ? kMinus : "";
    if (driver.ControlText(IDC_SIGN) != sign || driver.ControlText(IDC_SIGN_BUTTON) != sign)
        return "the sign marks " + Quote(driver.ControlText(IDC_SIGN)) + " and " +
               Quote(driver.ControlText(IDC_SIGN_BUTTON)) + " disagree with the sign " +
               std::to_string(m_dlg.Negative());
    return {};
}

std::string WindowProbe::CheckEngine() const {
    const CZeitelDocument& engine = Engine();
    if (engine.HasOperand() != 0 && engine.HasOperand() != 1)
        return "the operand flag is " + std::to_string(engine.HasOperand());
    if (engine.HasOperand() == 1 && !IsOperator(engine.Op()))
        return "an operand is entered with no operator pending";
    if ((engine.Op() != 0 && !IsOperator(engine.Op())) ||
        (engine.LastOp() != 0 && !IsOperator(engine.LastOp())))
        return "an operator that is none: " + std::to_string(engine.Op()) + ", " +
               std::to_string(engine.LastOp());
    return {};
}

std::string WindowProbe::CheckResult() {
    DialogDriver& driver = Driver();
    const std::string shown = driver.ControlText(IDC_RESULT);
    // Under "Abs." a magnitude without a date shows in the unit form.
    const bool calendar =
        driver.ControlCheck(IDC_ABS) != 0 && shown.find(" / ") != std::string::npos;
    std::string unsigned_ = shown;
    if (calendar) {
        const auto separator = unsigned_.find(")  -  ");
        if (separator == std::string::npos || unsigned_.find(" / ") == std::string::npos)
            return "the result line " + Quote(shown) + " is no date";
        unsigned_.erase(separator, 6);
    } else if (shown.find("d  ") == std::string::npos || shown.back() != 's') {
        return "the result line " + Quote(shown) + " is no unit form";
    }
    if (unsigned_.find('-') != std::string::npos)
        return "the result line " + Quote(shown) + " carries a sign";
    m_dlg.UpdateResult();
    const std::string fresh = driver.ControlText(IDC_RESULT);
    if (fresh != shown)
        return "the result line " + Quote(shown) + " lags behind the input line, which gives " +
               Quote(fresh);
    return {};
}
