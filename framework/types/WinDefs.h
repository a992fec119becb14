#pragma once

// The message, command and result numbers the window logic compares and
// passes around. They keep the native numbers so that logic written against
// the desktop framework reads unchanged; every backend maps its own toolkit's
// events onto them. On Windows the SDK defines them, and its definitions are
// the ones used: the types from <windef.h>, the numbers from the resource
// compiler's header, which declares no functions and so renames none of
// ours (<winuser.h> turns MessageBox, LoadIcon, ... into macros). The few
// the SDK keeps only in <winuser.h> follow in its own spelling, which may
// stand twice.

#include <cstdint>

#ifdef _WIN32

#include <windef.h>
#include <winuser.rh>

// Message box types, as <winuser.h> spells them.
#define MB_OK __MSABI_LONG(0x00000000)
#define MB_OKCANCEL __MSABI_LONG(0x00000001)
#define MB_ABORTRETRYIGNORE __MSABI_LONG(0x00000002)
#define MB_YESNOCANCEL __MSABI_LONG(0x00000003)
#define MB_YESNO __MSABI_LONG(0x00000004)
#define MB_RETRYCANCEL __MSABI_LONG(0x00000005)
#define MB_ICONHAND __MSABI_LONG(0x00000010)
#define MB_ICONQUESTION __MSABI_LONG(0x00000020)
#define MB_ICONEXCLAMATION __MSABI_LONG(0x00000030)
#define MB_ICONASTERISK __MSABI_LONG(0x00000040)
#define MB_TYPEMASK __MSABI_LONG(0x0000000F)
#define MB_ICONMASK __MSABI_LONG(0x000000F0)

#else

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// First message number free for a program's own messages.
inline constexpr unsigned WM_USER = 0x0400;

// Dialog results and the commands of the same ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message box types and answers.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_RETRYCANCEL = 0x05;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// The edit messages a control's own context menu sends it: Undo, Cut,
// Copy, Paste, Delete, and Select All as EM_SETSEL from 0 to -1.
inline constexpr unsigned EM_SETSEL = 0x00B1;
inline constexpr unsigned EM_UNDO = 0x00C7;
inline constexpr unsigned WM_CUT = 0x0300;
inline constexpr unsigned WM_COPY = 0x0301;
inline constexpr unsigned WM_PASTE = 0x0302;
inline constexpr unsigned WM_CLEAR = 0x0303;
inline constexpr unsigned WM_UNDO = 0x0304;

// Notification code of a button click (the command's code).
inline constexpr unsigned BN_CLICKED = 0;

// Check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// System-menu commands that the backends deliver themselves.
inline constexpr unsigned SC_CLOSE = 0xF060;

// Menu item flags of CMenu::AppendMenu.
inline constexpr unsigned MF_STRING = 0x0000;
inline constexpr unsigned MF_SEPARATOR = 0x0800;

// The help system's commands.
inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;

// An icon loaded from the resources. The backends look the images up by id.
struct HICON {
    int resourceId = 0;
    explicit operator bool() const { return resourceId != 0; }
};

#endif

// The framework's own numbers, on every platform: its Help command (F1), and
// the base of a dialog's help topic (this plus its template id).
inline constexpr unsigned ID_HELP = 0xE146;
inline constexpr std::uint32_t HID_BASE_RESOURCE = 0x20000;
