#include "app/zeitel-calc/CalcSession.h"

#include "core/JsonString.h"
#include "framework/api/DialogDriver.h"
#include "resources/ResourceIds.h"
#include "ui/CZeitelDlg.h"

#include <ostream>

namespace {

constexpr const char* kMinusMark = "－";

const char* AnswerName(int answer) {
    switch (answer) {
    case IDOK:
        return "OK";
    case IDCANCEL:
        return "Cancel";
    default:
        return "other";
    }
}

} // namespace

CalcSession::CalcSession(bool trace, std::ostream& out, std::ostream& err)
    : m_trace(trace), m_out(out), m_err(err) {}

void CalcSession::Start(CZeitelDlg& dialog, DialogDriver& driver) {
    m_dialog = &dialog;
    m_driver = &driver;
    if (m_trace)
        TraceState(nullptr);
}

bool CalcSession::Closed() const {
    return m_dialog && m_dialog->IsEnded();
}

bool CalcSession::Play(const std::vector<ScriptStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (Closed()) {
            m_err << "zeitel-calc: the window has closed; " << steps.size() - i
                  << " remaining key(s) not played\n";
            return false;
        }
        m_accepted.reset();
        m_boxes.clear();
        PlayStep(steps[i], *m_driver);
        if (m_trace)
            TraceState(&steps[i].written);
    }
    return !Closed();
}

void CalcSession::PrintLines() {
    if (m_trace || !m_dialog)
        return;
    const bool negative = m_driver->ControlText(IDC_SIGN_BUTTON) == kMinusMark;
    const bool resultNegative = m_driver->ControlText(IDC_SIGN) == kMinusMark;
    m_out << (negative ? "-" : "") << m_driver->ControlText(IDC_INPUT) << '\n'
          << (resultNegative ? "-" : "") << m_driver->ControlText(IDC_RESULT) << '\n';
    m_out.flush();
}

void CalcSession::OnPosted(CDialog& dialog, unsigned message, WPARAM wParam, LPARAM) {
    if (&dialog == m_dialog && message == WM_CALC_INPUT)
        m_accepted = (wParam & 1) != 0;
}

void CalcSession::OnMessageBox(const std::string& text, const std::string& caption, unsigned type,
                               int answer) {
    m_boxes.push_back({caption, text, type, answer});
    m_err << "zeitel-calc: message box \"" << caption << "\": " << text << " [type " << type
          << "] -> " << AnswerName(answer) << '\n';
}

void CalcSession::TraceState(const std::string* key) {
    const DialogDriver& d = *m_driver;
    const auto [selStart, selEnd] = d.ControlSelection(IDC_INPUT);
    std::string line = "{\"key\":" + (key ? JsonString(*key) : std::string("null"));
    line += ",\"accepted\":";
    line += m_accepted ? (*m_accepted ? "true" : "false") : "null";
    line += ",\"input\":" + JsonString(d.ControlText(IDC_INPUT));
    line += ",\"selection\":[" + std::to_string(selStart) + "," + std::to_string(selEnd) + "]";
    line += ",\"result\":" + JsonString(d.ControlText(IDC_RESULT));
    line += ",\"sign\":" + JsonString(d.ControlText(IDC_SIGN));
    line += ",\"signButton\":" + JsonString(d.ControlText(IDC_SIGN_BUTTON));
    line += ",\"operator\":" + JsonString(d.ControlText(IDC_OPERATOR));
    line += ",\"memory\":" + JsonString(d.ControlText(IDC_MEMORY));
    const std::pair<const char*, int> ticks[] = {
        {"abs", IDC_ABS}, {"day", IDC_DAY}, {"hour", IDC_HOUR}, {"min", IDC_MIN}, {"sec", IDC_SEC}};
    for (const auto& [name, id] : ticks)
        line += ",\"" + std::string(name) + "\":" + std::to_string(d.ControlCheck(id));
    line += ",\"negative\":" + std::to_string(m_dialog->Negative());
    line += ",\"operatorPending\":" + std::to_string(m_dialog->OperatorPending());
    line += ",\"messages\":[";
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const Box& box = m_boxes[i];
        line += (i ? ",{" : "{");
        line += "\"caption\":" + JsonString(box.caption) + ",\"text\":" + JsonString(box.text) +
                ",\"type\":" + std::to_string(box.type) +
                ",\"answer\":" + JsonString(AnswerName(box.answer)) + "}";
    }
    line += "],\"closed\":";
    line += Closed() ? std::to_string(m_dialog->ModalResult()) : std::string("null");
    m_out << line << "}\n";
    m_out.flush();
}
