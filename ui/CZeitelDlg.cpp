#include "ui/CZeitelDlg.h"

#include "core/Calendar.h"
#include "core/TextForm.h"
#include "core/TimeFields.h"
#include "framework/api/CDataExchange.h"
#include "framework/api/CWinApp.h"
#include "resources/Resources.h"
#include "resources/Texts.h"
#include "ui/CAboutDlg.h"
#include "ui/CZeitelApp.h"

#include <cmath>

namespace {

// The full-width minus of the two sign marks.
constexpr const char* kMinusMark = "－";
constexpr const char* kInitialResult = "0d  0h  0m  0s";
constexpr unsigned kExitType = MB_OKCANCEL | MB_ICONQUESTION;

std::string Number(double value) {
    return FormatNumber(value, -1, 0);
}

const char* WeekdayName(std::int32_t weekday) {
    static constexpr const char* kNames[] = {"Sun.", "Mon.", "Tue.", "Wed.",
                                             "Thu.", "Fri.", "Sat."};
    return weekday >= 0 && weekday < 7 ? kNames[weekday] : "";
}

// Only A to Z change, whatever the code; a character code beyond a byte is
// left as it is.
std::uint32_t AsciiLower(std::uint32_t ch) {
    return ch >= 'A' && ch <= 'Z' ? ch + ('a' - 'A') : ch;
}

bool Ticked(const CButton& box) {
    return box.GetCheck() != 0;
}

CZeitelDocument* Engine() {
    CZeitelApp* app = ZeitelApp();
    return app ? app->m_pEngine.get() : nullptr;
}

} // namespace

CZeitelDlg::CZeitelDlg(CDialog* pParent)
    : CDialog(IDD_ZEITEL_DIALOG, pParent), m_negative(0), m_operatorPending(0) {
    if (CZeitelDocument* engine = Engine())
        engine->SetWindow(this);
    if (CWinApp* app = AfxGetApp())
        m_hIcon = app->LoadIcon(IDR_MAINFRAME);
}

CZeitelDlg::~CZeitelDlg() = default;

void CZeitelDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ABS, m_absCheck);
    DDX_Control(pDX, IDC_RESULT, m_resultEdit);
    DDX_Control(pDX, IDC_SEC, m_secCheck);
    DDX_Control(pDX, IDC_MIN, m_minCheck);
    DDX_Control(pDX, IDC_HOUR, m_hourCheck);
    DDX_Control(pDX, IDC_DAY, m_dayCheck);
    DDX_Control(pDX, IDC_SIGN, m_signEdit);
    DDX_Control(pDX, IDC_MEMORY, m_memoryEdit);
    DDX_Control(pDX, IDC_OPERATOR, m_operatorEdit);
    DDX_Control(pDX, IDC_SIGN_BUTTON, m_signButton);
    DDX_Control(pDX, IDC_INPUT, m_inputEdit);
}

int CZeitelDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CMenu* systemMenu = GetSystemMenu()) {
        const std::string about = LoadResourceString(IDS_ABOUTBOX);
        if (!about.empty()) {
            systemMenu->AppendMenu(MF_SEPARATOR);
            systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    SetIcon(m_hIcon, true);
    SetIcon(m_hIcon, false);
    m_minCheck.SetCheck(BST_CHECKED);
    m_secCheck.SetCheck(BST_CHECKED);
    m_resultEdit.SetWindowText(kInitialResult);
    return 1;
}

unsigned CZeitelDlg::UnitFlags() const {
    if (Ticked(m_absCheck))
        return TV_ABS;
    unsigned flags = 0;
    if (Ticked(m_dayCheck))
        flags |= TV_DAY;
    if (Ticked(m_hourCheck))
        flags |= TV_HOUR;
    if (Ticked(m_minCheck))
        flags |= TV_MIN;
    if (Ticked(m_secCheck))
        flags |= TV_SEC;
    return flags;
}

CTimeValue CZeitelDlg::GetInputValue() {
    CTimeValue value;
    value.Parse(m_inputEdit.GetWindowText());
    value.ForceSign(m_negative);
    return value;
}

int CZeitelDlg::ShowValue(const CTimeValue& value, int force) {
    const unsigned flags = UnitFlags();
    if (value.IsEqual(0.0) && force == 0)
        m_inputEdit.SetWindowText("");
    else
        m_inputEdit.SetWindowText(value.Format(flags));
    // A value that is not a number counts as below zero.
    const double seconds = value.Seconds();
    m_negative = (seconds < 0.0 || std::isnan(seconds)) ? 1 : 0;
    UpdateResult();
    m_inputEdit.SetSel(0, -1);
    return 1;
}

int CZeitelDlg::SelectInput(int start, int end, int noScroll) {
    m_inputEdit.SetSel(start, end, noScroll);
    return 1;
}

int CZeitelDlg::SetOperatorPending(int on) {
    m_operatorPending = on != 0 ? 1 : 0;
    return 1;
}

int CZeitelDlg::SetOperatorText(const std::string& text) {
    m_operatorEdit.SetWindowText(text);
    return 1;
}

int CZeitelDlg::SetMemoryText(const std::string& text) {
    m_memoryEdit.SetWindowText(text);
    return 1;
}

int CZeitelDlg::MessageBox(const std::string& text, const std::string& caption, unsigned type) {
    return CDialog::MessageBox(text, caption, type);
}

std::string CZeitelDlg::ResultText(const TimeFields& f, bool calendar) const {
    if (calendar) {
        return Number(f.year + 1.0) + " / " + Number(f.month + 1.0) + " / " + Number(f.day + 1.0) +
               " (" + WeekdayName(f.weekday) + ")  -  " + Number(f.hour) + " : " + Number(f.min) +
               " : " + Number(f.sec);
    }
    return Number(f.day) + "d  " + Number(f.hour) + "h  " + Number(f.min) + "m  " + Number(f.sec) +
           "s";
}

int CZeitelDlg::UpdateResult() {
    CTimeValue value;
    value.Parse(m_inputEdit.GetWindowText());
    unsigned flags = UnitFlags();
    // A magnitude beyond the calendar (or not finite) has no date: show it
    // as plain seconds, the way the input line writes it then.
    if ((flags & TV_ABS) != 0 && !IsCalendarMoment(std::fabs(value.Seconds())))
        flags = TV_SEC;
    TimeFields fields;
    value.Split(flags, fields);
    m_resultEdit.SetWindowText(ResultText(fields, (flags & TV_ABS) != 0));
    const char* mark = m_negative != 0 ? kMinusMark : "";
    m_signEdit.SetWindowText(mark);
    m_signButton.SetWindowText(mark);
    return 1;
}

bool CZeitelDlg::OnCommand(unsigned id, unsigned code) {
    if (code != BN_CLICKED)
        return CDialog::OnCommand(id, code);
    switch (static_cast<int>(id)) {
    case IDC_DAY:
        OnDayClicked();
        return true;
    case IDC_HOUR:
        OnHourClicked();
        return true;
    case IDC_MIN:
        OnMinClicked();
        return true;
    case IDC_SEC:
        OnSecClicked();
        return true;
    case IDC_SIGN_BUTTON:
        OnSignClicked();
        return true;
    case IDC_ABS:
        OnAbsClicked();
        return true;
    default:
        return CDialog::OnCommand(id, code);
    }
}

void CZeitelDlg::OnDayClicked() {
    UpdateResult();
}

void CZeitelDlg::OnHourClicked() {
    UpdateResult();
}

void CZeitelDlg::OnMinClicked() {
    UpdateResult();
}

void CZeitelDlg::OnSecClicked() {
    UpdateResult();
}

void CZeitelDlg::OnAbsClicked() {
    UpdateResult();
}

void CZeitelDlg::OnSignClicked() {
    m_negative = m_negative == 0 ? 1 : 0;
    m_operatorPending = 0;
    UpdateResult();
    // The engine takes the signed value as it does after 's'; the click is
    // no key, so the last key of the input line is not acted on again.
    if (CZeitelDocument* engine = Engine())
        engine->EnterInputValue();
}

LRESULT CZeitelDlg::OnMessage(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CALC_INPUT)
        return OnCalcInput(wParam, lParam);
    return CDialog::OnMessage(message, wParam, lParam);
}

LRESULT CZeitelDlg::OnCalcInput(WPARAM wParam, LPARAM) {
    CZeitelDocument* engine = Engine();
    if ((wParam & 1) != 0) {
        // The first accepted key of a new operand starts it positive.
        if (m_operatorPending != 0) {
            m_negative = 0;
            m_operatorPending = 0;
        }
    } else {
        const std::uint32_t ch = AsciiLower(m_inputEdit.m_lastChar);
        if (ch == 's') {
            m_negative = m_negative == 0 ? 1 : 0;
            m_operatorPending = 0;
        } else if (ch == 'a') {
            m_absCheck.SetCheck(Ticked(m_absCheck) ? BST_UNCHECKED : BST_CHECKED);
        }
    }
    UpdateResult();
    if (engine)
        engine->ProcessKey();
    return 0;
}

void CZeitelDlg::OnCancel() {
    const std::string question(LoadText(TextId::ExitQuestion));
    const std::string caption(LoadText(TextId::ExitCaption));
    if (MessageBox(question, caption, kExitType) == IDOK)
        CDialog::OnCancel();
}

void CZeitelDlg::OnSysCommand(unsigned nID, LPARAM lParam) {
    if ((nID & 0xFFF0u) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
        return;
    }
    CDialog::OnSysCommand(nID, lParam);
}

void CZeitelDlg::OnDestroy() {
    WinHelp(0, HELP_QUIT);
    CDialog::OnDestroy();
}

HICON CZeitelDlg::OnQueryDragIcon() const {
    return m_hIcon;
}
