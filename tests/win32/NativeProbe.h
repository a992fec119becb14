#pragma once

// What the Win32 backend's tests read from the native windows and files
// themselves, through the Win32 API. <windows.h> stays in NativeProbe.cpp;
// this header names windef.h types only, so that the tests can include the
// framework's headers beside it.

#include <windef.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace probe {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

std::wstring ClassName(HWND window);
std::wstring WindowText(HWND window);
int ControlId(HWND control);
std::uint32_t Style(HWND window);
std::uint32_t ExStyle(HWND window);
// How much user input an edit control takes (EM_GETLIMITTEXT).
std::size_t EditLimit(HWND edit);
// The children of a dialog in their order (the tab order).
std::vector<HWND> Children(HWND dialog);
// A template rectangle in dialog units in the dialog's client pixels, as
// the dialog manager places a control (position and size each through
// MapDialogRect), and a control's rectangle there.
Rect DialogUnitsToPixels(HWND dialog, int x, int y, int cx, int cy);
Rect PlaceInDialog(HWND control);

// The face of the font the control draws with (WM_GETFONT).
std::wstring FontFace(HWND control);
// Whether the Latin letters of that font are all of one width.
bool LatinIsMonospace(HWND control);
// Whether that font itself has a glyph for every character of text.
bool FontCovers(HWND control, const std::wstring& text);

struct MenuEntry {
    unsigned id = 0;
    std::wstring text;
    bool separator = false;
};
std::vector<MenuEntry> SystemMenu(HWND window);
// Opens control's own context menu as the Menu key does and chooses the
// item of letter, as a user types it; both wait in the queue.
void PostContextMenuChoice(HWND control, wchar_t letter);

// An icon's image: its size and its colour pixels (0x00RRGGBB, top row
// first) where its mask shows them, 0xFF000000 where it is transparent.
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
IconImage WindowIcon(HWND window, bool big);
// The icon an SS_ICON static shows (STM_GETICON).
IconImage StaticIcon(HWND control);
IconImage ResourceIcon(int resourceId, int size);
// The images icon resource id holds in the program file: width and bits
// per pixel of each.
std::vector<std::pair<int, int>> ResourceIconFormats(int resourceId);

struct VersionBlock {
    bool found = false;
    std::uint16_t fileVersion[4] = {};
    std::uint16_t productVersion[4] = {};
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations;
    // The string named name in the block of translation language/codePage.
    std::wstring String(std::uint16_t language, std::uint16_t codePage,
                        const std::wstring& name) const;
    std::vector<std::uint8_t> data;
};
VersionBlock ReadVersion(const std::wstring& file);

// The program file of this test and the folder it is in (with the
// separator).
std::wstring ProgramFolder();
std::wstring Environment(const wchar_t* name);

} // namespace probe
