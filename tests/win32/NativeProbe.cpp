#include "tests/win32/NativeProbe.h"

#include <windows.h>

#include <cwchar>

namespace probe {

namespace {

// The class name without the side-by-side version prefix.
std::wstring BaseName(const wchar_t* name) {
    const wchar_t* bang = std::wcsrchr(name, L'!');
    return bang ? bang + 1 : name;
}

HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

IconImage Pixels(HICON icon) {
    IconImage image;
    ICONINFO info = {};
    if (!icon || !GetIconInfo(icon, &info))
        return image;
    BITMAP colour = {};
    GetObjectW(info.hbmColor, sizeof(colour), &colour);
    image.width = colour.bmWidth;
    image.height = colour.bmHeight;
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof(header.bmiHeader);
    header.bmiHeader.biWidth = image.width;
    header.bmiHeader.biHeight = -image.height;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(image.width * image.height));
    std::vector<std::uint32_t> mask(bits.size());
    HDC dc = GetDC(nullptr);
    GetDIBits(dc, info.hbmColor, 0, image.height, bits.data(), &header, DIB_RGB_COLORS);
    GetDIBits(dc, info.hbmMask, 0, image.height, mask.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    for (std::size_t i = 0; i < bits.size(); ++i)
        image.pixels.push_back((mask[i] & 0xFFFFFF) != 0 ? 0xFF000000u : bits[i] & 0xFFFFFFu);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return image;
}

} // namespace

std::wstring ClassName(HWND window) {
    wchar_t name[128] = {};
    GetClassNameW(window, name, 128);
    return BaseName(name);
}

std::wstring WindowText(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

int ControlId(HWND control) {
    return GetDlgCtrlID(control);
}

std::uint32_t Style(HWND window) {
    return static_cast<std::uint32_t>(GetWindowLongW(window, GWL_STYLE));
}

std::uint32_t ExStyle(HWND window) {
    return static_cast<std::uint32_t>(GetWindowLongW(window, GWL_EXSTYLE));
}

std::size_t EditLimit(HWND edit) {
    return static_cast<std::size_t>(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
}

std::vector<HWND> Children(HWND dialog) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

Rect DialogUnitsToPixels(HWND dialog, int x, int y, int cx, int cy) {
    RECT place = {x, y, 0, 0};
    RECT size = {0, 0, cx, cy};
    MapDialogRect(dialog, &place);
    MapDialogRect(dialog, &size);
    return {place.left, place.top, place.left + size.right, place.top + size.bottom};
}

Rect PlaceInDialog(HWND control) {
    RECT rect = {};
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

std::wstring FontFace(HWND control) {
    LOGFONTW font = {};
    HFONT handle = FontOf(control);
    if (!handle || !GetObjectW(handle, sizeof(font), &font))
        return {};
    return font.lfFaceName;
}

bool LatinIsMonospace(HWND control) {
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, FontOf(control));
    INT narrow = 0;
    INT wide = 0;
    GetCharWidth32W(dc, L'i', L'i', &narrow);
    GetCharWidth32W(dc, L'W', L'W', &wide);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return narrow == wide && narrow > 0;
}

bool FontCovers(HWND control, const std::wstring& text) {
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, FontOf(control));
    std::wstring shown;
    for (const wchar_t unit : text)
        if (unit >= 0x20)
            shown += unit;
    std::vector<WORD> glyphs(shown.size() + 1);
    const DWORD done = GetGlyphIndicesW(dc, shown.c_str(), static_cast<int>(shown.size()),
                                        glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    if (done == GDI_ERROR)
        return false;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (glyphs[i] == 0xFFFF)
            return false;
    return true;
}

std::vector<MenuEntry> SystemMenu(HWND window) {
    std::vector<MenuEntry> entries;
    HMENU menu = GetSystemMenu(window, FALSE);
    const int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW item = {};
        item.cbSize = sizeof(item);
        item.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = 256;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item);
        entries.push_back({item.wID, text, (item.fType & MFT_SEPARATOR) != 0});
    }
    return entries;
}

IconImage WindowIcon(HWND window, bool big) {
    const auto icon =
        reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0));
    return Pixels(icon);
}

IconImage StaticIcon(HWND control) {
    return Pixels(reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0)));
}

IconImage ResourceIcon(int resourceId, int size) {
    auto icon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resourceId),
                                      IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    IconImage image = Pixels(icon);
    if (icon)
        DestroyIcon(icon);
    return image;
}

std::vector<std::pair<int, int>> ResourceIconFormats(int resourceId) {
    std::vector<std::pair<int, int>> formats;
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(resourceId), MAKEINTRESOURCEW(14));
    const auto* data =
        group ? static_cast<const BYTE*>(LockResource(LoadResource(module, group))) : nullptr;
    if (!data)
        return formats;
    // GRPICONDIR: reserved, type, count; then 14-byte entries: width,
    // height, colours, reserved, planes, bit count, size, id.
    const WORD count = *reinterpret_cast<const WORD*>(data + 4);
    for (WORD i = 0; i < count; ++i) {
        const BYTE* entry = data + 6 + 14 * i;
        const int width = entry[0] == 0 ? 256 : entry[0];
        formats.emplace_back(width, *reinterpret_cast<const WORD*>(entry + 6));
    }
    return formats;
}

VersionBlock ReadVersion(const std::wstring& file) {
    VersionBlock block;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &handle);
    if (size == 0)
        return block;
    block.data.resize(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data.data()))
        return block;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(block.data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) &&
        fixed) {
        block.found = true;
        const DWORD parts[4] = {fixed->dwFileVersionMS, fixed->dwFileVersionLS,
                                fixed->dwProductVersionMS, fixed->dwProductVersionLS};
        for (int i = 0; i < 2; ++i) {
            block.fileVersion[2 * i] = HIWORD(parts[i]);
            block.fileVersion[2 * i + 1] = LOWORD(parts[i]);
            block.productVersion[2 * i] = HIWORD(parts[2 + i]);
            block.productVersion[2 * i + 1] = LOWORD(parts[2 + i]);
        }
    }
    WORD* translations = nullptr;
    if (VerQueryValueW(block.data.data(), L"\\VarFileInfo\\Translation",
                       reinterpret_cast<void**>(&translations), &length)) {
        for (UINT i = 0; i + 1 < length / sizeof(WORD); i += 2)
            block.translations.emplace_back(translations[i], translations[i + 1]);
    }
    return block;
}

std::wstring VersionBlock::String(std::uint16_t language, std::uint16_t codePage,
                                  const std::wstring& name) const {
    wchar_t path[128];
    swprintf(path, 128, L"\\StringFileInfo\\%04x%04x\\%ls", language, codePage, name.c_str());
    wchar_t* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(const_cast<std::uint8_t*>(data.data()), path,
                        reinterpret_cast<void**>(&value), &length) ||
        !value)
        return {};
    return value;
}

std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

std::wstring Environment(const wchar_t* name) {
    wchar_t value[1024] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? value : L"";
}

void PostContextMenuChoice(HWND control, wchar_t letter) {
    // The menu's own loop takes the letter from the queue.
    PostMessageW(control, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control), MAKELPARAM(-1, -1));
    PostMessageW(control, WM_CHAR, letter, 1);
}

} // namespace probe
