#pragma once

// Dialog templates as plain data: what a backend needs to build a dialog
// window and its controls. Positions and sizes are in dialog units; a backend
// converts them with the dialog font's average character size (x * avgWidth /
// 4, y * height / 8), as the native dialog manager does. Controls stand in
// tab order. Style bits keep the native numbers so that templates read like
// the resource scripts they stand for.

#include <cstdint>
#include <string_view>
#include <vector>

// The native style numbers. On Windows they come from the SDK's resource
// compiler header, which defines numbers only; elsewhere from here.
#ifdef _WIN32
#include <winuser.rh>
#else
// Window styles.
inline constexpr std::uint32_t WS_POPUP = 0x80000000u;
inline constexpr std::uint32_t WS_CHILD = 0x40000000u;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000u;
inline constexpr std::uint32_t WS_BORDER = 0x00800000u;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000u;
inline constexpr std::uint32_t WS_GROUP = 0x00020000u;
inline constexpr std::uint32_t WS_TABSTOP = 0x00010000u;
inline constexpr std::uint32_t DS_SETFONT = 0x00000040u;
inline constexpr std::uint32_t DS_MODALFRAME = 0x00000080u;

// Extended window styles.
inline constexpr std::uint32_t WS_EX_TRANSPARENT = 0x00000020u;
inline constexpr std::uint32_t WS_EX_RIGHT = 0x00001000u;
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x00040000u;

// Edit control styles (the alignment is the low two bits).
inline constexpr std::uint32_t ES_LEFT = 0x0000u;
inline constexpr std::uint32_t ES_CENTER = 0x0001u;
inline constexpr std::uint32_t ES_RIGHT = 0x0002u;
inline constexpr std::uint32_t ES_MULTILINE = 0x0004u;
inline constexpr std::uint32_t ES_AUTOVSCROLL = 0x0040u;
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x0080u;
inline constexpr std::uint32_t ES_READONLY = 0x0800u;
inline constexpr std::uint32_t ES_WANTRETURN = 0x1000u;

// Button styles (the kind is the low four bits).
inline constexpr std::uint32_t BS_PUSHBUTTON = 0x0000u;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001u;
inline constexpr std::uint32_t BS_AUTOCHECKBOX = 0x0003u;
inline constexpr std::uint32_t BS_GROUPBOX = 0x0007u;
inline constexpr std::uint32_t BS_TYPEMASK = 0x000Fu;

// Static control styles (the kind is the low five bits).
inline constexpr std::uint32_t SS_LEFT = 0x0000u;
inline constexpr std::uint32_t SS_CENTER = 0x0001u;
inline constexpr std::uint32_t SS_RIGHT = 0x0002u;
inline constexpr std::uint32_t SS_ICON = 0x0003u;
inline constexpr std::uint32_t SS_TYPEMASK = 0x001Fu;
inline constexpr std::uint32_t SS_NOPREFIX = 0x0080u;
#endif

// The id of controls that are never addressed (labels, frames).
inline constexpr int IDC_STATIC = -1;

enum class ControlClass { Static, Button, Edit };

struct ControlTemplate {
    int id = IDC_STATIC;
    ControlClass controlClass = ControlClass::Static;
    // UTF-8; '&' marks the mnemonic unless SS_NOPREFIX; may hold '\n'.
    std::string_view text;
    // Always includes WS_CHILD | WS_VISIBLE.
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    // For an SS_ICON static: the icon resource it shows; 0 otherwise.
    int iconId = 0;
};

struct DialogTemplate {
    int id = 0;
    std::uint16_t language = 0;
    std::string_view caption;
    std::string_view fontName;
    int fontPoints = 0;
    int fontWeight = 0;
    bool fontItalic = false;
    int fontCharset = 0;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::vector<ControlTemplate> controls;
    // What the window logic writes into the controls besides their own
    // texts (UTF-8), for a backend that picks a face that draws it all.
    std::string_view shownTexts;

    const ControlTemplate* FindControl(int controlId) const;
};
