#include "framework/win32/native/NativeDialog.h"

#include "framework/win32/native/NativeButtonFocus.h"
#include "framework/win32/native/NativeInputEdit.h"
#include "framework/win32/native/NativeWindowTable.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

namespace {

// Tokens of our own in the window's queue. The framework's posted messages
// travel beside them rather than as themselves: their numbers (WM_USER + 1
// is DM_SETDEFID to the dialog manager) are the framework's, not the
// window's.
constexpr UINT kPostedToken = WM_APP + 0x101;
constexpr UINT kDestroyToken = WM_APP + 0x102;
constexpr UINT kModalStartToken = WM_APP + 0x103;

// The class name without the side-by-side version prefix that common
// controls 6 may put in front ("6.0.x!Button").
std::wstring BaseClassName(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    const wchar_t* bang = std::wcsrchr(name, L'!');
    return bang ? bang + 1 : name;
}

// Wine puts an item of its own at the end of every window menu, "About
// Wine" after a separator, whose mnemonic is the one the About item of the
// window logic takes (A). The window menu ends with Close, as on Windows.
constexpr UINT kWineAboutCommand = SC_SCREENSAVE + 1;

void DropForeignMenuItems(HWND dialog) {
    HMENU menu = GetSystemMenu(dialog, FALSE);
    if (!menu || !DeleteMenu(menu, kWineAboutCommand, MF_BYCOMMAND))
        return;
    const int last = GetMenuItemCount(menu) - 1;
    if (last >= 0 &&
        (GetMenuState(menu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR) != 0)
        DeleteMenu(menu, static_cast<UINT>(last), MF_BYPOSITION);
}

BOOL CALLBACK CollectChild(HWND child, LPARAM data) {
    auto* children = reinterpret_cast<std::vector<HWND>*>(data);
    if (GetParent(child) == children->front())
        children->push_back(child);
    return TRUE;
}

// The dialog's controls in their Z order, from one question to the window
// manager (under Wine, GetWindow and GetDlgItem each ask the wineserver).
std::vector<HWND> ChildrenOf(HWND dialog) {
    std::vector<HWND> children{dialog};
    EnumChildWindows(dialog, &CollectChild, reinterpret_cast<LPARAM>(&children));
    children.erase(children.begin());
    return children;
}

// Group boxes need nothing here: the template puts them beneath the other
// controls already (DialogTemplateBlob).
void SetUpControls(const std::vector<HWND>& controls) {
    for (HWND control : controls) {
        const std::wstring kind = BaseClassName(control);
        const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
        if (_wcsicmp(kind.c_str(), L"Edit") == 0)
            SubclassInputEdit(control);
        else if (_wcsicmp(kind.c_str(), L"Button") == 0 && (style & BS_TYPEMASK) != BS_GROUPBOX)
            SubclassButtonFocus(control);
    }
}

// The dialog manager gives a new dialog the focus while it is still hidden,
// which activates it. Windows hands a program the user started the
// foreground with that activation; Wine activates the window without it,
// draws the caption inactive (it draws the active caption only for the
// foreground window) and does not draw it again when the foreground follows
// as the window is shown: the program's window would come up active, with
// the keyboard, but look inactive. So the program's own first window (a
// dialog without an owner, while the foreground is another thread's) asks
// for the foreground before it takes the focus, as Windows would give it.
void TakeForeground(HWND dialog) {
    if (GetWindow(dialog, GW_OWNER))
        return;
    HWND foreground = GetForegroundWindow();
    if (foreground && GetWindowThreadProcessId(foreground, nullptr) == GetCurrentThreadId())
        return;
    SetForegroundWindow(dialog);
}

// A dialog comes up centred on its owner, or on the work area of its
// monitor when it has none, and wholly inside that work area, as the native
// framework places dialogs whose template gives no position of their own.
// One the dialog manager made there already (DS_CENTER) is not moved again.
void Centre(HWND dialog) {
    RECT window = {};
    GetWindowRect(dialog, &window);
    HWND owner = GetWindow(dialog, GW_OWNER);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT work = monitor.rcWork;
    RECT around = work;
    if (owner && IsWindowVisible(owner))
        GetWindowRect(owner, &around);
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    LONG x = around.left + (around.right - around.left - width) / 2;
    LONG y = around.top + (around.bottom - around.top - height) / 2;
    x = std::max(work.left, std::min(x, work.right - width));
    y = std::max(work.top, std::min(y, work.bottom - height));
    if (x != window.left || y != window.top)
        SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

NativeDialog::NativeDialog(NativeDialogEvents& events) : m_events(&events) {}

NativeDialog::~NativeDialog() {
    DestroyNow(false);
}

bool NativeDialog::Create(const void* tmpl, HWND owner) {
    const auto* dialogTemplate = static_cast<LPCDLGTEMPLATEW>(tmpl);
    HWND window =
        CreateDialogIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate, owner,
                                   &NativeDialog::Procedure, reinterpret_cast<LPARAM>(this));
    return window != nullptr && m_window == window;
}

HWND NativeDialog::Control(int id) const {
    for (HWND control : m_controls)
        if (GetDlgCtrlID(control) == id)
            return control;
    return nullptr;
}

void NativeDialog::Show() {
    if (m_window && !IsWindowVisible(m_window))
        ShowWindow(m_window, SW_SHOWNORMAL);
}

void NativeDialog::Post(unsigned message, WPARAM wParam, LPARAM lParam) {
    if (!m_window)
        return;
    m_posted.push_back({message, wParam, lParam});
    PostMessageW(m_window, kPostedToken, 0, 0);
}

void NativeDialog::PostModalStart() {
    if (m_window)
        PostMessageW(m_window, kModalStartToken, 0, 0);
}

void NativeDialog::DestroyLater() {
    if (m_window)
        PostMessageW(m_window, kDestroyToken, 0, 0);
}

void NativeDialog::DestroyNow(bool report) {
    if (!report)
        m_events = nullptr;
    if (m_window)
        DestroyWindow(m_window);
}

void NativeDialog::AppendSystemMenu(unsigned flags, unsigned id, const std::wstring& text) {
    HMENU menu = m_window ? GetSystemMenu(m_window, FALSE) : nullptr;
    if (!menu)
        return;
    const bool separator = (flags & MF_SEPARATOR) != 0;
    AppendMenuW(menu, flags, id, separator ? nullptr : text.c_str());
}

void NativeDialog::SetIcon(HICON icon, bool big) {
    if (!m_window)
        return;
    SendMessageW(m_window, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    if (big)
        m_bigIcon = icon;
}

NativeDialog* NativeDialog::Holding(HWND hwnd) {
    HWND root = hwnd ? GetAncestor(hwnd, GA_ROOT) : nullptr;
    return root ? NativeWindowTable<NativeDialog>::Find(root) : nullptr;
}

HWND NativeDialog::ActiveWindow() {
    const NativeDialog* dialog = Holding(GetActiveWindow());
    return dialog ? dialog->Window() : nullptr;
}

void NativeDialog::ReportAccessibilityAsked(HWND window) {
    const NativeDialog* dialog = Holding(window);
    if (dialog && dialog->m_events)
        dialog->m_events->OnAccessibilityAsked();
}

INT_PTR CALLBACK NativeDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<NativeDialog*>(lParam);
        self->m_window = window;
        NativeWindowTable<NativeDialog>::Add(window, self);
        return self->Init() ? TRUE : FALSE;
    }
    NativeDialog* self = NativeWindowTable<NativeDialog>::Find(window);
    return self ? self->Handle(message, wParam, lParam) : FALSE;
}

bool NativeDialog::Init() {
    m_controls = ChildrenOf(m_window);
    SetUpControls(m_controls);
    DropForeignMenuItems(m_window);
    TakeForeground(m_window);
    const bool defaultFocus = m_events && m_events->OnInit(m_window);
    if (m_window)
        Centre(m_window);
    return defaultFocus;
}

void NativeDialog::DeliverPosted() {
    if (m_posted.empty())
        return;
    const Posted posted = m_posted.front();
    m_posted.pop_front();
    if (m_events)
        m_events->OnPosted(posted.message, posted.wParam, posted.lParam);
}

INT_PTR NativeDialog::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // Clicks and the dialog manager's IDOK and IDCANCEL; the edits'
        // notifications (EN_CHANGE and the like, also for text set from code)
        // are not the window logic's business.
        if (HIWORD(wParam) != BN_CLICKED)
            return FALSE;
        if (m_events)
            m_events->OnCommand(LOWORD(wParam));
        return TRUE;
    case WM_SYSCOMMAND:
        if (!m_events || !m_events->OnSysCommand(static_cast<unsigned>(wParam), lParam))
            return FALSE;
        SetWindowLongPtrW(m_window, DWLP_MSGRESULT, 0);
        return TRUE;
    case WM_DPICHANGED:
        if (m_events)
            m_events->OnDpiChanged();
        return FALSE;
    case WM_GETOBJECT:
        if (m_events)
            m_events->OnAccessibilityAsked();
        return FALSE;
    case WM_QUERYDRAGICON:
        return reinterpret_cast<INT_PTR>(m_bigIcon);
    case kPostedToken:
        DeliverPosted();
        return TRUE;
    case kModalStartToken:
        if (m_events)
            m_events->OnModalStart();
        return TRUE;
    case kDestroyToken:
        DestroyNow(true);
        return TRUE;
    case WM_DESTROY:
        m_posted.clear();
        if (m_events)
            m_events->OnDestroyed();
        return FALSE;
    case WM_NCDESTROY:
        NativeWindowTable<NativeDialog>::Remove(m_window);
        m_controls.clear();
        m_window = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}
