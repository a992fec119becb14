#pragma once

// The message, command and result numbers the window logic compares and
// passes around. They keep the native numbers so that logic written against
// the desktop framework reads unchanged; every backend maps its own toolkit's
// events onto them.

#include <cstdint>

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// First message number free for a program's own messages.
inline constexpr unsigned WM_USER = 0x0400;

// Dialog results and the commands of the same ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Message box types and answers.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONMASK = 0xF0;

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

// The framework's Help command (F1) and the help system's commands.
inline constexpr unsigned ID_HELP = 0xE146;
inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;
// A dialog's help topic is this plus its template id.
inline constexpr std::uint32_t HID_BASE_RESOURCE = 0x20000;

// An icon loaded from the resources. The backends look the images up by id.
struct HICON {
    int resourceId = 0;
    explicit operator bool() const { return resourceId != 0; }
};
