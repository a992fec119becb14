// Reads the windows of another program from outside, through the Win32 API,
// for the end-to-end test (zeitel_wine_e2e.py): what a user sees on the
// screen, read as a screen reader or a test tool on Windows reads it.
//
// One command a line on standard input, one JSON object a line on standard
// output:
//
//   windows       the visible top-level windows: handle, class, caption,
//                 screen rectangle, process id
//   find CAPTION  the visible dialog (class #32770) with that caption
//                 (FindWindowW), or a handle of 0
//   dialog HWND   the window's controls: id, class, text (GetDlgItemTextW,
//                 or WM_GETTEXT where siblings share the id),
//                 screen rectangle, style, the check of a button
//                 (BM_GETCHECK) and the selection of an edit (EM_GETSEL);
//                 the control that has the keyboard focus, whether the
//                 window is its thread's active window and the foreground
//                 window (the one the keyboard's input goes to)
//   caption HWND  where the window's caption bar lies on the screen, and
//                 the colours of an active and of an inactive one (each
//                 the two ends of its gradient)
//   painted HWND  whether the window and every control in it have painted
//                 what they were asked to (no update region left)
//   quit
//
// Texts are UTF-8. Messages to the other program time out, so that a hung
// program cannot hang the test.
#include "core/JsonString.h"
#include "framework/shared/Utf16.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr UINT kTimeoutMs = 5000;

std::string Handle(HWND window) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(window));
}

std::string Rect(HWND window) {
    RECT r = {};
    GetWindowRect(window, &r);
    char text[64];
    std::snprintf(text, sizeof text, "[%ld,%ld,%ld,%ld]", r.left, r.top, r.right, r.bottom);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

// The text as the control itself gives it (WM_GETTEXT): for an edit, what
// the user sees, not the caption it was made with. GetDlgItemTextW, unless
// siblings share the id (the -1 of static texts): it would find the first.
std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length))
        return L"";
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const HWND parent = GetParent(window);
    const int id = GetDlgCtrlID(window);
    DWORD_PTR copied = 0;
    if (parent && GetDlgItem(parent, id) == window)
        copied = GetDlgItemTextW(parent, id, text.data(), static_cast<int>(text.size()));
    else
        SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                            SMTO_ABORTIFHUNG, kTimeoutMs, &copied);
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs, &answer);
    return static_cast<LRESULT>(answer);
}

std::string Windows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window))
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    std::string out = "{\"windows\":[";
    for (std::size_t i = 0; i < found.size(); ++i) {
        DWORD pid = 0;
        GetWindowThreadProcessId(found[i], &pid);
        wchar_t caption[512] = {};
        GetWindowTextW(found[i], caption, 512);
        if (i)
            out += ',';
        out += "{\"hwnd\":" + Handle(found[i]) +
               ",\"class\":" + JsonString(FromUtf16(ClassOf(found[i]))) +
               ",\"caption\":" + JsonString(FromUtf16(caption)) + ",\"rect\":" + Rect(found[i]) +
               ",\"pid\":" + std::to_string(pid) + "}";
    }
    return out + "]}";
}

std::string Find(const std::string& caption) {
    const HWND window = FindWindowW(L"#32770", ToUtf16(caption).c_str());
    return "{\"hwnd\":" + Handle(window && IsWindowVisible(window) ? window : nullptr) + "}";
}

std::string Control(HWND control) {
    const std::wstring kind = ClassOf(control);
    const auto style = static_cast<unsigned long>(GetWindowLongW(control, GWL_STYLE));
    std::string out = "{\"id\":" + std::to_string(GetDlgCtrlID(control)) +
                      ",\"class\":" + JsonString(FromUtf16(kind)) +
                      ",\"text\":" + JsonString(FromUtf16(TextOf(control))) +
                      ",\"rect\":" + Rect(control) + ",\"style\":" + std::to_string(style) +
                      ",\"visible\":" + (IsWindowVisible(control) ? "true" : "false");
    if (lstrcmpiW(kind.c_str(), L"Button") == 0)
        out += ",\"checked\":" + std::to_string(Ask(control, BM_GETCHECK));
    if (lstrcmpiW(kind.c_str(), L"Edit") == 0) {
        const auto selection = static_cast<DWORD>(Ask(control, EM_GETSEL));
        out += ",\"selection\":[" + std::to_string(LOWORD(selection)) + "," +
               std::to_string(HIWORD(selection)) + "]";
    }
    return out + "}";
}

std::string Dialog(HWND dialog) {
    if (!IsWindow(dialog))
        return "{\"error\":\"no such window\"}";
    std::vector<HWND> controls;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&controls));
    GUITHREADINFO thread = {};
    thread.cbSize = sizeof thread;
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
    std::string out = "{\"hwnd\":" + Handle(dialog) + ",\"rect\":" + Rect(dialog) +
                      ",\"caption\":" + JsonString(FromUtf16(TextOf(dialog))) + ",\"focus\":";
    out += thread.hwndFocus ? std::to_string(GetDlgCtrlID(thread.hwndFocus)) : "null";
    out += ",\"active\":";
    out += thread.hwndActive == dialog ? "true" : "false";
    out += ",\"foreground\":";
    out += GetForegroundWindow() == dialog ? "true" : "false";
    out += ",\"controls\":[";
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (i)
            out += ',';
        out += Control(controls[i]);
    }
    return out + "]}";
}

// A window asked to paint keeps an update region until its WM_PAINT has
// run; a screenshot before that shows whatever lay there before.
bool Painted(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE))
        return false;
    bool painted = true;
    EnumChildWindows(
        window,
        [](HWND child, LPARAM all) -> BOOL {
            if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE))
                *reinterpret_cast<bool*>(all) = false;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&painted));
    return painted;
}

std::string PaintedAnswer(HWND window) {
    if (!IsWindow(window))
        return "{\"error\":\"no such window\"}";
    return std::string("{\"painted\":") + (Painted(window) ? "true" : "false") + "}";
}

std::string Colour(int index) {
    const COLORREF colour = GetSysColor(index);
    char text[32];
    std::snprintf(text, sizeof text, "[%d,%d,%d]", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

// The caption bar of a window with a dialog frame: inside the frame, as
// high as the system draws captions.
std::string CaptionAnswer(HWND window) {
    if (!IsWindow(window))
        return "{\"error\":\"no such window\"}";
    RECT r = {};
    GetWindowRect(window, &r);
    const int frameX = GetSystemMetrics(SM_CXFIXEDFRAME);
    const int frameY = GetSystemMetrics(SM_CYFIXEDFRAME);
    const int height = GetSystemMetrics(SM_CYCAPTION) - 1;
    char band[96];
    std::snprintf(band, sizeof band, "[%ld,%ld,%ld,%ld]", r.left + frameX, r.top + frameY,
                  r.right - frameX, r.top + frameY + height);
    return std::string("{\"band\":") + band + ",\"active\":[" + Colour(COLOR_ACTIVECAPTION) + "," +
           Colour(COLOR_GRADIENTACTIVECAPTION) + "],\"inactive\":[" +
           Colour(COLOR_INACTIVECAPTION) + "," + Colour(COLOR_GRADIENTINACTIVECAPTION) + "]}";
}

std::string Answer(const std::string& line) {
    const std::size_t space = line.find(' ');
    const std::string command = line.substr(0, space);
    const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
    if (command == "windows")
        return Windows();
    if (command == "find")
        return Find(argument);
    if (command == "dialog")
        return Dialog(reinterpret_cast<HWND>(std::stoull(argument)));
    if (command == "caption")
        return CaptionAnswer(reinterpret_cast<HWND>(std::stoull(argument)));
    if (command == "painted")
        return PaintedAnswer(reinterpret_cast<HWND>(std::stoull(argument)));
    return "{\"error\":" + JsonString("unknown command " + command) + "}";
}

} // namespace

int main() {
    // Screen coordinates as the program under test has them: Windows (and
    // Wine since version 10) scales the coordinates of a program that is
    // not DPI-aware, so at 192 dpi every rectangle and pixel read would be
    // off by the factor the program itself does not see.
    SetProcessDPIAware();
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == "quit")
            break;
        std::string answer;
        try {
            answer = Answer(line);
        } catch (const std::exception& error) {
            answer = "{\"error\":" + JsonString(error.what()) + "}";
        }
        std::fwrite(answer.data(), 1, answer.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    return 0;
}
