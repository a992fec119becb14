#include "ManagedDialog.h"

#include "framework/headless/HeadlessControls.h"
#include "framework/headless/HeadlessEdit.h"
#include "framework/types/WinDefs.h"

#include <cstdio>

namespace {

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

const char* ReasonName(DialogView::FocusReason reason) {
    switch (reason) {
    case DialogView::FocusReason::Initial:
        return "Initial";
    case DialogView::FocusReason::Tab:
        return "Tab";
    case DialogView::FocusReason::Backtab:
        return "Backtab";
    case DialogView::FocusReason::Mnemonic:
        return "Mnemonic";
    case DialogView::FocusReason::Mouse:
        break;
    }
    return "Mouse";
}

ControlTemplate Control(int id, ControlClass kind, std::string_view text, std::uint32_t style,
                        int cy = 12) {
    ControlTemplate t;
    t.id = id;
    t.controlClass = kind;
    t.text = text;
    t.style = WS_CHILD | WS_VISIBLE | style;
    t.cx = 60;
    t.cy = cy;
    return t;
}

} // namespace

const DialogTemplate& SmallTemplate() {
    static const DialogTemplate tmpl = [] {
        DialogTemplate t;
        t.id = 900;
        t.caption = "Small";
        t.cx = 200;
        t.cy = 120;
        t.controls = {
            Control(IDC_STATIC, ControlClass::Static, "&Value:", SS_LEFT),
            Control(kEditId, ControlClass::Edit, "", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL),
            Control(kCheckId, ControlClass::Button, "R&&D &Round", WS_TABSTOP | BS_AUTOCHECKBOX),
            Control(IDC_STATIC, ControlClass::Button, "&Notes", BS_GROUPBOX),
            Control(kNotesId, ControlClass::Edit, "",
                    WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 40),
            Control(IDOK, ControlClass::Button, "&OK", WS_TABSTOP | BS_DEFPUSHBUTTON),
            Control(IDCANCEL, ControlClass::Button, "Cancel", BS_PUSHBUTTON),
            Control(IDC_STATIC, ControlClass::Static, "&Jerry", SS_LEFT | SS_NOPREFIX),
        };
        return t;
    }();
    return tmpl;
}

std::unique_ptr<StandardEdit> MemoryEdit(const ControlTemplate& t) {
    return std::make_unique<HeadlessEdit>(t.id, StandardEdit::CreationStyle(t.style),
                                          std::string(t.text), t.cy);
}

std::unique_ptr<ControlPeer> MemoryControl(const ControlTemplate& t) {
    if (t.controlClass == ControlClass::Button)
        return std::make_unique<HeadlessButton>(t.id, std::string(t.text));
    return std::make_unique<HeadlessStatic>(t.id, std::string(t.text));
}

std::string_view SmallResources::Text(FrameworkText text) const {
    switch (text) {
    case FrameworkText::CloseMenuItem:
        return "&Close";
    case FrameworkText::HelpFailed:
        return "No help";
    case FrameworkText::OkButton:
        return "Okay";
    case FrameworkText::CancelButton:
        break;
    }
    return "Never mind";
}

bool LoggingDialog::OnCommand(unsigned id, unsigned) {
    m_log.Add("command:" + std::to_string(id));
    return true;
}

void LoggingDialog::OnSysCommand(unsigned id, LPARAM) {
    m_log.Add("sys:" + Hex(id));
}

LRESULT LoggingDialog::OnMessage(unsigned message, WPARAM, LPARAM) {
    m_log.Add("posted:" + Hex(message));
    return 0;
}

void LoggingView::ShowFocus(std::size_t index, FocusReason reason) {
    m_log.Add("focus:" + std::to_string(index) + "(" + ReasonName(reason) + ")");
}

bool LoggingView::ShowSystemMenu() {
    m_log.Add("system-menu");
    return true;
}

bool LoggingView::ShowControlMenu(std::size_t index) {
    m_log.Add("edit-menu:" + std::to_string(index));
    return true;
}
