// win32_floor: zeitel.exe's main window with no program behind it, the floor
// for zeitel.exe's start-up time and working set under the same Wine. The
// dialog manager makes template 102 from the very data and in the very form
// zeitel.exe hands it (DialogTemplateBlob: the 13 controls with their
// classes, styles and places, the frame beneath the others, the window
// centred), in the face Zeitel's window gets in the test prefix, with the
// same manifest for common controls 6 and per-monitor DPI
// (win32_floor.rc). Nothing runs behind it: no choice of face, no subclassed
// controls, no icons, texts, check marks or window menu, no engine; the
// dialog procedure only ends the dialog.
//
// With --bare it is the floor of before, for a second, informative figure:
// a dialog with one edit and one label in Japanese, in the same face and
// size, at the size in pixels given (the whole window's, frame and caption
// included: in the test prefix Wine draws the frames itself, so that is the
// size of the window's X window, and the watcher's figure for zeitel.exe can
// be passed on).
//
//   win32_floor.exe                           the main window
//   win32_floor.exe --bare [--size WxH]       the bare dialog
#include "framework/types/DialogTemplate.h"
#include "framework/win32/DialogTemplateBlob.h"
#include "resources/Language.h"
#include "resources/ResourceIds.h"
#include "resources/Resources.h"

#include <windows.h>

#include <cwchar>

namespace {

// FixedSys, which template 102 names, has no Japanese; where no MS Gothic
// is installed, as in the test prefix, Zeitel's window gets this face.
constexpr const wchar_t* kFace = L"Noto Sans Mono CJK JP";

struct Size {
    int width = 478;
    int height = 112;
};

struct Options {
    bool bare = false;
    Size size;
};

Options g_options;

constexpr int kEditId = 1000;
constexpr int kLabelId = 1001;

// The main window's frame and size in dialog units with the label and the
// edit alone; WM_INITDIALOG then gives it the size in pixels asked for.
DialogTemplate BareTemplate(const DialogTemplate& main) {
    DialogTemplate bare = main;
    constexpr std::uint32_t kChild = WS_CHILD | WS_VISIBLE;
    bare.controls = {
        {kLabelId, ControlClass::Static, "入力：", kChild | SS_RIGHT, 0, 15, 40, 50, 8},
        {kEditId, ControlClass::Edit, "",
         kChild | WS_BORDER | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, 0, 70, 38, 160, 12},
    };
    return bare;
}

// The bare dialog at the size asked for, the label and the edit side by side
// in its middle, whatever size the font gave the dialog units.
void Arrange(HWND dialog) {
    SetWindowPos(dialog, nullptr, 0, 0, g_options.size.width, g_options.size.height,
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
        if (g_options.bare)
            Arrange(dialog);
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

Options ParseOptions(const wchar_t* commandLine) {
    Options options;
    options.bare = std::wcsstr(commandLine, L"--bare") != nullptr;
    const wchar_t* size = std::wcsstr(commandLine, L"--size ");
    if (size && std::swscanf(size + 7, L"%dx%d", &options.size.width, &options.size.height) != 2)
        options.size = Size{};
    return options;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int) {
    g_options = ParseOptions(commandLine);
    const DialogTemplate& main = *FindDialogTemplate(IDD_ZEITEL_DIALOG, Language::Japanese);
    // zeitel.exe's window has no owner, so the dialog manager centres it.
    const DialogTemplateBlob blob = g_options.bare ? DialogTemplateBlob(BareTemplate(main), kFace)
                                                   : DialogTemplateBlob(main, kFace, true);
    return static_cast<int>(DialogBoxIndirectParamW(
        instance, static_cast<LPCDLGTEMPLATEW>(blob.Data()), nullptr, FloorProc, 0));
}
