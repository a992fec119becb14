// A message box with Japanese text like the program's own, for the test that
// proves the Wine prefix draws Japanese in Wine's UI fonts (test_japanese_
// message_box.py takes its screenshot and answers it).
//
// Before the box it draws a few Japanese characters in each UI font: the
// fonts of message boxes, captions and menus, and the faces that dialog
// templates name. When two different characters come out alike, both are
// the missing-glyph box, and the font has no Japanese.
//
// Exit status: the answer (IDOK 1, IDCANCEL 2), or 3 when a font lacks
// Japanese glyphs.
#include <windows.h>

#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kCell = 48;
constexpr const wchar_t* kSamples[] = {L"終", L"了", L"確", L"ﾍ", L"を"};

using Picture = std::vector<std::uint32_t>;

// One character drawn black on white in a kCell square.
Picture Draw(HDC dc, const wchar_t* text) {
    RECT cell = {0, 0, kCell, kCell};
    FillRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawTextW(dc, text, -1, &cell, DT_NOPREFIX | DT_SINGLELINE);
    GdiFlush();
    Picture picture(kCell * kCell);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kCell;
    info.bmiHeader.biHeight = -kCell;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    GetDIBits(dc, bitmap, 0, kCell, picture.data(), &info, DIB_RGB_COLORS);
    return picture;
}

bool Blank(const Picture& picture) {
    for (const std::uint32_t pixel : picture)
        if ((pixel & 0xFFFFFF) != 0xFFFFFF)
            return false;
    return true;
}

// True when every sample is drawn and no two look alike.
bool HasJapanese(const LOGFONTW& logFont, const char* what) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kCell, kCell);
    HFONT font = CreateFontIndirectW(&logFont);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    std::vector<Picture> pictures;
    for (const wchar_t* sample : kSamples)
        pictures.push_back(Draw(dc, sample));
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);

    bool ok = true;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (Blank(pictures[i]))
            ok = false;
        for (std::size_t j = 0; j < i; ++j)
            if (pictures[i] == pictures[j])
                ok = false;
    }
    std::printf("%s: %s\n", what, ok ? "Japanese glyphs drawn" : "no Japanese glyphs");
    return ok;
}

LOGFONTW Face(const wchar_t* name) {
    LOGFONTW font = {};
    font.lfHeight = -12; // 9 points at 96 dpi
    font.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(font.lfFaceName, name, LF_FACESIZE);
    return font;
}

} // namespace

int main() {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    bool ok = HasJapanese(metrics.lfMessageFont, "message box font");
    ok = HasJapanese(metrics.lfCaptionFont, "caption font") && ok;
    ok = HasJapanese(metrics.lfMenuFont, "menu font") && ok;
    ok = HasJapanese(Face(L"MS Shell Dlg"), "MS Shell Dlg") && ok;
    ok = HasJapanese(Face(L"MS Shell Dlg 2"), "MS Shell Dlg 2") && ok;
    ok = HasJapanese(Face(L"ＭＳ Ｐゴシック"), "ＭＳ Ｐゴシック") && ok;
    std::fflush(stdout);

    const int answer = MessageBoxW(nullptr, L"Zeitel を終了しますか？\nﾍﾙﾌﾟの起動に失敗しました。",
                                   L"Zeitel - 終了の確認", MB_OKCANCEL | MB_ICONQUESTION);
    return ok ? answer : 3;
}
