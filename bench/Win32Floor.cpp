// win32_floor: what a Win32 dialog costs at the least, the floor for
// zeitel.exe's start-up time and working set under the same Wine. A bare
// modal dialog from a template in memory, of the given size in pixels, with
// one edit and one label in Japanese, in the Japanese face and size that
// Zeitel's main window gets in the test prefix, so that it loads that font
// before its window maps as Zeitel must. Like every dialog of today it has a
// manifest for common controls 6 and per-monitor DPI (win32_floor.rc).
// Plain USER32, nothing of ours.
//
//   win32_floor.exe [--size WIDTHxHEIGHT]
//
// The size is the whole window's, frame and caption included: in the test
// prefix Wine draws the frames itself, so that is the size of the window's
// X window, and the watcher's figure for zeitel.exe can be passed on.
#include <windows.h>

#include <cwchar>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct Size {
    int width = 478;
    int height = 112;
};

Size g_size;

// A dialog template is a packed run of WORDs; items start on DWORD bounds.
class TemplateWriter {
public:
    void Word(WORD value) { m_words.push_back(value); }
    void Dword(DWORD value) {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(std::wstring_view text) {
        m_words.insert(m_words.end(), text.begin(), text.end());
        Word(0);
    }
    void AlignDword() {
        if (m_words.size() % 2 != 0) {
            Word(0);
        }
    }
    void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom,
              std::wstring_view text) {
        AlignDword();
        Dword(style | WS_CHILD | WS_VISIBLE);
        Dword(0);
        for (short value : {x, y, cx, cy}) {
            Word(static_cast<WORD>(value));
        }
        Word(id);
        Word(0xFFFF);
        Word(atom);
        Text(text);
        Word(0);
    }
    std::vector<WORD> Words() && { return std::move(m_words); }

private:
    std::vector<WORD> m_words;
};

constexpr WORD kEditId = 1000;
constexpr WORD kLabelId = 1001;

// The main window's frame and size in dialog units; WM_INITDIALOG then gives
// it the size in pixels that Zeitel's window has.
std::vector<WORD> FloorTemplate() {
    TemplateWriter t;
    t.Dword(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    t.Dword(WS_EX_APPWINDOW);
    t.Word(2);
    for (short value : {0, 0, 239, 56}) {
        t.Word(static_cast<WORD>(value));
    }
    t.Word(0);
    t.Word(0);
    t.Text(L"Zeitel");
    // The main window's template names FixedSys at 14 points, which has no
    // Japanese; where no MS Gothic is installed Zeitel takes this face.
    t.Word(14);
    t.Text(L"Noto Sans Mono CJK JP");
    constexpr WORD kStatic = 0x0082;
    constexpr WORD kEdit = 0x0081;
    t.Item(SS_RIGHT, 15, 40, 50, 8, kLabelId, kStatic, L"入力：");
    t.Item(WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, 70, 38, 160, 12, kEditId, kEdit,
           L"");
    return std::move(t).Words();
}

// The window at the size asked for, the label and the edit side by side in
// its middle, whatever size the font gave the dialog units.
void Arrange(HWND dialog) {
    SetWindowPos(dialog, nullptr, 0, 0, g_size.width, g_size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(dialog, &client);
    const int lineHeight = 30;
    const int top = (client.bottom - lineHeight) / 2;
    const int labelWidth = client.right / 5;
    MoveWindow(GetDlgItem(dialog, kLabelId), 8, top + 4, labelWidth, lineHeight - 4, FALSE);
    MoveWindow(GetDlgItem(dialog, kEditId), 16 + labelWidth, top, client.right - 24 - labelWidth,
               lineHeight, FALSE);
}

INT_PTR CALLBACK FloorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        Arrange(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

Size ParseSize(const wchar_t* commandLine) {
    Size size;
    const wchar_t* option = std::wcsstr(commandLine, L"--size ");
    if (option && std::swscanf(option + 7, L"%dx%d", &size.width, &size.height) != 2) {
        size = Size{};
    }
    return size;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    g_size = ParseSize(commandLine);
    const std::vector<WORD> words = FloorTemplate();
    return static_cast<int>(DialogBoxIndirectParamW(
        instance, reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), nullptr, FloorProc, 0));
}
